/*
 * Carries a map character from hidden to gone. Init hides it, the PASS_MAP message makes it appear
 * or leave, and the hero's touch ends its stay through OnTouched. Both ways out go through Leave,
 * which gives the object back to its pool and tries the door.
 */
#include "game/battle/enemies/MapCharacterBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/core/Message.h"

namespace tarnwick {

REGISTER_COMPONENT(MapCharacterBehaviour);

namespace {

constexpr float APPEAR_DELAY = 0.5f;
constexpr float TOUCHABLE_DELAY = 0.15f;

}  // namespace

void MapCharacterBehaviour::Init(const std::string& path, bool onSurpriseMap, int index) {
    ObstacleBehaviourBase::Init(path, onSurpriseMap, index);
    // An object reused from the pool may still have both switched on by its last Appear.
    object().ChildAt(0)->SetActive(false);
    object().Get<BoxCollider>()->SetEnabled(false);
}

void MapCharacterBehaviour::OnEnable() {
    Message::AddListener(MsgType::PASS_MAP, this, &MapCharacterBehaviour::OnPassMap);
}

void MapCharacterBehaviour::OnDisable() {
    Message::RemoveListener(MsgType::PASS_MAP, this, &MapCharacterBehaviour::OnPassMap);
}

void MapCharacterBehaviour::OnPassMap() {
    // The message reaches the characters of other maps as well, so each answers only for the map
    // the hero is in.
    if (isSurpriseMap || !IsWithHero() || MapsAhead() != 0) return;
    if (!WantsToAppear()) return Leave();
    ChoosePlace();
    StartRoutine(Appear());
}

Routine MapCharacterBehaviour::Appear() {
    co_await Seconds(APPEAR_DELAY);
    object().ChildAt(0)->SetActive(true);
    object().Get<Animator>()->Play("Show");
    co_await Seconds(TOUCHABLE_DELAY);
    // Touchable 0.65 seconds after the map is passed, 0.15 after the body shows.
    object().Get<BoxCollider>()->SetEnabled(true);
}

void MapCharacterBehaviour::OnTriggerEnter(Collider& other) {
    if (IsHero(other)) OnTouched();
}

void MapCharacterBehaviour::OnTouched() {
    Leave();
    OpenWindow();
}

void MapCharacterBehaviour::Leave() {
    RemoveSelf();
    // Set before the door is tried, so that this character already counts as done.
    BattleModel::inst()->currMapNpcDialogComplete = true;
    BattleManager::TryOpenMapDoor();
}

}  // namespace tarnwick
