#pragma once

// The small enumerations of a battle. Tables and saves store their numbers.
namespace tarnwick {

enum class BattleType { SECTION_BATTLE, EXPEDITION_BATTLE, TEST_BATTLE, EXPEDITION2_BATTLE };

enum class BattleObjectType { HERO, ENEMY, PET };

// Why a battle ended.
enum class BattleFinishType {
    NONE,
    SUCCESS,
    FAILED,
    PLAYER_QUIT_HOME,
    PLAYER_QUIT_APP_CLOSE,
    PLAYER_NOT_CONTINUE_BATTLE,
};

// The rooms beside the strip that a portal leads to.
enum class SurprisePlayType { NONE, SURPRISE_CHEST, SURPRISE_ENEMY };

// The lessons of the tutorial battle.
enum class BattleGuideStep {
    NONE,
    BEFORE_MOVE,
    MOVE,
    ATTACK,
    BEFORE_ROLL,
    ROLL,
    SUPER_SKILL,
    END,
    SUPER_SKILL2,
    SURPRISE_CHEST,
};

enum class BattleGuideState { WAIT_COMPLETE, COMPLETE };

}  // namespace tarnwick
