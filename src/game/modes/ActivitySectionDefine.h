#pragma once

#include "engine/core/List.h"
#include "game/core/SectionGroup.h"

namespace tarnwick::ActivitySectionDefine {

// For each group.
inline constexpr int ACTIVITY_SECTION_FREE_ENTER_COUNT_DAILY = 2;
inline constexpr int ACTIVITY_SECTION_CAN_BUY_COUNT_DAILY = 2;

// In the order of the activity page's cards.
inline const List<SectionGroup> LST_ACTIVITY_SECTION_GROUP{
    SectionGroup::LIMIT_TIME_SURVIVE_ACTIVITY, SectionGroup::CHRISTMAS_ACTIVITY,
    SectionGroup::NEW_YEAR_ACTIVITY, SectionGroup::MULTIPLE_HERO_ACTIVITY,
    SectionGroup::BOSS_CHALLENGE};

inline constexpr int EXPEDITION2_UNLOCK_SECTION = 4;
inline constexpr int EXPEDITION2_ENTER_TIMES_PER_WEEK = 3;

}  // namespace tarnwick::ActivitySectionDefine
