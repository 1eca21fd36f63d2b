#include "game/battle/runtime/FogBehaviour.h"

#include "engine/core/Time.h"
#include "engine/draw/Renderer.h"
#include "game/battle/runtime/BattleMapSectionData.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/PlacedMap.h"
#include "game/core/GameManager.h"
#include "game/core/Message.h"

namespace tarnwick {
namespace {

constexpr float FORWARD_FOG_SPEED = 10;
constexpr float BACK_FOG_SPEED = 5;
constexpr float FOG_HALF_LENGTH = 10.35f;
// It floats above all that stands on a map, and so far back that the camera sees it in place.
constexpr float FOG_POS_Y = 10;
constexpr float FOG_OFFSET_Z = 7;

BattleModel& battle() { return *BattleModel::inst(); }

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
    const bool resumesPastDoor = isForwardFog && battle().enterNotCompleteBattle &&
                                 battle().battleType == BattleType::EXPEDITION2_BATTLE;
    // The door may have opened already, in the frame in which the fog was made.
    _fogMapIndex = std::max(_fogMapIndex, battle().currMapIndex + (resumesPastDoor ? 1 : 0));
    SetTargetPosZ();
    object().SetPosition({0, FOG_POS_Y, _targetPosZ});
    object().SetLocalEulerAngles({90, isForwardFog ? 0 : 180, 0});
    UpdateFogColor();
}

void FogBehaviour::SetTargetPosZ() {
    const PlacedMap map = PlacedMap::OfStrip(_fogMapIndex);
    const float seenAt =
        isForwardFog ? map.farEdge() + FOG_HALF_LENGTH : map.nearEdge() - FOG_HALF_LENGTH;
    _targetPosZ = seenAt - FOG_OFFSET_Z;
}

void FogBehaviour::UpdateFogColor() {
    const BattleMapSectionData& look =
        GameManager::inst()->dicBattleMapSectionData.At(battle().battleMapDataSectionId);
    object().Get<Renderer>()->material.color =
        Color::Parse(look.fogColor).WithAlpha(battle().gmHideFog ? 0 : 1);
}

// It glides forwards, and jumps back.
void FogBehaviour::OnUpdate() {
    const float step = (isForwardFog ? FORWARD_FOG_SPEED : BACK_FOG_SPEED) * Time::Delta();
    object().Translate(Math::FORWARD * std::min(_targetPosZ - object().position().z, step));
}

void FogBehaviour::OnOpenMapDoor() {
    const int next = battle().currMapIndex + 1;
    if (!isForwardFog || next <= _fogMapIndex || !battle().lstBattleMapData.HasIndex(next)) return;
    _fogMapIndex = next;
    SetTargetPosZ();
}

void FogBehaviour::OnEnterMap() {
    if (isForwardFog || battle().currMapSurpriseType != SurprisePlayType::NONE) return;
    _fogMapIndex = std::max(_fogMapIndex, battle().currMapIndex);
    SetTargetPosZ();
}

}  // namespace tarnwick
