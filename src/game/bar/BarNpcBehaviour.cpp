/*
 * Shows a character's speech bubble as the hero comes near, and turns a tap on it into that
 * character's window. BarNpcBehaviour measures the distance each frame and drives the bubble's
 * animation; BarNpcDialogBubbleBehaviour, which looks for it on its parent object, handles the tap
 * and the red point. They share BarModel's dicNpcTalked: a tap marks the character there, and the
 * next update hides the bubble unless the character may talk without limit.
 */
#include "game/bar/BarNpcBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/draw/Template.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/bar/BarModel.h"
#include "game/bar/BarScene.h"
#include "game/bar/RouletteModel.h"
#include "game/bar/TexasHoldemPokerModel.h"
#include "game/bar/screens/BarDialogPokerWindow.h"
#include "game/bar/screens/BarDialogWindows.h"
#include "game/core/SoundTool.h"
#include "game/data/PrefsKey.h"
#include "game/ui/UIGuideFrame.h"
#include "game/ui/WindowManager.h"
#include "widgets/WorldPanel.h"

namespace tarnwick {
namespace {

constexpr float BUBBLE_FADE = 0.25f;
constexpr const char* SHOW_SOUND = "Sound/Common/ShowWindow";
constexpr const char* FINGER_GUIDE_PATH = "Perfabs/Common/FingerGuide";

}  // namespace

REGISTER_COMPONENT(BarNpcBehaviour);
REGISTER_COMPONENT(BarNpcDialogBubbleBehaviour);

void BarNpcBehaviour::OnWake() {
    // Chosen once, so a line marked as shown during the visit stays this character's line until
    // the object wakes anew. Null keeps the bubble hidden throughout.
    _barNpcDialogData = BarModel::inst()->GetFirstDialogData(barNpcType);
    _dialogBubbleAnimator = dialogBubble->Find<Animator>();
}

void BarNpcBehaviour::OnUpdate() {
    const auto manager = BarManager::inst();
    // The hero is made in BarManager::OnStart, so an early update may find none.
    if (!manager || !manager->hero) return;
    const BarModel& bar = *BarModel::inst();
    const float sqrDistance = Math::SqrLength(manager->hero->position() - object().position());
    const bool talked = bar.dicNpcTalked.Contains(barNpcType) &&
                        barNpcType != BarNpcType::POKER_PLAYER1 &&
                        barNpcType != BarNpcType::ROULETTE_PLAYER;
    // The limit is a squared distance: 25 means 5 units, so a hero 3 across and 4 deep away still
    // counts as near.
    ShowBubble(sqrDistance <= DIALOG_BUBBLE_TRIGER_SQR_RANGE && _barNpcDialogData && !talked);
}

void BarNpcBehaviour::ShowBubble(bool show) {
    // OnUpdate calls this every frame; without the return the fade and the sound would start over
    // each time.
    if (show == _dialogBubbleShow) return;
    _dialogBubbleShow = show;
    _dialogBubbleAnimator->CrossFade(show ? "Show" : "Hide", BUBBLE_FADE);
    if (show) SoundTool::inst()->PlaySoundEffect(SHOW_SOUND);
}

void BarNpcDialogBubbleBehaviour::OnWake() {
    _barNpcDialogData = BarModel::inst()->GetFirstDialogData(barNpcType);
    RouletteModel::inst()->AddListener(RouletteEvent::TOTAL_ROULETTE_USE_COUNT_CHANGE, this,
                                       [this] {
                                           if (barNpcType == BarNpcType::ROULETTE_PLAYER)
                                               RefreshRedPoint();
                                       });
    BarModel::inst()->AddListener(BarEvent::BAR_GUIDE_STEP_CHANGE, this,
                                  [this] { OnGuideStepChange(); });
}

bool BarNpcDialogBubbleBehaviour::IsShown() const {
    const auto npc = object().parent() ? object().parent()->Find<BarNpcBehaviour>() : nullptr;
    return npc && npc->dialogBubbleShow();
}

void BarNpcDialogBubbleBehaviour::RefreshRedPoint() {
    if (!redPoint) return;
    bool active = false;
    // Each kind of character has its own reason for the point: free spins left, no talk yet this
    // visit, or a line with something to drop. The mystery man has none, so his stays off.
    switch (barNpcType) {
        case BarNpcType::MYSTERY_MAN: break;
        case BarNpcType::ROULETTE_PLAYER:
            active = RouletteModel::inst()->GetSuperFreeUseCnt() > 0;
            break;
        case BarNpcType::POKER_PLAYER1:
            active = !BarModel::inst()->dicNpcTalked.Contains(barNpcType);
            break;
        default: active = _barNpcDialogData && _barNpcDialogData->dropId > 0;
    }
    redPoint->SetActive(active);
}

void BarNpcDialogBubbleBehaviour::OnTouchBegin() {
    OpenWindow();
    BarModel& bar = *BarModel::inst();
    // Marked before RefreshRedPoint, which puts out the poker player's point by this entry.
    if (!bar.dicNpcTalked.Contains(barNpcType)) bar.dicNpcTalked[barNpcType] = true;
    RefreshRedPoint();
    // A tap on any character's bubble ends the lesson, not just on the one with the finger. The
    // saved 1 makes EnterBar start later visits at NONE.
    if (bar.barGuideStep() == BarGuideStep::CLICK_NPC_DIALOG_BUBBLE) {
        bar.SetBarGuideStep(BarGuideStep::NONE);
        Prefs::SetInt(PrefsKey::BAR_GUIDE_COMPLETE, 1);
    }
}

void BarNpcDialogBubbleBehaviour::OpenWindow() const {
    switch (barNpcType) {
        case BarNpcType::MYSTERY_MAN:
            WindowManager::Open<BarDialogMysteryShopWindow>(barNpcType);
            return;
        case BarNpcType::ROULETTE_PLAYER:
            WindowManager::Open<BarDialogRouletteWindow>(barNpcType);
            return;
        case BarNpcType::POKER_PLAYER1:
            TexasHoldemPokerModel::inst()->SetWagerCount(1);
            WindowManager::Open<BarDialogPokerWindow>(barNpcType, false, false);
            return;
        default: WindowManager::Open<BarDialogUniversalWindow>(barNpcType);
    }
}

void BarNpcDialogBubbleBehaviour::OnGuideStepChange() {
    if (BarModel::inst()->barGuideStep() != BarGuideStep::CLICK_NPC_DIALOG_BUBBLE) {
        if (_fingerGuide) _fingerGuide->Destroy();
        return;
    }
    // Every bubble hears the event, but only that of POKER_PLAYER1 gets the finger, and no second
    // one while the first is there.
    if (barNpcType != BarNpcType::POKER_PLAYER1 || _fingerGuide) return;
    _fingerGuide = Must(Template::Load(FINGER_GUIDE_PATH)).Instantiate(object());
    const auto guide = _fingerGuide->FindInChildren<WorldPanel>()->uiAs<UIGuideFrame>();
    guide->SetPivot({0.5f, 0.5f}, true);
    guide->tArrowAndLight->Play(Transition::ENDLESS);
}

}  // namespace tarnwick
