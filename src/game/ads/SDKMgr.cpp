#include "game/ads/SDKMgr.h"

namespace tarnwick {

void SDKMgr::BeginBattle() {
    // A battle that never reports its finish counts as lost.
    Cause = BattleFinishType::FAILED;
    TotalSkillAttackTimes = TotalSkillAttackDamages = TotalKilledTimes = killedEnemies = 0;
}

void SDKMgr::BeginMap(int mapIndex, std::string mapName) {
    SkillAttackTimes = ReduceHp = RollCountCurStage = killedTimes = 0;
    MonsterAttackTimes = MonsterRangeAttackTimes = ObstacleAttackTimes = 0;
    Progress = mapIndex + 1;
    RealMapIndex = std::move(mapName);
}

}  // namespace tarnwick
