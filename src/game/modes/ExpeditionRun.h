#pragma once

#include "engine/core/Map.h"
#include "game/battle/hero/SelectSkillInfo.h"
#include "game/battle/runtime/BattleEnemyInfo.h"
#include "game/modes/ExpeditionSkillPools.h"

// The saved records of the expedition.
namespace tarnwick {

struct ExpeditionHeroInfo {
    static Shared<ExpeditionHeroInfo> GetDefaultInfo(std::string heroId) {
        return MakeShared<ExpeditionHeroInfo>(ExpeditionHeroInfo{std::move(heroId), true, 1});
    }

    std::string heroId;
    bool isAlive = false;
    float hpRatio = 0;
    JSON_FIELDS(heroId, isAlive, hpRatio)
};

// The snapshot of a battle that was lost or left, from which the next attempt goes on.
struct ExpeditionBattleProgress {
    int currMapIndex = 0;
    float currMapBattleTime = 0;
    int waitSelectSkillTimes = 0;
    Map<int, int> dicSkillEffectTriggeredTimes;
    float heroPosX = 0;
    float heroPosZ = 0;
    int currEnemyWaveIndex = 0;
    float currEnemyWaveTime = 0;
    List<BattleEnemyInfo> lstBattleEnemyInfo;
    List<float> lstEnemyOutputCoefficient;
    int canDropCoin = 0;
    List<DropList> lstWaveDropInfo;
    JSON_FIELDS(currMapIndex, currMapBattleTime, waitSelectSkillTimes, dicSkillEffectTriggeredTimes,
                heroPosX, heroPosZ, currEnemyWaveIndex, currEnemyWaveTime, lstBattleEnemyInfo,
                lstEnemyOutputCoefficient, canDropCoin, lstWaveDropInfo)
};

// How far the player has come. Its times are the seconds of battle time used.
struct ExpeditionRecord {
    int passedFloor = 0;
    int passedBestFloor = 0;
    float lastPassedFloorUsedBattleTime = 0;
    float lastPassedFinalBossFloorUsedBattleTime = 0;
    JSON_FIELDS(passedFloor, passedBestFloor, lastPassedFloorUsedBattleTime,
                lastPassedFinalBossFloorUsedBattleTime)
};

// What lasts for one stage of four floors.
struct ExpeditionRun : ExpeditionSkillPools {
    static constexpr int NO_GRID = -1;

    bool openedExpeditionWindow = false;
    int currFloorIndex = 0;
    // The column taken on each line so far, from the entry grid on.
    List<int> lstSelectGridIndex;
    // Chosen on the next line, and not yet reached.
    int nextGridColumnIndex = NO_GRID;
    bool getedCurrFloorPassReward = false;
    // In seconds.
    float usedExpeditionBattleTime = 0;
    float hasExpeditionBattleTime = 0;
    Map<std::string, Shared<ExpeditionHeroInfo>> dicHeroInfo;
    // The living heroes of the team; the first fights.
    List<std::string> lstHeroOrder;
    List<std::string> lstLastSetHeroOrder;
    // The shares of maximum hit points sold to devils.
    List<float> lstReduceHpRatio;
    List<Shared<SelectSkillInfo>> lstSelectedSkill;
    int currLv = 0;
    int currExperience = 0;
    float currEnergyRatio = 0;
    int leftReviveTimes = 0;
    int leftFreeReviveTimes = 0;
    bool passedBattleGrid = false;

    template <class V>
    void Fields(V& visit) {
        JSON_VISIT(openedExpeditionWindow, currFloorIndex, lstSelectGridIndex, nextGridColumnIndex,
                   getedCurrFloorPassReward, usedExpeditionBattleTime, hasExpeditionBattleTime,
                   dicHeroInfo, lstHeroOrder, lstLastSetHeroOrder, lstReduceHpRatio);
        ExpeditionSkillPools::Fields(visit);
        JSON_VISIT(lstSelectedSkill, currLv, currExperience, currEnergyRatio, leftReviveTimes,
                   leftFreeReviveTimes, passedBattleGrid);
    }
};

}  // namespace tarnwick
