#pragma once

#include <string>

namespace tarnwick {

// What stands on a grid of the expedition, or fills a floor of the second one.
enum class ExpeditionGridType {
    NONE,
    NORMAL_ENEMY,
    ELITE_ENEMY,
    CHALLENGE_MODE_NORMAL_ENEMY,
    CHALLENGE_MODE_ELITE_ENEMY,
    BOSS_ENEMY,
    SHORT_RANGE_ENEMY,
    LONG_RANGE_ENEMY,
    ON_GROUND_ENEMY,
    FLY_ENEMY,
    LIMIT_TIME_SURVIVE,
    LIMIT_TIME_SURVIVE_ELITE,
    FINAL_BOSS,
    ADD_HP = 1001,
    ANGEL,
    DEVIL,
    SURPRISE_CHEST,
    REVIVE_ANGEL,
    FORGING,
};

// "NORMAL_ENEMY": the name under which the type's maps are saved.
std::string NameOf(ExpeditionGridType type);

}  // namespace tarnwick
