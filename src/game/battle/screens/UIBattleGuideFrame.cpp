/*
 * Acts out the battle lessons by answering two events of BattleModel. A change of step picks the
 * looping transition for the gesture, in its left or right form, and a state of COMPLETE clears
 * the overlay again. The greeting is the one step that moves on by a timer, through
 * StartMoveLesson.
 */
#include "game/battle/screens/UIBattleGuideFrame.h"

#include "game/battle/runtime/BattleModel.h"
#include "game/battle/screens/BattleGuideDialogWindow.h"
#include "game/core/GameModel.h"
#include "game/core/TimeManager.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

constexpr float GREETING_TIME = 2;

}  // namespace

void UIBattleGuideFrame::OnConstructed() {
    BattleModel& battle = *BattleModel::inst();
    battle.AddListener(BattleEvent::BATTLE_GUIDE_STEP_CHANGE, this,
                       &UIBattleGuideFrame::OnBattleGuideStepChange);
    battle.AddListener(BattleEvent::BATTLE_GUIDE_STATE_CHANGE, this,
                       &UIBattleGuideFrame::OnBattleGuideStateChange);
}

void UIBattleGuideFrame::OnBattleGuideStepChange() {
    // Read anew each time: the hand is chosen after this overlay is built.
    const bool right = GameModel::inst()->handDirection() == HandDirection::RIGHT;
    guideMask->ctrlHandDirection->SetSelectedIndex(right ? 1 : 0);

    switch (BattleModel::inst()->battleGuideStep()) {
        case BattleGuideStep::BEFORE_MOVE:
            WindowManager::Open<BattleGuideDialogWindow>();
            TimeManager::Add(GREETING_TIME, {this, &UIBattleGuideFrame::StartMoveLesson}, false);
            break;
        case BattleGuideStep::ROLL: (right ? tFingerRollRight : tFingerRollLeft)->Loop(); break;
        // The second super-skill lesson plays its own transition and then falls through, so the
        // finger of the first one loops along with it.
        case BattleGuideStep::SUPER_SKILL2:
            (right ? tSuperSkill2Right : tSuperSkill2Left)->Loop();
            [[fallthrough]];
        case BattleGuideStep::SUPER_SKILL:
            (right ? tFingerSuperSkillRight : tFingerSuperSkillLeft)->Loop();
            break;
        default: break;
    }
}

// Walking during the greeting also moves the step past BEFORE_MOVE, and then the timer finds
// nothing to start. The finger is looped here because the step handler has no case for MOVE.
void UIBattleGuideFrame::StartMoveLesson() {
    // The player may have gone home meanwhile.
    if (BattleModel::inst()->battleGuideStep() != BattleGuideStep::BEFORE_MOVE) return;
    BattleModel::inst()->SetBattleGuideStep(BattleGuideStep::MOVE);
    tFingerMove->Loop();
}

void UIBattleGuideFrame::OnBattleGuideStateChange() {
    if (BattleModel::inst()->battleGuideState() == BattleGuideState::COMPLETE) HideAll();
}

// Each transition shows the pieces that it uses.
void UIBattleGuideFrame::HideAll() {
    // Stopped before the hiding, as a transition still looping could show its pieces again.
    StopTransitions();
    for (const Ref<Widget>& piece : children()) piece->SetVisible(false);
}

}  // namespace tarnwick
