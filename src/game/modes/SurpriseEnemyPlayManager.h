#pragma once

#include "engine/core/List.h"
#include "game/modes/SurprisePlayManagerBase.h"

namespace tarnwick {

class Enemy20001CreateTransfer;
class Enemy20001LeaveTransfer;

// The thieves' room: an entry, a fight and an exit map. For 20 seconds thieves run across the
// middle map, and every coin that they drop is the player's; then the way on opens.
class SurpriseEnemyPlayManager : public SurprisePlayManagerBase {
public:
    static constexpr int FIGHT_MAP = 1;

    void EnterSurprisePlay() override;
    void LeaveSurprisePlay() override;

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void BuildMap(int index, const std::string& texture);
    void OnEnterMap();
    Routine WaitPassMap();

    List<Ref<SceneObject>> lstMap;
    List<Ref<SceneObject>> lstMapAirWall;
    List<Ref<SceneObject>> lstObstacle;
    Ref<Enemy20001CreateTransfer> enemy20001CreateTransfer;
    Ref<Enemy20001LeaveTransfer> enemy20001LeaveTransfer;
    List<Ref<SceneObject>> lstFog;
};

}  // namespace tarnwick
