#pragma once

// The enumerations of the skill tables. Their values are part of the table format.
namespace tarnwick {

enum class SkillStackType {
    // Every take adds the effects again.
    STACK_NORMAL,
    // A take replaces the effects of the one before with those of the next stack level.
    STACK_MAX_EFFECT,
};

// Any other value never fires.
enum class SkillTriggerRandomType {
    RANDOM_PROBABILITY = 1,
    // Exactly once in every cycle of N tries.
    RANDOM_TIMES = 2,
};

enum class SkillTriggerType {
    // Once, when the skill is taken.
    NONE,
    BULLET_HIT_ENEMY,
    SKILL_BALL_HIT_ENEMY,
    KILL_ENEMY,
    INTERVAL,
    WILL_DIE,
    BELOW_HP_RATIO,
    USE_SUPER_SKILL,
    GET_DAMAGE,
    GET_COLLIDE_DAMAGE,
    ROLL_START,
    ROLL_END,
    SHOOT_START,
    MOVING,
    FIRST_HIT_ENEMY,
    PER_WAVE_SPECIFY_HIT,
    SURROUND_LASER_HIT_ENEMY,
    BULLET_LAST_HIT_ENEMY,
    DODGE,
    GET_BULLET_DAMAGE,
    CRIT_DAMAGE_TO_ENEMY,
};

// Nothing acts on SKILL_BALL and TARGET_ENEMY_RANGE_ENEMY.
enum class SkillTargetType {
    NONE,
    HERO,
    SKILL_BALL,
    HERO_RANGE_ENEMY,
    TARGET_ENEMY,
    TARGET_ENEMY_RANGE_ENEMY,
    FULL_SCREEN_ENEMY,
    HERO_AROUND_POSITION,
    DAMAGE_SOURCE_ENEMY,
    TRIGGER_EFFECT_PLAYER_BULLET,
    PET,
    PET_AND_HERO,
};

// Nothing acts on ADD_HIT_ENEMY_RESTOR_HP.
enum class SkillEffectType {
    NONE = 0,
    BUFF = 1,
    STRENGTHEN_BULLET = 2,
    CALL_SKILL_BALL = 3,
    SHIELD = 4,
    RESTORE_HP = 5,
    DAMAGE = 6,
    ADD_EXTRA_REVIVE_COUNT = 8,
    ADD_HIT_ENEMY_RESTOR_HP = 9,
    THROUGH_OBSTACLE = 12,
    CREATE_BULLET = 13,
    ADD_FOLLOW_TARGET_HP_CRIT = 14,
    REDUCE_BODY_SIZE = 15,
    ENLARGE_BODY_SIZE = 16,
    DOUBLE_SKILL_BALL = 18,
    SKILL_BALL_DYNAMIC_SURROUND = 19,
    CALL_SURROUND_LASER = 20,
    SKILL_LASER_DYNAMIC_SURROUND = 21,
    SKILL_SURROUND_BALL_SPEED_UP = 22,
    STRENGTHEN_SHOOT = 23,
    SHOOT = 24,
    ADD_MISSILE_ELEMENT = 25,
    REDUCE_MISSILE_CREATE_INTERVAL = 26,
    ADD_MISSILE_CREATE_COUNT = 27,
};

enum class SkillStrengthenBulletType {
    PARALLEL_BULLET = 1,
    SLANTING_BULLET,
    // Extra volleys.
    DARTLE,
    TWO_SIDE_BULLET,
    THROUGH,
    CATAPULT,
    BACK_TO_PLAYER,
    TRACE,
    BACKWARD_BULLET,
    WALL_BOUNCE,
    ADD_SCALE,
    ADD_ACTIVE_TIME,
    PARABOLIC,
    THROUGH_WALL,
    ADD_HIT_ENEMY_RESTORE_HP_RATIO,
};

enum class SkillStrengthenShootType { ADD_BULLET_COUNT = 1, REPLACE_NEXT_SHOOT_ID = 1001 };

enum class SurroundObjectType { BALL, LASER };

}  // namespace tarnwick
