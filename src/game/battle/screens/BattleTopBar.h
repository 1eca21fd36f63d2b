#pragma once

#include "widgets/Controller.h"
#include "widgets/ProgressBar.h"
#include "widgets/TextField.h"
#include "widgets/Transition.h"

namespace tarnwick {

// The battle level, and the way to the next as a value from 0 to 1.
class UIBattleLevelFrame : public ProgressBar {
public:
    UI_COMPONENT(UIBattleLevelFrame, "Battle/BattleLevelFrame");

    // The badge at the bar's left end, which pops by itself when the level rises, clear of what
    // stands beside the bar.
    Child<Container> frmLevelBadge{this, "frmLevelBadge"};
    Child<TextField> txtBattleLevel{this, "txtBattleLevel"};
};

// One map on the strip that shows how far the battle has come.
class UIBattleProgressGrid : public Container {
public:
    UI_COMPONENT(UIBattleProgressGrid, "Battle/BattleProgressGrid");

    enum class Passed { BEHIND, CURRENT, AHEAD };
    enum class MapType { PLAIN, CHIEF, ANGEL, DEVIL, SURPRISE, BOSS, LAST };

    Child<Controller> ctrlPassed{this, "ctrlPassed"};
    Child<Controller> ctrlMapType{this, "ctrlMapType"};
    Child<TextField> txtMap{this, "txtMap"};
};

// The line that counts down to the next wave, or to the end of a timed map.
class UITimeLimitFrame : public Container {
public:
    UI_COMPONENT(UITimeLimitFrame, "Battle/TimeLimitFrame");

    enum class Text { NEXT_WAVE, SURVIVE, SURPRISE_ENEMY };

    Child<Controller> ctrlText{this, "ctrlText"};
    Child<TextField> txtWave{this, "txtWave"};
};

// The big figure of the last seconds; its page is the seconds left.
class UITimeLimitFrame2 : public Container {
public:
    UI_COMPONENT(UITimeLimitFrame2, "Battle/TimeLimitFrame2");

    static constexpr int FIRST_SECOND = 5;

    // Hides it outside the last seconds.
    void Show(int secondsLeft) {
        const bool counts = secondsLeft >= 1 && secondsLeft <= FIRST_SECOND;
        if (counts && (!visible() || secondsLeft != ctrlCountDown->selectedIndex())) {
            ctrlCountDown->SetSelectedIndex(secondsLeft);
            tCountDown->Play();
        }
        SetVisible(counts);
    }

    Child<Controller> ctrlCountDown{this, "ctrlCountDown"};
    Child<TextField> txtCountDown{this, "txtCountDown"};
    Child<Transition> tCountDown{this, "tCountDown"};
};

}  // namespace tarnwick
