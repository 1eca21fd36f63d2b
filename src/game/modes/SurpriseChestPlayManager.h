#pragma once

#include "engine/core/List.h"
#include "game/items/DropInfo.h"
#include "game/modes/SurprisePlayManagerBase.h"

namespace tarnwick {

// The chest room: one rest map with three chests. The first chest is free; a player past the
// second section may open one more for a video. Then the way out opens.
class SurpriseChestPlayManager : public SurprisePlayManagerBase {
public:
    static constexpr int CHEST_COUNT = 3;
    // Where the chests stand, and where the chest window keeps its hot spots.
    static Vec3 ChestPosition(int index);

    void EnterSurprisePlay() override;
    void LeaveSurprisePlay() override;

    bool openedWatchAd = false;

protected:
    void OnDestroy() override;

private:
    void CreateLeaveTransfer();
    void CreateDropItems(const DropList& drops, Vec3 dropPos);
    Routine SelectChestHandle(int index);
    void OnSurpriseChestSelect(int index);
    void OnCloseSurpriseChestWatchAd(bool accepted);
    void StopListening();
    int DropTableId() const;
    bool MayOpenSecondChest() const;
    void RemoveChests();
    // The chests are gone; the arrow shows the way out, which opens.
    void EndChestPhase();

    List<Ref<SceneObject>> lstMap;
    List<Ref<SceneObject>> lstMapAirWall;
    List<Ref<SceneObject>> lstObstacle;
    List<Ref<SceneObject>> lstFog;
    Ref<SceneObject> battleGuideArrow;
    List<Ref<SceneObject>> lstChest;
};

}  // namespace tarnwick
