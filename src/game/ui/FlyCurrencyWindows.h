#pragma once

#include "game/ui/WindowExtend.h"
#include "widgets/Container.h"
#include "widgets/Graph.h"

namespace tarnwick {

// The skin of every FlyCurrencyWindow.
class UIFlyCurrencyFrame : public Container {
public:
    UI_COMPONENT(UIFlyCurrencyFrame, "Common/FlyCurrencyFrame");

    Child<Graph> effectHolder{this, "effectHolder"};
};

// A see-through overlay in which icons burst out and fly to their counter. It closes by itself, and
// any number may be open.
class FlyCurrencyWindow : public WindowOf<UIFlyCurrencyFrame> {
protected:
    FlyCurrencyWindow(const char* effectPath, int iconCount, float depth = 1000);

private:
    void InitView() override;

    const char* _effectPath;
    int _iconCount;
    float _depth;
};

// 8, 15 or 30 coins, by the amount.
class FlyCoinWindow : public FlyCurrencyWindow {
public:
    explicit FlyCoinWindow(int coinCount);
};

// 8, 15 or 30 diamonds, by the amount.
class FlyDiamondWindow : public FlyCurrencyWindow {
public:
    explicit FlyDiamondWindow(int diamondCount);
};

// A bolt for each unit of energy, from 3 to 20.
class FlyPowerWindow : public FlyCurrencyWindow {
public:
    explicit FlyPowerWindow(int powerCount);
};

// An icon for each point.
class FlyDailyQuestPointWindow : public FlyCurrencyWindow {
public:
    explicit FlyDailyQuestPointWindow(int dailyQuestPointCount);
};

// An icon for every 60 chips.
class FlyChipWindow : public FlyCurrencyWindow {
public:
    explicit FlyChipWindow(int chipCount);
};

}  // namespace tarnwick
