#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/data/JsonFields.h"
#include "game/battle/enemies/EnemyType.h"
#include "game/battle/hero/AttributeType.h"
#include "game/battle/runtime/NpcType.h"
#include "game/modes/ExpeditionGridType.h"

// The table rows of both expeditions.
namespace tarnwick {

// How hard one expedition battle is, and what it drops.
struct ExpeditionBattleData {
    int GetEnemyDamage(EnemyType enemyType) const {
        switch (enemyType) {
            case EnemyType::NORMAL:
            case EnemyType::TRAP: return enemyDamage;
            case EnemyType::ELITE: return eliteEnemyDamage;
            case EnemyType::BOSS: return bossDamage;
        }
        return 0;
    }

    int floor = 0;
    // Multiplies the enemies' hit points.
    float hpRatio = 0;
    int enemyDamage = 0;
    int eliteEnemyDamage = 0;
    int bossDamage = 0;
    int enemyWave = 0;
    float enemyWaveInterval = 0;
    // The seconds to survive, where that is the task.
    float limitTime = 0;
    int dropId = 0;
    JSON_FIELDS(floor, hpRatio, enemyDamage, eliteEnemyDamage, bossDamage, enemyWave,
                enemyWaveInterval, limitTime, dropId)
};

// One grid of the tower.
struct ExpeditionData : ExpeditionBattleData {
    int gridNumber = 0;
    int gridLine = 0;

    template <class V>
    void Fields(V& visit) {
        ExpeditionBattleData::Fields(visit);
        JSON_VISIT(gridNumber, gridLine);
    }
};

// One grid of a floor's layout. The layouts repeat up the tower.
struct ExpeditionMapData {
    int floor = 0;
    int gridNumber = 0;
    int gridLine = 0;
    ExpeditionGridType gridType{};
    int dropEnergy = 0;
    // Seconds of battle time won.
    int passRewardTime = 0;
    JSON_FIELDS(floor, gridNumber, gridLine, gridType, dropEnergy, passRewardTime)
};

// The map sets from which a floor's grids of one type draw.
struct ExpeditionMapSectionData {
    int floor = 0;
    ExpeditionGridType gridType{};
    List<std::string> lstBattleMapSectionId;
    JSON_FIELDS(floor, gridType, lstBattleMapSectionId)
};

// A bonus in expedition battles for owning at least that many heroes.
struct ExpeditionHeroCountAttributeData {
    int heroCount = 0;
    AttributeType attributeType{};
    float attributeValue = 0;
    JSON_FIELDS(heroCount, attributeType, attributeValue)
};

enum class ExpeditionRewardGroup { RANK_REWARD = 1, PROGRESS_REWARD = 2 };

struct ExpeditionRewardData {
    ExpeditionRewardGroup rewardGroup{};
    // The best rank that it is for, or the floor to pass.
    int stage = 0;
    int dropId = 0;
    JSON_FIELDS(rewardGroup, stage, dropId)
};

// One floor of the second expedition.
struct Expedition2MapData : ExpeditionBattleData {
    ExpeditionGridType mapType{};
    List<std::string> lstBattleMapSectionId;
    int dropEnergy = 0;
    NpcType npcType{};
    float npcProbability = 0;

    template <class V>
    void Fields(V& visit) {
        ExpeditionBattleData::Fields(visit);
        JSON_VISIT(mapType, lstBattleMapSectionId, dropEnergy, npcType, npcProbability);
    }
};

struct Expedition2SeasonRewardData {
    int bestFloor = 0;
    int dropId = 0;
    JSON_FIELDS(bestFloor, dropId)
};

}  // namespace tarnwick
