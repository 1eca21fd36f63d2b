#pragma once

#include <string>

#include "engine/data/JsonFields.h"
#include "game/battle/enemies/EnemyType.h"
#include "game/battle/runtime/BattleObjectMoveWay.h"

namespace tarnwick {

enum class EnemyAtkRange { SHORT_RANGE = 1, LONG_RANGE = 2 };

enum class EnemyDieEffectType { NONE, CREATE_ENEMY };

// A row of "Data/EnemyData": one kind of enemy.
struct EnemyData {
    int id = 0;
    EnemyType enemyType{};
    // Before the battle's multipliers.
    int hp = 0;
    float moveSpeed = 0;
    float moveAnimatorSpeed = 0;
    EnemyAtkRange atkRangeType{};
    BattleObjectMoveWay moveWay{};
    // From 0 to 1.
    float knockbackResistance = 0;
    bool canHeadShot = false;
    // On survival maps it comes again after so many seconds.
    float createInterval = 0;
    std::string resourceName;
    std::string behaviorTreeName;

    float atkRange = 0;
    int attackId = 0;
    float attackCdInit = 0;
    float attackCd = 0;
    float alertRange = 0;
    float traceTimeMax = 0;
    float traceCd = 0;
    float patrolTimeMax = 0;
    float patrolCd = 0;
    // A phase begins at or below its share of hit points.
    float phase2HpRatio = 0;
    float phase3HpRatio = 0;
    float phase4HpRatio = 0;

    float enemyScale = 0;
    float enemyUIScale = 0;
    float headBarPosY = 0;
    float selectTagScale = 0;
    float eliteTagScale = 0;
    bool changeScaleWhenHit = false;
    float hitScaleXMax = 0;
    float hitScaleZMax = 0;
    float enemyDieDelayTime = 0;
    std::string hitAudioName;
    std::string hitEffect;
    // Takes its place in a wave that evolves.
    int evolveEnemyId = 0;
    bool bossDieAnimationSlow = false;
    float bossDieAnimationTime = 0;

    EnemyDieEffectType dieEffectType{};
    // What it splits into: the kind, its colour counted from 1, and how many.
    int dieEffectValue1 = 0;
    int dieEffectValue2 = 0;
    int dieEffectValue3 = 0;

    JSON_FIELDS(id, enemyType, hp, moveSpeed, moveAnimatorSpeed, atkRangeType, moveWay,
                knockbackResistance, canHeadShot, createInterval, resourceName, behaviorTreeName,
                atkRange, attackId, attackCdInit, attackCd, alertRange, traceTimeMax, traceCd,
                patrolTimeMax, patrolCd, phase2HpRatio, phase3HpRatio, phase4HpRatio, enemyScale,
                enemyUIScale, headBarPosY, selectTagScale, eliteTagScale, changeScaleWhenHit,
                hitScaleXMax, hitScaleZMax, enemyDieDelayTime, hitAudioName, hitEffect,
                evolveEnemyId, bossDieAnimationSlow, bossDieAnimationTime, dieEffectType,
                dieEffectValue1, dieEffectValue2, dieEffectValue3)
};

}  // namespace tarnwick
