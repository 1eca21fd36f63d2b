#pragma once

#include "engine/scene/Behaviour.h"
#include "game/battle/runtime/BattleTypes.h"

namespace tarnwick {

class BattleAssets;
class BattleManager;
class BattleModel;
struct BattleMapData;

// Runs one surprise room, beside the strip at x = 20, from the moment the hero is sent in until
// the room is torn down. The battle manager keeps it as a component of its own object.
class SurprisePlayManagerBase : public Behaviour {
public:
    virtual void EnterSurprisePlay();
    virtual void LeaveSurprisePlay() {}

protected:
    void OnWake() override;

    // The floor, on the room's line.
    Ref<SceneObject> PlaceFloor(const std::string& textureId, int sizeIndex, float centerZ,
                                int mapIndex);
    // Every obstacle of the map's file, with the map's centre at that z; characters too unless
    // `withoutCharacters`.
    List<Ref<SceneObject>> PlaceFileObstacles(const BattleMapData& map, float centerZ, int mapIndex,
                                              bool withoutCharacters);
    Ref<SceneObject> PlaceObstacle(const std::string& path, Vec3 position, float yaw, int mapIndex);
    // The forward and the backward fog of the room.
    List<Ref<SceneObject>> CreateFogs();
    // Whatever of the lists is still in the scene goes back to its pool, and the lists are emptied.
    static void RemoveFloors(List<Ref<SceneObject>>& floors);
    static void RemoveObstacles(List<Ref<SceneObject>>& obstacles);
    static void RemoveFogs(List<Ref<SceneObject>>& fogs);

    BattleModel* modelBattle = nullptr;
    BattleAssets* battleAssets = nullptr;
    Ref<BattleManager> battleManager;
};

}  // namespace tarnwick
