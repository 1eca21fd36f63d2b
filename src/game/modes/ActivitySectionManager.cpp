/*
 * Renews the activity sections' daily counts when the day differs from the last saved reset,
 * checking once at construction and then from a timer until Dispose removes it.
 */
#include "game/modes/ActivitySectionManager.h"

#include "game/core/TimeManager.h"
#include "game/core/TimeTool.h"
#include "game/modes/ActivitySectionModel.h"

namespace tarnwick {

ActivitySectionManager::ActivitySectionManager() {
    CheckResetActivitySectionInfo();
    TimeManager::Add(1, {this, &ActivitySectionManager::CheckResetActivitySectionInfo}, true);
}

void ActivitySectionManager::CheckResetActivitySectionInfo() {
    ActivitySectionModel& model = *ActivitySectionModel::inst();
    // Until the mode has been opened there is nothing to renew.
    if (!model.isActivitySectionOpen) return;
    if (TimeTool::IsSameDay(Clock::Now(), model.activitySectionLastResetTime())) return;
    model.SetActivitySectionLastResetTime(Clock::Now());
    model.ResetActivitySectionInfo();
}

void ActivitySectionManager::Dispose() { TimeManager::Remove(OwnerRef(this)); }

}  // namespace tarnwick
