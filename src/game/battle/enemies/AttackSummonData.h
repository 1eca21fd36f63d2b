#pragma once

#include "engine/data/JsonFields.h"

namespace tarnwick {

enum class AttackSummonRangeType {
    RANDOM_RANGE = 1,
    AROUND_SELF_RANGE,
    AROUND_MAP_CENTER_RANGE,
    MAP_FORWARD_CORNER,
};

// A row of "Data/AttackSummonData": whom an enemy calls, and where.
struct AttackSummonData {
    int summonId = 0;
    int summonEnemyId = 0;
    // Counted from 1.
    int summonEnemyColor = 0;
    // Enemies at each point, and the number of points.
    int summonTimes = 0;
    int summonEnemyCount = 0;
    float summonInterval = 0;
    AttackSummonRangeType summonRangeType{};
    float summonRange = 0;
    // The marker laid on each point; below 1 for none.
    int summonPositionBulletId = 0;

    JSON_FIELDS(summonId, summonEnemyId, summonEnemyColor, summonTimes, summonEnemyCount,
                summonInterval, summonRangeType, summonRange, summonPositionBulletId)
};

}  // namespace tarnwick
