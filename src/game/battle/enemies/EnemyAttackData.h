#pragma once

#include <string>

#include "engine/data/JsonFields.h"

namespace tarnwick {

enum class EnemyAttackType { CHARGE = 1, SHOOT, SUICIDE, SUMMON_ENEMY };

// A row of "Data/EnemyAttackData": the timing of one attack.
struct EnemyAttackData {
    int attackId = 0;
    // The N of the trigger "AttackN"; -1 for none.
    int attackAniamtorIndex = 0;
    bool playAttackAnimatorEachAttack = false;
    // Normal attacks share the enemy's cool-down; the others have their own.
    bool isNormalAttack = false;
    int consecutiveAtkCountMax = 0;
    float consecutiveAtkInterval = 0;
    float attackInitCd = 0;
    float attackCd = 0;
    float attackReadyTime = 0;
    bool updateTargetPosOnceWhenReady = false;
    bool faceTargetWhenUpdateTargetPos = false;
    // The wind-up, in animation frames of 1/30 second.
    int attackWaitTime = 0;
    float attackCompleteWaitTime = 0;
    float attackAnimatorSpeed = 0;
    EnemyAttackType attackType{};
    // The charge, shoot or summon row.
    int linkId = 0;
    std::string attackReadyAudioName;
    float attackReadyAudioDelayTime = 0;

    JSON_FIELDS(attackId, attackAniamtorIndex, playAttackAnimatorEachAttack, isNormalAttack,
                consecutiveAtkCountMax, consecutiveAtkInterval, attackInitCd, attackCd,
                attackReadyTime, updateTargetPosOnceWhenReady, faceTargetWhenUpdateTargetPos,
                attackWaitTime, attackCompleteWaitTime, attackAnimatorSpeed, attackType, linkId,
                attackReadyAudioName, attackReadyAudioDelayTime)
};

}  // namespace tarnwick
