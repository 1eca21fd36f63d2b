#pragma once

#include "engine/core/Map.h"
#include "engine/core/Shared.h"
#include "engine/data/DateTime.h"
#include "engine/data/JsonFields.h"
#include "game/core/ModelBase.h"
#include "game/modes/ActivitySectionDefine.h"

namespace tarnwick {

enum class ActivitySectionEvent { UNLOCK_ACTIVITY_SECTION, ACTIVITY_SECTION_INFO_UPDATE };

// The saved state of one activity group.
struct ActivitySectionInfo {
    bool HasEntriesLeft() const {
        return enteredCountToday <
               int64_t{boughtEnterCountToday} +
                   ActivitySectionDefine::ACTIVITY_SECTION_FREE_ENTER_COUNT_DAILY;
    }
    int EntriesLeft() const {
        return boughtEnterCountToday +
               ActivitySectionDefine::ACTIVITY_SECTION_FREE_ENTER_COUNT_DAILY - enteredCountToday;
    }

    // Battles and sweeps.
    int enteredCountToday = 0;
    int boughtEnterCountToday = 0;
    // The chosen difficulty.
    int selectSectionIndex = 0;
    JSON_FIELDS(enteredCountToday, boughtEnterCountToday, selectSectionIndex)
};

// The activity sections: five ladders of difficulties, each with a few entries a day.
class ActivitySectionModel : public ModelBase, public Global<ActivitySectionModel> {
public:
    void LoadActivitySectionInfo();

    // Empty for a group that is no activity. Whoever changes the record hands it to Update.
    Shared<ActivitySectionInfo> GetActivitySectionInfo(SectionGroup group) const;
    void UpdateActivitySectionInfo(SectionGroup group, Shared<ActivitySectionInfo> info);
    // Zeroes the day's counts, and keeps the chosen difficulties.
    void ResetActivitySectionInfo();

    DateTime activitySectionOpenTime() const { return _openTime; }
    // Opens the mode for good.
    void SetActivitySectionOpenTime(DateTime time);
    DateTime activitySectionLastResetTime() const { return _lastResetTime; }
    void SetActivitySectionLastResetTime(DateTime time);

    bool isActivitySectionOpen = false;

private:
    void Save();

    DateTime _openTime;
    DateTime _lastResetTime;
    // By the group's name.
    Map<std::string, Shared<ActivitySectionInfo>> _dicActivitySectionInfo;
};

}  // namespace tarnwick
