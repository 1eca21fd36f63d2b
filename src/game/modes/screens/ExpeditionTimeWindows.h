#pragma once

#include "game/battle/screens/ResultFrames.h"
#include "game/ui/UIExpeditionBattleTimeFrame.h"
#include "game/ui/WindowExtend.h"
#include "widgets/Button.h"

// The expedition's battle time, shown when a battle is won, when a floor is passed and when a
// battle is lost.
namespace tarnwick {

class UIExpeditionRewardTimeFrame : public Container {
public:
    UI_COMPONENT(UIExpeditionRewardTimeFrame, "Battle/ExpeditionRewardTimeFrame");

    Child<UIExpeditionBattleTimeFrame> frmBattleTime{this, "frmBattleTime"};
    Child<TextField> txtUsedTime{this, "txtUsedTime"};
    Child<TextField> txtRewardTime{this, "txtRewardTime"};
    Child<TextField> txtEnemyFrenziedLeftTime{this, "txtEnemyFrenziedLeftTime"};
    Child<TextField> txtContinue{this, "txtContinue"};
    Child<Transition> tShow{this, "tShow"};
};

// Counts up the battle time that the won battle took and the time that its grid gives back.
class ExpeditionRewardTimeWindow : public WindowOf<UIExpeditionRewardTimeFrame> {
public:
    ExpeditionRewardTimeWindow() : WindowOf(FULL_SCREEN) {}

    void Dispose() override;

    // Seconds to two places, without trailing zeros: 12.5, 7.
    static std::string SecondsText(float seconds);

private:
    void InitModel() override;
    void InitView() override;
    void InitControl() override;
    void ShowUsedTime(float used);
    void ShowRewardTime(float reward);
    void ShowFrenziedLeftTime(float left);

    float _before = 0;
    float _after = 0;
    float _reward = 0;
    float _has = 0;
};

class UIExpeditionFloorPassFrame : public Container {
public:
    UI_COMPONENT(UIExpeditionFloorPassFrame, "Expedition/ExpeditionFloorPassFrame");

    Child<Controller> ctrlPassAll{this, "ctrlPassAll"};
    Child<TextField> txtFloor{this, "txtFloor"};
    Child<UIExpeditionBattleTimeFrame> frmBattleTime{this, "frmBattleTime"};
    Child<TextField> txtUsedTime{this, "txtUsedTime"};
    Child<Button> btnEnterNextFloor{this, "btnEnterNextFloor"};
    Child<TextField> txtContinue{this, "txtContinue"};
};

// The floor is won: the battle time it took, and the way on to the next floor.
class ExpeditionFloorPassWindow : public WindowOf<UIExpeditionFloorPassFrame> {
public:
    static constexpr float COUNT_SECONDS = 1;

    ExpeditionFloorPassWindow() : WindowOf(FULL_SCREEN) {}

    void Dispose() override;

private:
    void InitView() override;
    void InitControl() override;
    void ShowUsedTime(float used);
};

// A lost expedition battle. The run keeps its grid and the battle's state for another try.
class ExpeditionBattleFailWindow : public WindowOf<UIExpeditionBattleFailFrame> {
public:
    ExpeditionBattleFailWindow() : WindowOf(FULL_SCREEN) {}

private:
    void InitView() override;
    void InitControl() override;
};

}  // namespace tarnwick
