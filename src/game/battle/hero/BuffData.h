#pragma once

#include <string>

#include "engine/data/JsonFields.h"

namespace tarnwick {

// What adding a buff does to a unit that holds it already.
enum class BuffStackType { None, Replace, StackTime, StackCount, ExistAll };

// How a buff ends, and what `buffRemoveValue` then is.
enum class BuffRemoveType {
    NONE,
    TIMEOUT,              // seconds
    ABOVE_HP_RATIP,       // the hero's share of hit points
    REACH_TRIGGER_TIMES,  // how often it acts
    MOVE_START,
};

// What a buff does, and what its values are, in order.
enum class BuffType {
    NONE = 0,
    // The attribute, and the amount for each stack.
    ADD_FIXED_ATTRIBUTE = 1,
    // The attribute, the amount at full hit points, and the amount at none.
    ADD_FOLLOW_HP_ATTRIBUTE = 2,
    INVINCIBLE = 3,
    // Used up by the bullet that it absorbs.
    IMMUNE_BULLET_DAMAGE = 4,
    // Nothing acts on it.
    IMMUNE_COLLIDE_DAMAGE = 5,
    IMMUNE_CONTROL = 6,
    // Red * 1000 + green, blue * 1000 + alpha, the light level, and the priority.
    CHANGE_MODEL_COLOR = 7,
    IMMUNE_FROZE = 8,
    IMMUNE_PARALYSIS = 9,
    // The extra damage for each stack, above 0 for the strengthened bullet, and the volleys.
    ADD_NORMAL_ATTACK_DAMAGE = 10,
    // A boss ignores these two when the first value is 0.
    FROZE = 1001,
    PARALYSIS = 1003,
    // The interval, the damage rate, the delay of the first tick, and the most ticks (0: no limit).
    DAMAGE_OVER_TIME = 1002,
};

// A row of "Data/BuffData".
struct BuffData {
    int buffId = 0;
    BuffStackType buffStackType{};
    // The longest span, or the highest count; 0 is no limit.
    float stackValue = 0;
    BuffType buffType{};
    float buffValue1 = 0;
    float buffValue2 = 0;
    float buffValue3 = 0;
    float buffValue4 = 0;
    float buffValue5 = 0;
    BuffRemoveType buffRemoveType{};
    float buffRemoveValue = 0;
    // The template shown on the unit, and the sound of each tick. Either may be empty.
    std::string buffEffectResourcePath;
    std::string buffSound;

    JSON_FIELDS(buffId, buffStackType, stackValue, buffType, buffValue1, buffValue2, buffValue3,
                buffValue4, buffValue5, buffRemoveType, buffRemoveValue, buffEffectResourcePath,
                buffSound)
};

}  // namespace tarnwick
