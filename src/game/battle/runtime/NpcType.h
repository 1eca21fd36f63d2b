#pragma once

#include <string>

namespace tarnwick {

// The character or portal that stands on a map.
enum class NpcType {
    NONE,
    CHIEF,
    ANGEL,
    DEVIL,
    BOSS_WHEEL,
    SURPRISE_CHEST_TRANSFER,
    ADD_HP_MYSTERY_MAN,
    LUCKY_STAR,
    PASSIVE_SKILL_STAR,
    SURPRISE_ENEMY_TRANSFER,
    BATTLE_FORGING,
};

// "ANGEL"; the number of a kind that has no name.
std::string NameOf(NpcType type);

}  // namespace tarnwick
