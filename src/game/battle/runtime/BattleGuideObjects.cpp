/*
 * Runs the teaching objects on the maps: floor texts, exit arrows, a point that holds the hero,
 * and the gate that leads out of the tutorial. The lesson's step and state live in BattleModel;
 * the holding point moves the step on, the floor text redraws from it, and the END step opens the
 * gate. The arrows follow the map messages PASS_MAP and ENTER_MAP instead. Listeners added in
 * OnEnable are removed in OnDisable with the same handler, and Init puts back whatever an earlier
 * use has changed.
 */
#include "game/battle/runtime/BattleGuideObjects.h"

#include "engine/data/Prefs.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tween.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/battle/runtime/AutoPushEffectToPool.h"
#include "game/battle/runtime/BattleAssets.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/EnterBattleLoadWindow.h"
#include "game/battle/screens/BattleGuidePanels.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/core/GameModel.h"
#include "game/core/Message.h"
#include "game/core/TimeManager.h"
#include "game/data/PrefsKey.h"
#include "game/ui/WindowManager.h"
#include "widgets/WorldPanel.h"

namespace tarnwick {

REGISTER_COMPONENT(FloorBattleGuideTextBehaviour);
REGISTER_COMPONENT(BattleGuideArrowBehaviour);
REGISTER_COMPONENT(BattleGuidePointABehaviour);
REGISTER_COMPONENT(BattleGuideTransferBehaviour);
REGISTER_COMPONENT(ChallengeModeGuideArrowBehaviour);

namespace {

// Strip indexes, compared with mapIndex to decide which lessons a floor text may show.
constexpr int ATTACK_MAP = 1;
constexpr int SUPER_SKILL_MAP = 2;
constexpr int FIRST_SECTION = 1;
constexpr float PULL_TIME = 0.3f;
// Counted from the same touch as the pull, so after 0.3 seconds of pulling the hero stands there
// for about 1.7 more.
constexpr float HOLD_TIME = 2;
constexpr float VANISH_TIME = 1;

BattleModel& battle() { return *BattleModel::inst(); }
// False in a surprise room, where map messages must not move the arrows of the strip.
bool IsOnStrip() { return battle().currMapSurpriseType == SurprisePlayType::NONE; }

template <class Panel>
Panel& PanelOf(SceneObject& object) {
    // The object must carry a WorldPanel whose content is a Panel; the caller gets a reference, so
    // there is no empty result to test for.
    return *object.Get<WorldPanel>()->uiAs<Panel>();
}

}  // namespace

void FloorBattleGuideTextBehaviour::Init(const std::string& path, bool onSurpriseMap, int index) {
    ObstacleBehaviourBase::Init(path, onSurpriseMap, index);
    // The object may be placed while its lesson is already waiting, and then no event would come
    // to show the text. It follows the base call because the page depends on mapIndex.
    Refresh();
}

void FloorBattleGuideTextBehaviour::OnEnable() {
    // Visibility depends on both the step and the state, so a change of either one has to redraw.
    for (const auto event :
         {BattleEvent::BATTLE_GUIDE_STEP_CHANGE, BattleEvent::BATTLE_GUIDE_STATE_CHANGE})
        battle().AddListener(event, this, &FloorBattleGuideTextBehaviour::Refresh);
}

void FloorBattleGuideTextBehaviour::OnDisable() {
    for (const auto event :
         {BattleEvent::BATTLE_GUIDE_STEP_CHANGE, BattleEvent::BATTLE_GUIDE_STATE_CHANGE})
        battle().RemoveListener(event, this, &FloorBattleGuideTextBehaviour::Refresh);
}

const char* FloorBattleGuideTextBehaviour::PageOf(BattleGuideStep step) const {
    if (mapIndex == ATTACK_MAP && step == BattleGuideStep::ATTACK) return "ATTACK";
    // Map 1 in the ROLL step fails the test above and ends here with null, while map 2 in that
    // step goes on to the page "ROLL".
    if (mapIndex != SUPER_SKILL_MAP) return nullptr;
    switch (step) {
        case BattleGuideStep::ROLL: return "ROLL";
        case BattleGuideStep::SUPER_SKILL: return "SUPER_SKILL";
        case BattleGuideStep::END: return "END";
        default: return nullptr;
    }
}

void FloorBattleGuideTextBehaviour::Refresh() {
    auto& panel = PanelOf<UIFloorBattleGuideText>(object());
    const char* page = PageOf(battle().battleGuideStep());
    // A matching step is not enough: on map 2 in the SUPER_SKILL step the text disappears as soon
    // as the state leaves WAIT_COMPLETE.
    const bool shown = page && battle().battleGuideState() == BattleGuideState::WAIT_COMPLETE;
    panel.SetVisible(shown);
    // Past this line page is never null, which the page selection relies on.
    if (!shown) return;
    panel.ctrlGuideStep->SetSelectedPage(page);
    panel.tShow->Play();
}

void BattleGuideArrowBehaviour::Init(const std::string& path, bool onSurpriseMap, int index) {
    ObstacleBehaviourBase::Init(path, onSurpriseMap, index);
    // Obstacles come from a pool, so the panel may still be visible from its last use.
    PanelOf<UIBattleGuideArrow>(object()).SetVisible(false);
}

void BattleGuideArrowBehaviour::ShowGuideArrow() {
    auto& panel = PanelOf<UIBattleGuideArrow>(object());
    panel.SetVisible(true);
    panel.tShow->Loop();
}

void BattleGuideArrowBehaviour::OnEnable() {
    Message::AddListener(MsgType::PASS_MAP, this, &BattleGuideArrowBehaviour::OnPassMap);
    Message::AddListener(MsgType::ENTER_MAP, this, &BattleGuideArrowBehaviour::OnEnterMap);
}

void BattleGuideArrowBehaviour::OnDisable() {
    Message::RemoveListener(MsgType::PASS_MAP, this, &BattleGuideArrowBehaviour::OnPassMap);
    Message::RemoveListener(MsgType::ENTER_MAP, this, &BattleGuideArrowBehaviour::OnEnterMap);
}

void BattleGuideArrowBehaviour::OnPassMap() {
    // Arrows of neighbouring maps hear the same message, and only the one on the map just passed
    // may light up.
    if (IsOnStrip() && mapIndex == battle().currMapIndex) ShowGuideArrow();
}

void BattleGuideArrowBehaviour::OnEnterMap() {
    // With map 3 current, the arrow of map 2 is hidden, while that of map 3 is left alone until
    // its own map is passed.
    if (mapIndex < battle().currMapIndex) PanelOf<UIBattleGuideArrow>(object()).SetVisible(false);
}

void BattleGuidePointABehaviour::Init(const std::string& path, bool onSurpriseMap, int index) {
    ObstacleBehaviourBase::Init(path, onSurpriseMap, index);
    // OnTriggerEnter switches the collider off, so a reused point would otherwise never fire
    // again.
    object().Get<BoxCollider>()->SetEnabled(true);
}

void BattleGuidePointABehaviour::OnTriggerEnter(Collider& other) {
    if (!IsHero(other)) return;
    // One touch for each placement: a second would set the step back to BEFORE_ROLL and start
    // another timer.
    object().Get<BoxCollider>()->SetEnabled(false);
    battle().SetBattleGuideStep(BattleGuideStep::BEFORE_ROLL);
    Tweens::Move(this, other.object(), Math::OnGround(object().position()), PULL_TIME)
        .SetEase(Ease::LINEAR);
    // The step is tested when the timer fires, since it may have changed during the hold.
    const auto nextLesson = [] {
        // With the fight over already, the button that the lesson waits for would do nothing.
        if (battle().battleGuideStep() == BattleGuideStep::BEFORE_ROLL && !battle().currMapPassed)
            battle().SetBattleGuideStep(BattleGuideStep::SUPER_SKILL);
    };
    // Registered under this object, which is how OnDisable finds the timer to cancel it.
    TimeManager::Add(HOLD_TIME, {this, nextLesson}, false);
}

// Keeps a point that has left the map from still advancing the lesson.
void BattleGuidePointABehaviour::OnDisable() { TimeManager::Remove(this); }

void BattleGuideTransferBehaviour::Init(const std::string& path, bool onSurpriseMap, int index) {
    ObstacleBehaviourBase::Init(path, onSurpriseMap, index);
    SetOpen(false);
}

void BattleGuideTransferBehaviour::OnEnable() {
    battle().AddListener(BattleEvent::BATTLE_GUIDE_STEP_CHANGE, this,
                         &BattleGuideTransferBehaviour::OnBattleGuideStepChange);
}

void BattleGuideTransferBehaviour::OnDisable() {
    battle().RemoveListener(BattleEvent::BATTLE_GUIDE_STEP_CHANGE, this,
                            &BattleGuideTransferBehaviour::OnBattleGuideStepChange);
}

void BattleGuideTransferBehaviour::OnBattleGuideStepChange() {
    // Going home ends the lessons too, and must not send a hero who stands here on to the section.
    if (battle().battleGuideStep() == BattleGuideStep::END && !battle().battleFinish) SetOpen(true);
}

// Effect and collider switch together, so that a gate which looks closed cannot be entered.
void BattleGuideTransferBehaviour::SetOpen(bool open) {
    transferEffect->SetActive(open);
    object().Get<BoxCollider>()->SetEnabled(open);
}

void BattleGuideTransferBehaviour::OnTriggerEnter(Collider& other) {
    if (!IsHero(other)) return;
    BattleManager& manager = *BattleManager::inst();
    manager.OnGameFinish(BattleFinishType::SUCCESS, false);
    // The hero may touch the gate again before the section loads; that must not start a second
    // routine.
    object().Get<BoxCollider>()->SetEnabled(false);
    BattleModel::DeleteResumeRecords();
    GameManager::inst()->SetNewPlayers(1);

    AutoPushEffectToPool::Play(BattleDefine::BATTLE_TRANSFER_EFFECT_PATH, object().position());
    manager.hero->SetActive(false);
    BattleAssets::inst()->PlaySound(BattleDefine::BATTLE_TRANSFER_AUDIO_PATH);

    const auto& touches = battle().dicHandDirectionTouchCount;
    // The last value is true when right-hand touches are at least as many as left-hand ones, so 3
    // against 3 counts as right.
    AnalysticsUtil::CollectTempTestEvent(
        TempTestMsgType::HAND_DIRECTION_SELECT, GameModel::inst()->handDirection(),
        touches.At(HandDirection::RIGHT) >= touches.At(HandDirection::LEFT));
    // Runs on the gate, not on the hero, who has just been deactivated.
    StartRoutine(GoToFirstSection());
}

Routine BattleGuideTransferBehaviour::GoToFirstSection() {
    co_await Seconds(VANISH_TIME);
    EventCenter::Broadcast(SelfEventType::MUSICINDEX, FIRST_SECTION, false);
    // The action is bound to the game's lifetime because the gate belongs to the battle that is
    // being left.
    WindowManager::Open<EnterBattleLoadWindow>(
        true, Action(GameLifetime(), [] { battle().EnterSection(FIRST_SECTION); }));
    Message::Send(MsgType::ENTER_BATTLE);
}

void ChallengeModeGuideArrowBehaviour::Init(const std::string& path, bool onSurpriseMap,
                                            int index) {
    ObstacleBehaviourBase::Init(path, onSurpriseMap, index);
    auto& panel = PanelOf<UIChallengeModeGuideArrow>(object());
    // Visible from the moment it is placed, without waiting for a message.
    panel.SetVisible(true);
    panel.tShow->Loop();
}

void ChallengeModeGuideArrowBehaviour::OnEnable() {
    Message::AddListener(MsgType::ENTER_MAP, this, &ChallengeModeGuideArrowBehaviour::OnEnterMap);
}

void ChallengeModeGuideArrowBehaviour::OnDisable() {
    Message::RemoveListener(MsgType::ENTER_MAP, this,
                            &ChallengeModeGuideArrowBehaviour::OnEnterMap);
}

void ChallengeModeGuideArrowBehaviour::OnEnterMap() {
    // The lesson counts as learned only when the hero reaches the arrow's own map; a battle
    // abandoned earlier leaves the key unset.
    if (!IsOnStrip() || mapIndex != battle().currMapIndex) return;
    PanelOf<UIChallengeModeGuideArrow>(object()).SetVisible(false);
    Prefs::SetInt(battle().IsSurvival() ? PrefsKey::COMPLETE_TIME_LIMIT_SURVIVE_MODE_MOVE_GUIDE
                                        : PrefsKey::COMPLETE_CHALLENGE_MODE_MOVE_GUIDE,
                  1);
}

}  // namespace tarnwick
