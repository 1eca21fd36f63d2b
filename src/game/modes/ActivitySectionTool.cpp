/*
 * Answers questions about the activity groups for the rest of the game: which still have entries,
 * which difficulties are open, and how long until the day renews. Entry counts come from
 * ActivitySectionModel, whose records must be loaded before these functions run, and a difficulty
 * is open once the best normal section reaches the one its row asks for. CountEntry is the one
 * function here that changes state.
 */
#include "game/modes/ActivitySectionTool.h"

#include "engine/data/DateTime.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/SectionData.h"
#include "game/core/GameManager.h"
#include "game/data/GameText.h"
#include "game/modes/ActivitySectionModel.h"

namespace tarnwick::ActivitySectionTool {

std::string GetActivitySectionDifficultyDesc(int sectionIndex) {
    switch (sectionIndex) {
        case 0: return GameText::ACTIVITY_DIFFICULTY_0();
        case 1: return GameText::ACTIVITY_DIFFICULTY_1();
        case 2: return GameText::ACTIVITY_DIFFICULTY_2();
        case 3: return GameText::ACTIVITY_DIFFICULTY_3();
        case 4: return GameText::ACTIVITY_DIFFICULTY_4();
        default: return "";
    }
}

bool HasUnlockedAndNotEnteredActivitySection() {
    const int best = GameManager::inst()->GetBestSectionId(SectionGroup::NORMAL_MODE);
    const auto isUntried = [best](const SectionData* row) {
        return best >= row->unlockNeedNormalSection &&
               BattleModel::inst()->GetSectionEnterCount(row->section) == 0;
    };
    // Both conditions must hold within the same group: entries left in one and an untried
    // difficulty in another do not count.
    return ActivitySectionDefine::LST_ACTIVITY_SECTION_GROUP.Any([&](SectionGroup group) {
        return ActivitySectionModel::inst()->GetActivitySectionInfo(group)->HasEntriesLeft() &&
               Must(GameManager::inst()->GetSectionDatasByGroup(group)).Any(isUntried);
    });
}

namespace {

constexpr int GUIDED_DIFFICULTY = 1;

const List<const SectionData*>& RowsOf(int position) {
    return Must(GameManager::inst()->GetSectionDatasByGroup(
        ActivitySectionDefine::LST_ACTIVITY_SECTION_GROUP[position]));
}

bool IsOpen(const SectionData& row) {
    return GameManager::inst()->GetBestSectionId(SectionGroup::NORMAL_MODE) >=
           row.unlockNeedNormalSection;
}

}  // namespace

int GetFirstActivityWithEntriesLeft() {
    const auto& groups = ActivitySectionDefine::LST_ACTIVITY_SECTION_GROUP;
    for (int position = 0; position < groups.Count(); ++position) {
        const auto info = ActivitySectionModel::inst()->GetActivitySectionInfo(groups[position]);
        if (info->HasEntriesLeft()) return position;
    }
    // Callers must handle -1 before using the result as a position in the list.
    return -1;
}

bool CanEnterGuidedActivity() {
    const int position = GetFirstActivityWithEntriesLeft();
    if (position < 0) return false;
    const auto info = ActivitySectionModel::inst()->GetActivitySectionInfo(
        ActivitySectionDefine::LST_ACTIVITY_SECTION_GROUP[position]);
    // Looks at the difficulty the player has chosen, not the first one: a card with entries left
    // still fails here if its chosen row is locked.
    return IsOpen(*RowsOf(position)[info->selectSectionIndex]);
}

bool CanSelectGuidedDifficulty() {
    // With no entries left anywhere, -1 becomes 0 and the first card is examined. Entries are
    // therefore not part of this answer; CanEnterGuidedActivity covers them.
    const List<const SectionData*>& rows = RowsOf(std::max(0, GetFirstActivityWithEntriesLeft()));
    return rows.HasIndex(GUIDED_DIFFICULTY) && IsOpen(*rows[GUIDED_DIFFICULTY]);
}

void CountEntry(SectionGroup group) {
    ActivitySectionModel& model = *ActivitySectionModel::inst();
    const Shared<ActivitySectionInfo> info = model.GetActivitySectionInfo(group);
    // A group that is no activity has no record, and entering it counts nothing here.
    if (!info) return;
    // Stops at the largest int; a wrap to a negative count would make HasEntriesLeft true again.
    info->enteredCountToday = Math::SaturatingAdd(info->enteredCountToday, 1);
    model.UpdateActivitySectionInfo(group, info);
}

uint32_t SecondsToDailyReset() {
    constexpr int DAY = 86400;
    const DateTime now = Clock::Now();
    // At 22:30:15 this is 86400 - 79200 - 1800 - 15 = 5385. The result runs from 86400 at midnight
    // down to 1 at 23:59:59, never 0.
    return static_cast<uint32_t>(DAY - 3600 * now.hour() - 60 * now.minute() - now.second());
}

}  // namespace tarnwick::ActivitySectionTool
