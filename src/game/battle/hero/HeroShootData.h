#pragma once

#include <string>

#include "engine/data/JsonFields.h"

namespace tarnwick {

enum class HeroFindTargetType { NONE, NEAR_TO_FAR, SPECIFIED };

enum class HeroBulletCreateRangeType {
    FIRE_POS,
    SELF_POS,
    TARGET_POS,
    SELF_FORWARD_BACK_LINE,
    MAP_FORWARD_BACK_LINE,
    SELF_CIRCLE,
    SELF_TO_TARGET_EXTENSION,
    SELF_POS_Z_MAP_CENTER_X,
};

// A row of "Data/HeroShootData": a volley of skill bullets.
struct HeroShootData {
    int shootId = 0;

    HeroFindTargetType findTargetType{};
    // -1 for one slot per enemy found.
    int findTargetCount = 0;
    float findTargetInterval = 0;
    bool faceTarget = false;
    // Fires every slot even when there is no enemy.
    bool forceFindTargetToCount = false;

    int bulletId = 0;
    HeroBulletCreateRangeType bulletCreateRangeType{};
    // For each target slot.
    int bulletCount = 0;
    float bulletCreateRange = 0;
    // The first bullet's angle or sideways offset, and the bounds of the step to the next.
    float bulletCreateInitIntervalParam = 0;
    float bulletCreateIntervalParam = 0;
    float bulletCreateIntervalParam2 = 0;
    float bulletPosY = 0;
    // The bounds of a random turn to either side.
    float bulletRotateYOffset = 0;
    float bulletRotateYOffset2 = 0;
    float bulletCreateInterval = 0;

    float shootCompleteWaitTime = 0;
    std::string shootAudioPath;
    // 0 ends the chain.
    int nextShootId = 0;
    // 1: the hero leaps to each bullet and returns afterwards.
    int moveToBulletPos = 0;

    JSON_FIELDS(shootId, findTargetType, findTargetCount, findTargetInterval, faceTarget,
                forceFindTargetToCount, bulletId, bulletCreateRangeType, bulletCount,
                bulletCreateRange, bulletCreateInitIntervalParam, bulletCreateIntervalParam,
                bulletCreateIntervalParam2, bulletPosY, bulletRotateYOffset, bulletRotateYOffset2,
                bulletCreateInterval, shootCompleteWaitTime, shootAudioPath, nextShootId,
                moveToBulletPos)
};

}  // namespace tarnwick
