#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/data/JsonFields.h"
#include "game/battle/runtime/ElementType.h"
#include "game/battle/runtime/KnockBackParam.h"

namespace tarnwick {

enum class HeroBulletType {
    NORMAL_BULLET = 1,
    PASSIVE_SKILL_BULLET,
    SUPER_SKILL_BULLET,
    PET_PASSIVE_SKILL_BULLET,
};

// Passive bullets use the values below 1000, super-skill bullets the rest.
enum class PassiveBulletMoveType {
    MOVE_TOWARDS_TARGET,
    SHOW_ON_TARGET_POSITION,
    MOVE_TOWARDS_TARGET_POSITION,
    AROUND_CREATER,
    NONE = 1000,
    NORMAL,
    FOLLOW_CREATER,
    FOLLOW_TARGET,
    PARABOLIC,
};

// A row of "Data/HeroBulletData": a bullet of a hero's or pet's skill. Times count from its
// creation.
struct HeroBulletData {
    int id = 0;
    HeroBulletType bulletType{};

    // Units a second; degrees a second for an orbit.
    float moveSpeed = 0;
    float moveSpeed2 = 0;
    float moveSpeedChangeInterval = 0;
    float startMoveTime = 0;
    PassiveBulletMoveType moveType{};
    float rotateSpeedY = 0;
    float startRotateTime = 0;
    // Negative keeps the template's scale.
    float bulletScale = 0;

    float damageRatio = 0;
    // With both at 0 it does damage all its life.
    float damageAffectStartTime = 0;
    float damageAffectEndTime = 0;
    float damageInterval = 0;
    ElementType elementAttributeType{};
    List<int> hitBuffIds;
    List<int> hitBossBuffIds;
    int hitShootId = 0;
    int removeSelfShootId = 0;
    // Pulls struck enemies towards its centre.
    float adsorbSpeed = 0;
    float hitEnemyRestoreHpRatio = 0;
    float hitBossRestoreHpRatio = 0;

    // Above 0 it hits only its target.
    float lockTarget = 0;
    float traceRotateSpeedMax = 0;
    float startTraceTime = 0;
    bool autoFindTraceTarget = false;
    // 0 is unlimited for a passive bullet, and ends a super-skill bullet at once.
    float activeTimeMax = 0;
    // Above 0 its first damaging hit removes it.
    int damageRemove = 0;
    KnockBackParam knockback{};
    float knockbackValue = 0;
    // How often it jumps on to another enemy.
    int catapult = 0;
    float catapultRange = 0;
    bool canDestroyEnemyBullet = false;
    bool throughWall = false;
    float wallBounceCorrection = 0;

    std::string resourceName;
    std::string explosionName;
    List<std::string> lstSoundName;
    std::string explosionSoundName;
    int followCreater = 0;
    // Above 0, the most that one hero may have alive.
    int countMax = 0;

    JSON_FIELDS(id, bulletType, moveSpeed, moveSpeed2, moveSpeedChangeInterval, startMoveTime,
                moveType, rotateSpeedY, startRotateTime, bulletScale, damageRatio,
                damageAffectStartTime, damageAffectEndTime, damageInterval, elementAttributeType,
                hitBuffIds, hitBossBuffIds, hitShootId, removeSelfShootId, adsorbSpeed,
                hitEnemyRestoreHpRatio, hitBossRestoreHpRatio, lockTarget, traceRotateSpeedMax,
                startTraceTime, autoFindTraceTarget, activeTimeMax, damageRemove, knockback,
                knockbackValue, catapult, catapultRange, canDestroyEnemyBullet, throughWall,
                wallBounceCorrection, resourceName, explosionName, lstSoundName, explosionSoundName,
                followCreater, countMax)
};

}  // namespace tarnwick
