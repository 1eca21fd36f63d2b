/*
 * Turns a kind of NPC into readable text, using the enumerator's own spelling where there is one.
 */
#include "game/battle/runtime/NpcType.h"

#include "engine/core/Format.h"

namespace tarnwick {

std::string NameOf(NpcType type) {
    // Without a default case, compilers that check switches over enums can report a kind added
    // without a name. A number outside the list, such as 11, falls through to the return below.
    switch (type) {
        using enum NpcType;
        case NONE: return "NONE";
        case CHIEF: return "CHIEF";
        case ANGEL: return "ANGEL";
        case DEVIL: return "DEVIL";
        case BOSS_WHEEL: return "BOSS_WHEEL";
        case SURPRISE_CHEST_TRANSFER: return "SURPRISE_CHEST_TRANSFER";
        case ADD_HP_MYSTERY_MAN: return "ADD_HP_MYSTERY_MAN";
        case LUCKY_STAR: return "LUCKY_STAR";
        case PASSIVE_SKILL_STAR: return "PASSIVE_SKILL_STAR";
        case SURPRISE_ENEMY_TRANSFER: return "SURPRISE_ENEMY_TRANSFER";
        case BATTLE_FORGING: return "BATTLE_FORGING";
    }
    return ToText(static_cast<int>(type));
}

}  // namespace tarnwick
