/*
 * Records in the battle model which map the hero has just entered, then announces it.
 */
#include "game/battle/runtime/MapStartTriggerBehaviour.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/core/Message.h"

namespace tarnwick {

REGISTER_COMPONENT(MapStartTriggerBehaviour);

void MapStartTriggerBehaviour::OnTriggerEnter(Collider& other) {
    if (!IsHero(other)) return;
    RemoveSelf();
    BattleModel& battle = *BattleModel::inst();
    const bool inRoom = battle.currMapSurpriseType != SurprisePlayType::NONE;
    (inRoom ? battle.currSurpriseMapIndex : battle.currMapIndex) = mapIndex;
    // Sent last, because listeners such as FogBehaviour read the new index while they handle it.
    Message::Send(MsgType::ENTER_MAP);
}

}  // namespace tarnwick
