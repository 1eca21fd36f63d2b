/*
 * Holds a fog plane at the edge of one map and moves it on as the hero advances. _fogMapIndex
 * chooses the map, SetTargetPosZ turns it into a z position, and OnUpdate takes the plane there.
 * The forward fog moves when a door opens, the back fog when a map is entered. The index never
 * falls, so ground once uncovered ahead stays uncovered.
 */
#include "game/battle/runtime/FogBehaviour.h"

#include "engine/core/Time.h"
#include "engine/draw/Renderer.h"
#include "game/battle/runtime/BattleMapSectionData.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/PlacedMap.h"
#include "game/core/GameManager.h"
#include "game/core/Message.h"
#include "game/modes/Expedition2Model.h"

namespace tarnwick {
namespace {

BattleModel& battle() { return *BattleModel::inst(); }

// A run of the second expedition that resumes, or goes on to a floor after the first, puts the hero
// down beyond the door of its entry map, in the map after it.
bool StartsPastDoor() {
    if (battle().battleType != BattleType::EXPEDITION2_BATTLE) return false;
    const auto& progress = Expedition2Model::inst()->battleProgressInfo;
    return battle().enterNotCompleteBattle || (progress && progress->floorIndex > 0);
}

}  // namespace

void FogBehaviour::OnEnable() {
    Message::AddListener(MsgType::OPEN_MAP_DOOR, this, &FogBehaviour::OnOpenMapDoor);
    Message::AddListener(MsgType::ENTER_MAP, this, &FogBehaviour::OnEnterMap);
    Message::AddListener(MsgType::GM_CHANGE_FOG_VISIBLE, this, &FogBehaviour::UpdateFogColor);
}

void FogBehaviour::OnDisable() {
    Message::RemoveListener(MsgType::OPEN_MAP_DOOR, this, &FogBehaviour::OnOpenMapDoor);
    Message::RemoveListener(MsgType::ENTER_MAP, this, &FogBehaviour::OnEnterMap);
    Message::RemoveListener(MsgType::GM_CHANGE_FOG_VISIBLE, this, &FogBehaviour::UpdateFogColor);
}

void FogBehaviour::OnStart() {
    // The door may have opened already, in the frame in which the fog was made.
    _fogMapIndex =
        std::max(_fogMapIndex, battle().currMapIndex + (isForwardFog && StartsPastDoor() ? 1 : 0));
    SetTargetPosZ();
    // Put straight at its target, so there is no glide as the battle starts.
    object().SetPosition({0, FOG_POS_Y, _targetPosZ});
    object().SetLocalEulerAngles({90, isForwardFog ? 0 : 180, 0});
    UpdateFogColor();
}

// For a map 20 long centred at 0, the forward fog stands at 10 + 10.35 - 7 = 13.35 and the back
// fog at -10 - 10.35 - 7 = -27.35.
float FogBehaviour::TargetPosZ(bool isForwardFog, float mapCenterZ, float mapLength) {
    const float half = mapLength / 2;
    const float seenAt =
        isForwardFog ? mapCenterZ + half + FOG_HALF_LENGTH : mapCenterZ - half - FOG_HALF_LENGTH;
    return seenAt - FOG_OFFSET_Z;
}

void FogBehaviour::StepTowards(SceneObject& fog, bool isForwardFog, float targetPosZ) {
    const float step = (isForwardFog ? FORWARD_FOG_SPEED : BACK_FOG_SPEED) * Time::Delta();
    // The smaller value serves both ways. In a frame of 0.02 s the forward fog moves 0.2, or less
    // if less remains, so it does not overshoot; a target behind it gives a negative distance,
    // which is taken whole.
    fog.Translate(Math::FORWARD * std::min(targetPosZ - fog.position().z, step));
}

void FogBehaviour::SetTargetPosZ() {
    const PlacedMap map = PlacedMap::OfStrip(_fogMapIndex);
    _targetPosZ = TargetPosZ(isForwardFog, map.center.z, map.size().length());
}

void FogBehaviour::UpdateFogColor() {
    const BattleMapSectionData& look =
        GameManager::inst()->dicBattleMapSectionData.At(battle().battleMapDataSectionId);
    // Hidden fog is only transparent and goes on moving, so it is in the right place when shown
    // again.
    object().Get<Renderer>()->material.color =
        Color::Parse(look.fogColor).WithAlpha(battle().gmHideFog ? 0 : 1);
}

void FogBehaviour::OnUpdate() { StepTowards(object(), isForwardFog, _targetPosZ); }

void FogBehaviour::OnOpenMapDoor() {
    const int next = battle().currMapIndex + 1;
    // The index may already be ahead if the hero started past the door. The check of the list
    // matters because PlacedMap::OfStrip throws for a map that does not exist.
    if (!isForwardFog || next <= _fogMapIndex || !battle().lstBattleMapData.HasIndex(next)) return;
    _fogMapIndex = next;
    SetTargetPosZ();
}

void FogBehaviour::OnEnterMap() {
    // Inside a surprise room currMapIndex still names the strip's map, so entering a room's map
    // must not move this fog.
    if (isForwardFog || battle().currMapSurpriseType != SurprisePlayType::NONE) return;
    _fogMapIndex = std::max(_fogMapIndex, battle().currMapIndex);
    SetTargetPosZ();
}

}  // namespace tarnwick
