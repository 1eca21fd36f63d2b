/*
 * Declares the tutorial overlay and its mask, whose parts are driven by the battle's guide events.
 * Most gestures come as a left and a right transition, and the hand direction chooses between them
 * at each step.
 */
#pragma once

#include "widgets/Widgets.h"

namespace tarnwick {

// Dims all but the super-skill button.
class UIBattleGuideMask : public Container {
public:
    UI_COMPONENT(UIBattleGuideMask, "Battle/BattleGuideMask");

    // Page 1 is for the right hand, page 0 for the left.
    Child<Controller> ctrlHandDirection{this, "ctrlHandDirection"};
    Child<Graph> imgSuperSkill{this, "imgSuperSkill"};
};

// Lies over the battle screen, and acts out the gesture that the lesson waits for. Touches pass
// through it.
class UIBattleGuideFrame : public Container {
public:
    UI_COMPONENT(UIBattleGuideFrame, "Battle/BattleGuideFrame");

    Child<Image> imgFingerBg{this, "imgFingerBg"};
    Child<Image> imgMoveBubble{this, "imgMoveBubble"};
    Child<Image> imgRollArrow{this, "imgRollArrow"};
    Child<Image> imgFinger{this, "imgFinger"};
    Child<Image> imgArrowLeft{this, "imgArrowLeft"};
    Child<Image> imgFingerLeft{this, "imgFingerLeft"};
    Child<Image> imgArrowRight{this, "imgArrowRight"};
    Child<Image> imgFingerRight{this, "imgFingerRight"};
    Child<UIBattleGuideMask> guideMask{this, "guideMask"};
    Child<TextField> txtGuide{this, "txtGuide"};
    // Walking has no left or right form, so this one serves both hands.
    Child<Transition> tFingerMove{this, "tFingerMove"};
    Child<Transition> tFingerRollRight{this, "tFingerRollRight"};
    Child<Transition> tFingerRollLeft{this, "tFingerRollLeft"};
    Child<Transition> tFingerSuperSkillLeft{this, "tFingerSuperSkillLeft"};
    Child<Transition> tFingerSuperSkillRight{this, "tFingerSuperSkillRight"};
    // Loops together with the `tFingerSuperSkill` transition of the same side, not in place of it.
    Child<Transition> tSuperSkill2Left{this, "tSuperSkill2Left"};
    Child<Transition> tSuperSkill2Right{this, "tSuperSkill2Right"};

private:
    void OnConstructed() override;
    void OnBattleGuideStepChange();
    void OnBattleGuideStateChange();
    // Run by the greeting's timer; does nothing if the step has changed by then.
    void StartMoveLesson();
    void HideAll();
};

}  // namespace tarnwick
