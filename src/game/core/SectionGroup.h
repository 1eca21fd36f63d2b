#pragma once

#include <string_view>

namespace tarnwick {

// The families of sections. Each has its own list of sections and its own record of progress.
enum class SectionGroup {
    NEWBIE_GUIDE,
    NORMAL_MODE,
    HERO_MODE,
    CHRISTMAS_ACTIVITY,
    NEW_YEAR_ACTIVITY,
    LIMIT_TIME_SURVIVE_ACTIVITY,
    MULTIPLE_HERO_ACTIVITY,
    BOSS_CHALLENGE,
};

inline constexpr int SECTION_GROUP_COUNT = 8;

// "NORMAL_MODE": the name under which the group's records are saved.
std::string_view NameOf(SectionGroup group);

}  // namespace tarnwick
