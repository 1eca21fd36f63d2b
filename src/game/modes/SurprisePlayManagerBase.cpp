/*
 * Gives the surprise rooms their shared means of placing and removing floors, obstacles and fogs.
 * A room calls the placing helpers while it is entered and keeps the returned references in lists
 * of its own; when the hero leaves, it hands those lists to the matching Remove helpers. OnWake
 * must have run before any placing, since it fetches the battle objects that the helpers use.
 */
#include "game/modes/SurprisePlayManagerBase.h"

#include "engine/core/Format.h"
#include "engine/draw/Template.h"
#include "game/battle/enemies/ObstacleBehaviourBase.h"
#include "game/battle/runtime/BattleAssets.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleMapBehaviour.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/BattlePaths.h"
#include "game/battle/runtime/PlacedMap.h"
#include "game/modes/SurpriseMapFogBehaviour.h"

namespace tarnwick {

void SurprisePlayManagerBase::OnWake() {
    modelBattle = BattleModel::inst();
    battleAssets = BattleAssets::inst();
    battleManager = BattleManager::inst();
}

void SurprisePlayManagerBase::EnterSurprisePlay() { modelBattle->currSurpriseMapIndex = 0; }

Ref<SceneObject> SurprisePlayManagerBase::PlaceFloor(const std::string& textureId, int sizeIndex,
                                                     float centerZ, int mapIndex) {
    const std::string path = Format(BattleDefine::BATTLE_MAP_PATH, textureId, sizeIndex);
    return battleManager->PlaceFloor(path, {BattleDefine::SURPRISE_PLAY_MAP_POS_X, 0, centerZ},
                                     mapIndex);
}

List<Ref<SceneObject>> SurprisePlayManagerBase::PlaceFileObstacles(const BattleMapData& map,
                                                                   float centerZ, int mapIndex,
                                                                   bool withoutCharacters) {
    // Turns the grid column and line of each entry into a world position around the map's centre.
    const PlacedMap placed{&map, {BattleDefine::SURPRISE_PLAY_MAP_POS_X, 0, centerZ}};
    List<Ref<SceneObject>> placedObjects;
    for (const BattleMapObstacleData& entry : map.lstObstacleData) {
        const std::string path =
            Format(BattleDefine::OBSTACLE_PREFAB_PATH, entry.group, entry.name);
        const Template* prefab = Template::Load(path);
        // The tag is read from the template, so an unwanted character is passed over before
        // anything is placed. A template that did not load is not taken for a character and goes
        // on to PlaceObstacle.
        if (withoutCharacters && prefab && prefab->prototype().tag == "Npc") continue;
        const Vec3 at = placed.CellCenter(entry.gridColumn, entry.gridLine);
        // Only what was really placed enters the list, so it can be shorter than the map's file
        // and its indices need not match the entries.
        if (const auto object = PlaceObstacle(path, at, entry.angelY, mapIndex)) {
            placedObjects.Add(object);
        }
    }
    return placedObjects;
}

Ref<SceneObject> SurprisePlayManagerBase::PlaceObstacle(const std::string& path, Vec3 position,
                                                        float yaw, int mapIndex) {
    return battleManager->PlaceObstacle(path, position, yaw, mapIndex, true);
}

List<Ref<SceneObject>> SurprisePlayManagerBase::CreateFogs() {
    List<Ref<SceneObject>> fogs;
    for (const bool forward : {true, false}) {
        const auto fog = battleAssets->GetGameObjectFromPool(BattleDefine::BATTLE_MAP_FOG_PATH);
        // A fog that the pool cannot supply is left out, so a place in the list does not tell
        // forward from backward; isForwardFog does.
        if (!fog) continue;
        fog->Add<SurpriseMapFogBehaviour>()->isForwardFog = forward;
        fogs.Add(fog);
    }
    return fogs;
}

void SurprisePlayManagerBase::RemoveFloors(List<Ref<SceneObject>>& floors) {
    for (const auto& floor : floors) {
        // A floor that is already gone leaves an empty reference, which is skipped.
        if (floor) floor->Get<BattleMapBehaviour>()->RemoveSelf();
    }
    floors.clear();
}

void SurprisePlayManagerBase::RemoveObstacles(List<Ref<SceneObject>>& obstacles) {
    for (const auto& obstacle : obstacles) {
        // A pooled object that has gone back already belongs to someone else now.
        if (obstacle && obstacle->activeSelf())
            obstacle->Get<ObstacleBehaviourBase>()->RemoveSelf();
    }
    obstacles.clear();
}

void SurprisePlayManagerBase::RemoveFogs(List<Ref<SceneObject>>& fogs) {
    for (const auto& fog : fogs) {
        if (!fog) continue;
        // The component goes before the fog returns to the pool. CreateFogs adds a new one each
        // time, so a fog that kept its old one would carry two, both moving it and listening for
        // messages.
        fog->Get<SurpriseMapFogBehaviour>()->DestroyComponent();
        BattleAssets::inst()->PushGameObjectToPool(BattleDefine::BATTLE_MAP_FOG_PATH, fog);
    }
    fogs.clear();
}

}  // namespace tarnwick
