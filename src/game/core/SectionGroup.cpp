/*
 * Looks up a group's name by its enum value, so the names must stay in the order of SectionGroup;
 * at() throws for a value out of range.
 */
#include "game/core/SectionGroup.h"

#include <array>

namespace tarnwick {

std::string_view NameOf(SectionGroup group) {
    static constexpr std::array<std::string_view, SECTION_GROUP_COUNT> NAMES = {
        "NEWBIE_GUIDE",           "NORMAL_MODE",       "HERO_MODE",
        "CHRISTMAS_ACTIVITY",     "NEW_YEAR_ACTIVITY", "LIMIT_TIME_SURVIVE_ACTIVITY",
        "MULTIPLE_HERO_ACTIVITY", "BOSS_CHALLENGE",
    };
    return NAMES.at(static_cast<size_t>(group));
}

}  // namespace tarnwick
