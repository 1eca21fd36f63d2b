#pragma once

#include "game/items/DropInfo.h"

namespace tarnwick {

// One enemy in the snapshot of an unfinished expedition battle.
struct BattleEnemyInfo {
    int enemyId = 0;
    int enemyColorIndex = 0;
    float enemyPosX = 0;
    float enemyPosZ = 0;
    float enemyHpRatio = 0;
    DropList lstDropItems;
    float dropCoin = 0;
    float dropEnergy = 0;
    // Seconds until an enemy that is still queued appears.
    float createDelay = 0;
    JSON_FIELDS(enemyId, enemyColorIndex, enemyPosX, enemyPosZ, enemyHpRatio, lstDropItems,
                dropCoin, dropEnergy, createDelay)
};

}  // namespace tarnwick
