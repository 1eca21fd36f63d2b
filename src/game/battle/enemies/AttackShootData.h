#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/data/JsonFields.h"

namespace tarnwick {

enum class BulletCreateRangeType {
    FIRE_POS = 1,
    SELF_SQUARE,
    SELF_CIRCLE,
    TARGET_SQUARE,
    TARGET_CIRCLE,
    MAP_FORWATD_OR_BACK_LINE,
    SELF_FORWARD_BACK_LINE,
    SELF_LEFT_RIGHT_LINE,
    TARGET_FORWARD_BACK_LINE,
    TARGET_LEFT_RIGHT_LINE,
    MAP_FORWARD_BACK_LINE,
    MAP_LEFT_RIGHT_LINE,
    SELF_CENTER_MAP_FORWARD_BACK_LINE,
    SELF_CENTER_MAP_LEFT_RIGHT_LINE,
    TARGET_CENTER_MAP_FORWARD_BACK_LINE,
    TARGET_CENTER_MAP_LEFT_RIGHT_LINE,
    FULL_SCREEN,
    FIRE_POS_2,
};

// A row of "Data/AttackShootData": one pattern of enemy bullets.
struct AttackShootData {
    int shootId = 0;
    int bulletId = 0;
    BulletCreateRangeType bulletCreateRangeType{};
    // The bounds of each bullet's distance.
    float bulletCreateRange1 = 0;
    float bulletCreateRange2 = 0;
    int bulletCreateCount = 0;
    float firstBulletCreateDelay = 0;
    float bulletCreateInterval = 0;
    // Equal: the angle or offset that a fan starts at. Different: the bounds of a scatter.
    float bulletCreateInitIntervalParam1 = 0;
    float bulletCreateInitIntervalParam2 = 0;
    // A fan's step, and its jitter.
    float bulletCreateIntervalParam1 = 0;
    float bulletCreateIntervalParam2 = 0;
    float bulletCreateYPos = 0;
    // Gaps left in the pattern at random.
    int dontCreateBulletCount = 0;
    List<int> lstFirePosIndex;
    std::string shootAudioName;
    int attackAlarmId = 0;

    JSON_FIELDS(shootId, bulletId, bulletCreateRangeType, bulletCreateRange1, bulletCreateRange2,
                bulletCreateCount, firstBulletCreateDelay, bulletCreateInterval,
                bulletCreateInitIntervalParam1, bulletCreateInitIntervalParam2,
                bulletCreateIntervalParam1, bulletCreateIntervalParam2, bulletCreateYPos,
                dontCreateBulletCount, lstFirePosIndex, shootAudioName, attackAlarmId)
};

}  // namespace tarnwick
