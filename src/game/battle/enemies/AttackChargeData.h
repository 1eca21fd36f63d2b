#pragma once

#include <string>

#include "engine/data/JsonFields.h"

namespace tarnwick {

enum class AttackChargeSpeedType { FIXED_SPEED = 1, FIXED_TIME, FIXED_SPEED_AND_TIME };

enum class AttackChargeDirectionType {
    FORWARD_ATTACK_TARGET,
    RANDOM,
    WORLD_FORWARD,
    WORLD_BACKWARD,
    WORLD_LEFT,
    WORLD_RIGHT,
    RANDOM_FOUR_DIRECTION,
};

enum class AttackChargeType { NORMAL, JUMP, BURROW };

// A row of "Data/AttackChargeData": a run, a jump or a burrow.
struct AttackChargeData {
    int chargeId = 0;
    AttackChargeSpeedType chargeSpeedType{};
    float chargeSpeed = 0;
    float chargeTime = 0;
    AttackChargeDirectionType chargeDirectionType{};
    // The bounds of the distance of a charge that does not aim at the hero.
    float chargeDistance1 = 0;
    float chargeDistance2 = 0;
    AttackChargeType chargeType{};
    bool playMoveAnimatorWhenMoveStart = false;
    bool updateTargetPosWhenCharging = false;
    std::string chargeAudioName;
    int attackAlarmId = 0;

    JSON_FIELDS(chargeId, chargeSpeedType, chargeSpeed, chargeTime, chargeDirectionType,
                chargeDistance1, chargeDistance2, chargeType, playMoveAnimatorWhenMoveStart,
                updateTargetPosWhenCharging, chargeAudioName, attackAlarmId)
};

}  // namespace tarnwick
