/*
 * Opens and shuts a gate through one Animator flag, IsOpen, which is also where its state is kept.
 * Init leaves it shut; after that two messages drive it, heard only while the component is
 * enabled.
 */
#include "game/battle/runtime/DoorBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/core/Message.h"

namespace tarnwick {

REGISTER_COMPONENT(DoorBehaviour);

void DoorBehaviour::Init(const std::string& path, bool onSurpriseMap, int index) {
    ObstacleBehaviour::Init(path, onSurpriseMap, index);
    SetOpen(false);
}

void DoorBehaviour::OnEnable() {
    Message::AddListener(MsgType::OPEN_MAP_DOOR, this, &DoorBehaviour::OnOpenMapDoor);
    Message::AddListener(MsgType::ENTER_MAP, this, &DoorBehaviour::OnEnterMap);
}

void DoorBehaviour::OnDisable() {
    Message::RemoveListener(MsgType::OPEN_MAP_DOOR, this, &DoorBehaviour::OnOpenMapDoor);
    Message::RemoveListener(MsgType::ENTER_MAP, this, &DoorBehaviour::OnEnterMap);
}

void DoorBehaviour::OnOpenMapDoor() {
    // A door away from the hero, or with maps still ahead, ignores the message and keeps its
    // state.
    if (IsWithHero() && MapsAhead() == 0) SetOpen(true);
}

void DoorBehaviour::OnEnterMap() {
    if (IsWithHero()) SetOpen(false);
}

bool DoorBehaviour::IsOpen() const { return object().Get<Animator>()->GetBool("IsOpen"); }

void DoorBehaviour::SetOpen(bool open) { object().Get<Animator>()->SetBool("IsOpen", open); }

}  // namespace tarnwick
