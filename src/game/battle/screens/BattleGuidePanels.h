/*
 * Declares the skins of two guide arrows and a floor text, each with a transition named tShow. The
 * text also has a controller for the lesson step, so one component can serve several steps.
 */
#pragma once

#include "widgets/Widgets.h"

// What the lessons' map objects show.
namespace tarnwick {

class UIBattleGuideArrow : public Container {
public:
    UI_COMPONENT(UIBattleGuideArrow, "Battle/BattleGuideArrow");

    Child<Transition> tShow{this, "tShow"};
};

class UIChallengeModeGuideArrow : public Container {
public:
    UI_COMPONENT(UIChallengeModeGuideArrow, "Battle/ChallengeModeGuideArrow");

    Child<Transition> tShow{this, "tShow"};
};

class UIFloorBattleGuideText : public Container {
public:
    UI_COMPONENT(UIFloorBattleGuideText, "Battle/FloorBattleGuideText");

    Child<Controller> ctrlGuideStep{this, "ctrlGuideStep"};
    Child<Transition> tShow{this, "tShow"};
};

}  // namespace tarnwick
