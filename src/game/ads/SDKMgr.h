#pragma once

#include <string>

#include "game/battle/runtime/BattleTypes.h"
#include "game/core/Singleton.h"

namespace tarnwick {

// The counters that the battle code writes and the battle's analytics events read:
// `++SDKMgr::Instance()->RollCountCurStage`. They keep their values after a battle has ended.
class SDKMgr : public OrvelSingleton<SDKMgr> {
public:
    // When a battle of any kind starts.
    void BeginBattle();
    // When a section battle enters a map, the first included. `mapIndex` counts from 0.
    void BeginMap(int mapIndex, std::string mapName);

    // On the current map. Hits count only when they get through to the main hero.
    int SkillAttackTimes = 0;
    int ReduceHp = 0;
    int RollCountCurStage = 0;
    int MonsterAttackTimes = 0;
    int MonsterRangeAttackTimes = 0;
    int ObstacleAttackTimes = 0;
    int killedTimes = 0;  // the hero's deaths
    int Progress = 1;     // the map's place in its strip, from 1
    std::string RealMapIndex;

    // In the whole battle.
    int TotalSkillAttackTimes = 0;
    int TotalSkillAttackDamages = 0;
    int TotalKilledTimes = 0;
    int killedEnemies = 0;  // since the last map was passed
    BattleFinishType Cause = BattleFinishType::NONE;
};

}  // namespace tarnwick
