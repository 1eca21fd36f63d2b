/*
 * Ties battle grid types to the map groups they draw from, and grid types to the names that key
 * their saved pools.
 */
#include "game/modes/ExpeditionDefine.h"

namespace tarnwick {

using enum ExpeditionGridType;

// ExpeditionMapPools::Refresh looks the type up here for each map set it is given. Types may share
// a group: pools are kept by type, so ELITE_ENEMY and SHORT_RANGE_ENEMY each work through "C" on
// their own.
const Map<ExpeditionGridType, List<std::string>> ExpeditionDefine::DIC_GRID_BATTLE_MAP_GROUP{
    {NORMAL_ENEMY, {"B", "E"}},
    {ELITE_ENEMY, {"C", "G"}},
    {CHALLENGE_MODE_NORMAL_ENEMY, {"A", "B"}},
    {CHALLENGE_MODE_ELITE_ENEMY, {"C"}},
    {BOSS_ENEMY, {"D"}},
    {SHORT_RANGE_ENEMY, {"C", "G"}},
    {LONG_RANGE_ENEMY, {"C", "G"}},
    {LIMIT_TIME_SURVIVE, {"M0", "M1"}},
    {LIMIT_TIME_SURVIVE_ELITE, {"M2", "M3"}},
    {FINAL_BOSS, {"J"}},
};

// Renaming a type here would orphan its saved pools, and maps already drawn would count as open
// again.
std::string NameOf(ExpeditionGridType type) {
    switch (type) {
        case NONE: return "NONE";
        case NORMAL_ENEMY: return "NORMAL_ENEMY";
        case ELITE_ENEMY: return "ELITE_ENEMY";
        case CHALLENGE_MODE_NORMAL_ENEMY: return "CHALLENGE_MODE_NORMAL_ENEMY";
        case CHALLENGE_MODE_ELITE_ENEMY: return "CHALLENGE_MODE_ELITE_ENEMY";
        case BOSS_ENEMY: return "BOSS_ENEMY";
        case SHORT_RANGE_ENEMY: return "SHORT_RANGE_ENEMY";
        case LONG_RANGE_ENEMY: return "LONG_RANGE_ENEMY";
        case ON_GROUND_ENEMY: return "ON_GROUND_ENEMY";
        case FLY_ENEMY: return "FLY_ENEMY";
        case LIMIT_TIME_SURVIVE: return "LIMIT_TIME_SURVIVE";
        case LIMIT_TIME_SURVIVE_ELITE: return "LIMIT_TIME_SURVIVE_ELITE";
        case FINAL_BOSS: return "FINAL_BOSS";
        case ADD_HP: return "ADD_HP";
        case ANGEL: return "ANGEL";
        case DEVIL: return "DEVIL";
        case SURPRISE_CHEST: return "SURPRISE_CHEST";
        case REVIVE_ANGEL: return "REVIVE_ANGEL";
        case FORGING: return "FORGING";
    }
    // Reached by a number that matches no enumerator.
    return ToText(type);
}

}  // namespace tarnwick
