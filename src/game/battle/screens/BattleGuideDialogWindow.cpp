/*
 * Shows the guide's figure with a speech, then slides it away without a touch. InitModel notes the
 * time and the lesson step, and InitView starts the slide-in, whose end leads to TryClose. Each
 * change of the guide's state calls TryClose too. It weighs the remembered step against the live
 * one in BattleModel, then closes at once, sets a timer or goes on waiting.
 */
#include "game/battle/screens/BattleGuideDialogWindow.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/draw/Template.h"
#include "game/battle/runtime/BattleDefine.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/core/SoundTool.h"
#include "game/core/TimeManager.h"
#include "game/ui/UiEffect.h"

namespace tarnwick {
namespace {

constexpr float GUIDE_SCALE = 350;
constexpr float GUIDE_DEPTH = 2000;
// The least time for which each speech is shown.
constexpr float GREETING_TIME = 2;
constexpr float CHEST_SPEECH_TIME = 3;

}  // namespace

void BattleGuideDialogWindow::InitModel() {
    BattleModel& battle = *BattleModel::inst();
    // Taken before the slide-in, so the slide-in counts toward the least time of the speech.
    // TryClose has to read the same clock.
    _showTime = Time::RealNow();
    // A snapshot: TryClose needs to know which speech is on show after the model has moved on to
    // MOVE.
    _battleGuideStep = battle.battleGuideStep();
    battle.AddListener(BattleEvent::BATTLE_GUIDE_STEP_CHANGE, this,
                       &BattleGuideDialogWindow::OnBattleGuideStepChange);
    battle.AddListener(BattleEvent::BATTLE_GUIDE_STATE_CHANGE, this,
                       &BattleGuideDialogWindow::TryClose);
}

void BattleGuideDialogWindow::InitView() {
    SetTouchable(false);
    const Ref<SceneObject> guide = ShowInHolder(
        skin()->angelHolder, Template::Load(BattleDefine::BATTLE_GUIDE_ANGEL_PREFAB_PATH),
        GUIDE_SCALE, GUIDE_DEPTH);
    guide->SetLocalEulerAngles({0, -180, 0});
    _animator = guide->Get<Animator>();
    skin()->ctrlGuideStep->SetSelectedPage(
        _battleGuideStep == BattleGuideStep::SURPRISE_CHEST ? "SURPRISE_CHEST" : "BEFORE_MOVE");
    skin()->tDialogShow->Play({this, &BattleGuideDialogWindow::OnDialogShown});
}

void BattleGuideDialogWindow::OnDialogShown() {
    _animator->SetTrigger("Show1");
    if (_battleGuideStep == BattleGuideStep::BEFORE_MOVE)
        SoundTool::inst()->PlaySoundEffect(SHOW1_AUDIO_PATH);
    TryClose();
}

void BattleGuideDialogWindow::OnBattleGuideStepChange() {
    if (BattleModel::inst()->battleGuideStep() == BattleGuideStep::END) Close();
}

void BattleGuideDialogWindow::TryClose() {
    const BattleModel& battle = *BattleModel::inst();
    const bool forChests = _battleGuideStep == BattleGuideStep::SURPRISE_CHEST;
    const bool hasMoved = battle.battleGuideStep() == BattleGuideStep::MOVE &&
                          battle.battleGuideState() == BattleGuideState::COMPLETE;
    if (!forChests && !hasMoved) return;
    // If a chest speech took 0.5 seconds to slide in, left is 3 - 0.5 = 2.5 and the timer closes
    // it then.
    const float left =
        _showTime + (forChests ? CHEST_SPEECH_TIME : GREETING_TIME) - Time::RealNow();
    if (left <= 0) return Close();
    TimeManager::Add(left, {this, &BattleGuideDialogWindow::Close}, false);
}

void BattleGuideDialogWindow::Close() {
    // The END step, a timer and repeated state changes can each lead here; only the first call
    // plays the slide-out, and the window itself closes when that ends.
    if (std::exchange(_closed, true)) return;
    skin()->tDialogShow->PlayReverse({this, [this] { WindowExtend::Close(); }});
}

}  // namespace tarnwick
