/*
 * Moves a fog plane along the room as more of it opens. Both fogs start on the current map;
 * OPEN_MAP_DOOR sends the forward one to the next map, and ENTER_MAP brings the backward one up to
 * the hero's map. The handlers only choose a new target, and OnUpdate moves the plane towards it.
 * Room type and map index come from the battle model, so both must be set before a fog is created.
 */
#include "game/modes/SurpriseMapFogBehaviour.h"

#include "engine/draw/Renderer.h"
#include "game/battle/runtime/BattleDefine.h"
#include "game/battle/runtime/BattleMapSectionData.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/FogBehaviour.h"
#include "game/core/GameManager.h"
#include "game/core/Message.h"

namespace tarnwick {
namespace {

BattleModel& battle() { return *BattleModel::inst(); }

SurprisePlayType Room() { return battle().currMapSurpriseType; }

int LastRoomMap() { return battle().dicSurpriseBattleMapData.At(Room()).Count() - 1; }

}  // namespace

void SurpriseMapFogBehaviour::OnWake() { _fogMapIndex = battle().currSurpriseMapIndex; }

void SurpriseMapFogBehaviour::OnEnable() {
    Message::AddListener(MsgType::OPEN_MAP_DOOR, this, &SurpriseMapFogBehaviour::OnOpenMapDoor);
    Message::AddListener(MsgType::ENTER_MAP, this, &SurpriseMapFogBehaviour::OnEnterMap);
}

void SurpriseMapFogBehaviour::OnDisable() {
    Message::RemoveListener(MsgType::OPEN_MAP_DOOR, this, &SurpriseMapFogBehaviour::OnOpenMapDoor);
    Message::RemoveListener(MsgType::ENTER_MAP, this, &SurpriseMapFogBehaviour::OnEnterMap);
}

void SurpriseMapFogBehaviour::OnStart() {
    // The first target is taken at once, without a slide. This waits for OnStart because
    // CreateFogs sets isForwardFog only after it has added the component.
    SetTargetPosZ();
    object().SetPosition(
        {BattleDefine::SURPRISE_PLAY_MAP_POS_X, FogBehaviour::FOG_POS_Y, _targetPosZ});
    object().SetLocalEulerAngles({90, isForwardFog ? 0.f : 180.f, 0});
    // The chest room has a map set of its own; the other rooms share the look of the current
    // battle.
    const std::string& mapSet = Room() == SurprisePlayType::SURPRISE_CHEST
                                    ? battle().surpriseChestMapBattleMapDataSectionId
                                    : battle().battleMapDataSectionId;
    const BattleMapSectionData& look = GameManager::inst()->dicBattleMapSectionData.At(mapSet);
    object().Get<Renderer>()->material.color = Color::Parse(look.fogColor);
}

void SurpriseMapFogBehaviour::SetTargetPosZ() {
    const float z = battle().dicSurpriseMapPosZ.At(Room())[_fogMapIndex];
    const float length =
        battle().dicSurpriseBattleMapData.At(Room())[_fogMapIndex]->size().length();
    _targetPosZ = FogBehaviour::TargetPosZ(isForwardFog, z, length);
}

void SurpriseMapFogBehaviour::OnUpdate() {
    FogBehaviour::StepTowards(object(), isForwardFog, _targetPosZ);
}

void SurpriseMapFogBehaviour::OnOpenMapDoor() {
    const int current = battle().currSurpriseMapIndex;
    // In a room of three maps, opening the door on map 0 sends the fog to map 1, and on map 1 to
    // map 2. On map 2 nothing lies ahead, so it stays. A second message on map 0 finds the fog
    // already at 1 and changes nothing.
    if (!isForwardFog || current < _fogMapIndex || current >= LastRoomMap()) return;
    _fogMapIndex = current + 1;
    SetTargetPosZ();
}

void SurpriseMapFogBehaviour::OnEnterMap() {
    // The backward fog never returns to an earlier map; entering the same map again has no effect.
    if (isForwardFog || _fogMapIndex >= battle().currSurpriseMapIndex) return;
    _fogMapIndex = battle().currSurpriseMapIndex;
    SetTargetPosZ();
}

}  // namespace tarnwick
