#pragma once

#include "widgets/Controller.h"
#include "widgets/Image.h"
#include "widgets/ProgressBar.h"
#include "widgets/TextField.h"
#include "widgets/Transition.h"

namespace tarnwick {

// One bar of the stack. `ctrlColor` is its place in it, from the bottom.
class UIBossHpBar : public ProgressBar {
public:
    UI_COMPONENT(UIBossHpBar, "Battle/BossHpBar");

    Child<Controller> ctrlColor{this, "ctrlColor"};
};

// The bosses' hit points as a stack of bars of equal worth, of which the top two are seen.
// `imgMiddle` trails behind the top one.
class UIBossHpFrame : public Container {
public:
    UI_COMPONENT(UIBossHpFrame, "Battle/BossHpFrame");

    static constexpr int BOSS_HP_COUNT = 10;
    // Bars drained in a second.
    static constexpr float BOSS_HP_TOP_SPEED = 1;
    static constexpr float BOSS_HP_MIDDLE_SPEED = 0.25f;

    void Reset(float hp, float hpMax);
    // Drains towards those hit points, a bar at a time. The count of bars never goes up.
    void Drain(float hp, float hpMax, float deltaTime);

    Child<UIBossHpBar> pgbBottom{this, "pgbBottom"};
    Child<Image> imgMiddle{this, "imgMiddle"};
    Child<UIBossHpBar> pgbTop{this, "pgbTop"};
    Child<TextField> txtHpCount{this, "txtHpCount"};
    // The hit points in figures; the battle screen keeps it hidden.
    Child<TextField> txtHp{this, "txtHp"};
    Child<Transition> tCountChange{this, "tCountChange"};

private:
    void ShowBars(int count, float topShare);

    int _currShowBossHpCount = 0;
};

}  // namespace tarnwick
