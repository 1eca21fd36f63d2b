#include "game/modes/SurpriseMapFogBehaviour.h"

#include "engine/core/Time.h"
#include "engine/draw/Renderer.h"
#include "game/battle/runtime/BattleDefine.h"
#include "game/battle/runtime/BattleMapSectionData.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/core/GameManager.h"
#include "game/core/Message.h"

namespace tarnwick {
namespace {

constexpr float FORWARD_FOG_SPEED = 10;
constexpr float BACK_FOG_SPEED = 5;
constexpr float FOG_HALF_LENGTH = 10.35f;
constexpr float FOG_POS_Y = 10;
constexpr float FOG_OFFSET_Z = 7;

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
    SetTargetPosZ();
    object().SetPosition({BattleDefine::SURPRISE_PLAY_MAP_POS_X, FOG_POS_Y, _targetPosZ});
    object().SetLocalEulerAngles({90, isForwardFog ? 0.f : 180.f, 0});
    const std::string& mapSet = Room() == SurprisePlayType::SURPRISE_CHEST
                                    ? battle().surpriseChestMapBattleMapDataSectionId
                                    : battle().battleMapDataSectionId;
    const BattleMapSectionData& look = GameManager::inst()->dicBattleMapSectionData.At(mapSet);
    object().Get<Renderer>()->material.color = Color::Parse(look.fogColor);
}

void SurpriseMapFogBehaviour::SetTargetPosZ() {
    const float z = battle().dicSurpriseMapPosZ.At(Room())[_fogMapIndex];
    const float half =
        battle().dicSurpriseBattleMapData.At(Room())[_fogMapIndex]->size().length() / 2;
    const float seenAt = isForwardFog ? z + half + FOG_HALF_LENGTH : z - half - FOG_HALF_LENGTH;
    _targetPosZ = seenAt - FOG_OFFSET_Z;
}

// It glides forwards, and jumps back.
void SurpriseMapFogBehaviour::OnUpdate() {
    const float step = (isForwardFog ? FORWARD_FOG_SPEED : BACK_FOG_SPEED) * Time::Delta();
    object().Translate(Math::FORWARD * std::min(_targetPosZ - object().position().z, step));
}

void SurpriseMapFogBehaviour::OnOpenMapDoor() {
    const int current = battle().currSurpriseMapIndex;
    if (!isForwardFog || current < _fogMapIndex || current >= LastRoomMap()) return;
    _fogMapIndex = current + 1;
    SetTargetPosZ();
}

void SurpriseMapFogBehaviour::OnEnterMap() {
    if (isForwardFog || _fogMapIndex >= battle().currSurpriseMapIndex) return;
    _fogMapIndex = battle().currSurpriseMapIndex;
    SetTargetPosZ();
}

}  // namespace tarnwick
