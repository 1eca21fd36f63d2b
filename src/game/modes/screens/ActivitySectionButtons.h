#pragma once

#include "widgets/Button.h"
#include "widgets/Image.h"
#include "widgets/TextField.h"

namespace tarnwick {

// A sub-page of the activity page; its own `ctrlPage` gives its picture and name.
class UIActivityPageBtn : public Button {
public:
    UI_COMPONENT(UIActivityPageBtn, "ActivitySection/ActivityPageBtn");

    Child<Controller> ctrlPage{this, "ctrlPage"};
    Child<Image> imgNew{this, "imgNew"};
    Child<Image> imgLock{this, "imgLock"};
};

// Stands in for the enter button while the chosen difficulty is locked.
class UIActivityLockedBtn : public Button {
public:
    UI_COMPONENT(UIActivityLockedBtn, "ActivitySection/ActivityLockedBtn");

    Child<TextField> txtUnlockSection{this, "txtUnlockSection"};
};

// The chosen difficulty of a card, which opens the list of all of them.
class UISelectDifficultyBtn : public Button {
public:
    UI_COMPONENT(UISelectDifficultyBtn, "ActivitySection/SelectDifficultyBtn");

    Child<Controller> ctrlDifficulty{this, "ctrlDifficulty"};
    Child<Image> imgNew{this, "imgNew"};
};

// Enters a battle for its energy; with the sweep mark, it leads to the sweep instead.
class UIEnterBtn : public Button {
public:
    UI_COMPONENT(UIEnterBtn, "ActivitySection/EnterBtn");

    Child<Controller> ctrlShowCostPower{this, "ctrlShowCostPower"};
    Child<TextField> txtCostPower{this, "txtCostPower"};
    Child<Image> imgNew{this, "imgNew"};
    Child<Image> imgSweep{this, "imgSweep"};
};

class UISweepBtn : public Button {
public:
    UI_COMPONENT(UISweepBtn, "ActivitySection/SweepBtn");

    Child<Controller> ctrlDifficulty{this, "ctrlDifficulty"};
    Child<Controller> ctrlShowCostPower{this, "ctrlShowCostPower"};
    Child<TextField> txtSweepCount{this, "txtSweepCount"};
    Child<TextField> txtCostPower{this, "txtCostPower"};
};

// A difficulty's row in the difficulty window: chosen, open, or locked until a chapter.
class UISelectDifficultyBtn2 : public Button {
public:
    UI_COMPONENT(UISelectDifficultyBtn2, "ActivitySection/SelectDifficultyBtn2");

    Child<Controller> ctrlSelectState{this, "ctrlSelectState"};
    Child<TextField> txtSelectState{this, "txtSelectState"};
    Child<Image> imgNew{this, "imgNew"};
};

}  // namespace tarnwick
