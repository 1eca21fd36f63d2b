#pragma once

#include <string>

#include "engine/data/JsonFields.h"

namespace tarnwick {

enum class BulletMoveType { NONE, NORMAL, PARABOLIC, CIRCLE, LIFT };

enum class BulletTargetType {
    NONE,
    CREATER,
    ATTACK_TARGET,
    ATTACK_TARGET_NO_CHANGE_DIRECTION,
    SELF_FORWARD,
};

enum class BulletDirectionType {
    NONE,
    THE_SAME_AS_CREATER,
    FACE_CREATER,
    FACE_ATTACK_TARGET,
    BACK_CREATER,
    BACK_ATTACK_TARGET,
    FACE_WORLD_FORWARD,
    FACE_GROUND,
};

enum class ValueChangeLoopType { ONCE, LOOP_VALUE };

enum class BulletEffectType { NONE, SHOOT, CREATE_ENEMY };

// A row of "Data/BulletData": a bullet of an enemy or a trap. Speeds and scales go from value 1 to
// value 2 in their interval, once or back and forth.
struct BulletData {
    int bulletId = 0;
    BulletMoveType moveType{};
    BulletTargetType targetType{};
    // How far ahead SELF_FORWARD aims.
    float targetParam = 0;
    float targetRandomRange = 0;
    BulletDirectionType directionType{};
    float directionOffset = 0;

    // Units a second; degrees a second for CIRCLE.
    float forwardVelocity1 = 0;
    float forwardVelocity2 = 0;
    float forwardVelocityChangeInterval = 0;
    ValueChangeLoopType forwardVelocityChangeLoopType{};
    float sideVelocity1 = 0;
    float sideVelocity2 = 0;
    float sideVelocityChangeInterval = 0;
    ValueChangeLoopType sideVelocityChangeLoopType{};
    // Homing turns at the first rate until that age, and at the second from then on.
    float traceRotateSpeed1 = 0;
    float traceTime1 = 0;
    float traceRotateSpeed2 = 0;

    float scaleX1 = 0;
    float scaleX2 = 0;
    float scaleXChangeInterval = 0;
    ValueChangeLoopType scaleXChangeLoopType{};
    float scaleY1 = 0;
    float scaleY2 = 0;
    float scaleYChangeInterval = 0;
    ValueChangeLoopType scaleYChangeLoopType{};
    float scaleZ1 = 0;
    float scaleZ2 = 0;
    float scaleZChangeInterval = 0;
    ValueChangeLoopType scaleZChangeLoopType{};
    float rotateSpeedX = 0;
    float rotateSpeedY = 0;
    float rotateSpeedZ = 0;
    float startMoveTime = 0;

    // Turns back to its creator, once, at the wall that would end it.
    bool canBack = false;
    bool throughWall = false;
    int wallBounceCount = 0;
    bool throughPlayer = false;
    bool canDestroyPlayerBullet = false;
    bool canBeDestroyedByPlayerSkillBullet = false;
    bool followCreater = false;
    bool destroyWhenCreaterDestroy = false;
    float damageInterval = 0;
    // For these three, 0 does not mean "no limit".
    float colliderActiveTimeMax = 0;
    float activeTimeMax = 0;
    float moveDistanceMax = 0;

    std::string resourceName;
    std::string fireEffectName;
    std::string explosionEffectName;
    float explositonEffectScale = 0;

    // Fired again and again in flight. The value is a shoot id or an enemy id.
    BulletEffectType bulletEffectType{};
    int bulletEffectValue = 0;
    float bulletEffectTriggerInterval = 0;
    // -1 for no limit.
    int bulletEffectTriggerTimesMax = 0;
    BulletEffectType destroyEffectType{};
    int destroyEffectValue = 0;

    JSON_FIELDS(bulletId, moveType, targetType, targetParam, targetRandomRange, directionType,
                directionOffset, forwardVelocity1, forwardVelocity2, forwardVelocityChangeInterval,
                forwardVelocityChangeLoopType, sideVelocity1, sideVelocity2,
                sideVelocityChangeInterval, sideVelocityChangeLoopType, traceRotateSpeed1,
                traceTime1, traceRotateSpeed2, scaleX1, scaleX2, scaleXChangeInterval,
                scaleXChangeLoopType, scaleY1, scaleY2, scaleYChangeInterval, scaleYChangeLoopType,
                scaleZ1, scaleZ2, scaleZChangeInterval, scaleZChangeLoopType, rotateSpeedX,
                rotateSpeedY, rotateSpeedZ, startMoveTime, canBack, throughWall, wallBounceCount,
                throughPlayer, canDestroyPlayerBullet, canBeDestroyedByPlayerSkillBullet,
                followCreater, destroyWhenCreaterDestroy, damageInterval, colliderActiveTimeMax,
                activeTimeMax, moveDistanceMax, resourceName, fireEffectName, explosionEffectName,
                explositonEffectScale, bulletEffectType, bulletEffectValue,
                bulletEffectTriggerInterval, bulletEffectTriggerTimesMax, destroyEffectType,
                destroyEffectValue)
};

}  // namespace tarnwick
