/*
 * Keeps the activity groups' daily counts and chosen difficulties, along with the times the mode
 * was opened and last reset, and saves them under their own keys. LoadActivitySectionInfo has to
 * run first, since it creates the records the other methods look up. Changes to the records end in
 * Save, which writes the whole map and then tells the listeners.
 */
#include "game/modes/ActivitySectionModel.h"

#include "game/core/GameManager.h"
#include "game/data/JsonTool.h"
#include "game/data/PrefsKey.h"

namespace tarnwick {

void ActivitySectionModel::LoadActivitySectionInfo() {
    const auto openTime = LoadSavedDate(PrefsKey::ACTIVITY_SECTION_OPEN_TIME);
    isActivitySectionOpen = openTime.has_value();
    _openTime = openTime.value_or(DateTime());
    // Without a saved reset the time is the default date, so the manager's first check after
    // opening sees another day and resets.
    _lastResetTime = LoadSavedDate(PrefsKey::ACTIVITY_SECTION_LAST_RESET_TIME).value_or(DateTime());

    _dicActivitySectionInfo =
        LoadSavedOrNew<decltype(_dicActivitySectionInfo)>(PrefsKey::ACTIVITY_SECTION_INFO);
    for (const SectionGroup group : ActivitySectionDefine::LST_ACTIVITY_SECTION_GROUP) {
        auto& info = _dicActivitySectionInfo[std::string(NameOf(group))];
        // A listed group that the save lacks, or holds as null, starts with a fresh record, so
        // later lookups of listed groups can be used without a null check.
        if (!info) info = MakeShared<ActivitySectionInfo>();
        const auto& difficulties = Must(GameManager::inst()->GetSectionDatasByGroup(group));
        // The index is used directly on the group's rows. If a group has 5 rows, a saved 5 falls
        // back to 0.
        if (!difficulties.HasIndex(info->selectSectionIndex)) info->selectSectionIndex = 0;
    }
}

Shared<ActivitySectionInfo> ActivitySectionModel::GetActivitySectionInfo(SectionGroup group) const {
    return _dicActivitySectionInfo.Get(std::string(NameOf(group)));
}

void ActivitySectionModel::UpdateActivitySectionInfo(SectionGroup group,
                                                     Shared<ActivitySectionInfo> info) {
    _dicActivitySectionInfo.Set(std::string(NameOf(group)), std::move(info));
    Save();
}

void ActivitySectionModel::ResetActivitySectionInfo() {
    for (const auto& [name, info] : _dicActivitySectionInfo) {
        // Assigns into the existing record, so whoever already holds the shared pointer sees the
        // zeroed counts too.
        if (info) *info = {.selectSectionIndex = info->selectSectionIndex};
    }
    Save();
}

void ActivitySectionModel::SetActivitySectionOpenTime(DateTime time) {
    isActivitySectionOpen = true;
    SaveDate(PrefsKey::ACTIVITY_SECTION_OPEN_TIME, _openTime = time);
    SendEvent(ActivitySectionEvent::UNLOCK_ACTIVITY_SECTION);
}

void ActivitySectionModel::SetActivitySectionLastResetTime(DateTime time) {
    SaveDate(PrefsKey::ACTIVITY_SECTION_LAST_RESET_TIME, _lastResetTime = time);
}

void ActivitySectionModel::Save() {
    SaveJson(PrefsKey::ACTIVITY_SECTION_INFO, _dicActivitySectionInfo);
    SendEvent(ActivitySectionEvent::ACTIVITY_SECTION_INFO_UPDATE);
}

}  // namespace tarnwick
