/*
 * Keeps the last door shut until OPEN_MAP_DOOR arrives while the hero is one map away, then lights
 * the portal and, after a pause, lets it be touched. The touch lands in OverGame, which reads from
 * the battle model whether it ends the battle or only a surprise room.
 */
#include "game/battle/runtime/FinalDoorBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/battle/runtime/BattleAssets.h"
#include "game/battle/runtime/BattleDefine.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/core/EventCenter.h"
#include "game/core/Message.h"

namespace tarnwick {

REGISTER_COMPONENT(FinalDoorBehaviour);
REGISTER_COMPONENT(OverGame);

namespace {

constexpr float OPENING_TIME = 0.5f;

}  // namespace

void FinalDoorBehaviour::Init(const std::string& path, bool onSurpriseMap, int index) {
    ObstacleBehaviour::Init(path, onSurpriseMap, index);
    SetOpen(false);
    // The portal must not react before LetHeroIn switches its collider on, half a second into the
    // opening.
    portal->Get<BoxCollider>()->SetEnabled(false);
}

void FinalDoorBehaviour::OnEnable() {
    Message::AddListener(MsgType::OPEN_MAP_DOOR, this, &FinalDoorBehaviour::OnOpenMapDoor);
}

void FinalDoorBehaviour::OnDisable() {
    Message::RemoveListener(MsgType::OPEN_MAP_DOOR, this, &FinalDoorBehaviour::OnOpenMapDoor);
}

void FinalDoorBehaviour::OnOpenMapDoor() {
    // The message is broadcast to all its listeners, so each door checks for itself that it is
    // meant. The flag keeps a repeated message from replaying the sound.
    if (_isOpened || !IsWithHero() || MapsAhead() != 1) return;
    SetOpen(true);
    BattleAssets::inst()->PlaySound(BattleDefine::TRANSFER_OPEN_AUDIO_PATH);
    StartRoutine(LetHeroIn());
}

void FinalDoorBehaviour::SetOpen(bool open) {
    _isOpened = open;
    portal->SetActive(open);
    if (const auto animator = object().Find<Animator>()) animator->SetBool("IsOpen", open);
}

Routine FinalDoorBehaviour::LetHeroIn() {
    co_await Seconds(OPENING_TIME);
    portal->Get<BoxCollider>()->SetEnabled(true);
}

void OverGame::OnTriggerEnter(Collider& other) {
    if (!ObstacleBehaviourBase::IsHero(other)) return;
    SurprisePlayType& room = BattleModel::inst()->currMapSurpriseType;
    // The room is cleared in the same step as it is read, so listeners to LEAVE_SURPRISE_PLAY
    // already find NONE in the model.
    if (std::exchange(room, SurprisePlayType::NONE) == SurprisePlayType::NONE) {
        EventCenter::Broadcast(SelfEventType::RESULT, true);
    } else {
        Message::Send(MsgType::LEAVE_SURPRISE_PLAY);
    }
}

}  // namespace tarnwick
