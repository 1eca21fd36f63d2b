#pragma once

#include <cstdint>
#include <string>

#include "game/core/SectionGroup.h"

namespace tarnwick::ActivitySectionTool {

// Empty for a difficulty that has no name.
std::string GetActivitySectionDifficultyDesc(int sectionIndex);
// Whether some group has entries left and a difficulty that is open but was never tried.
bool HasUnlockedAndNotEnteredActivitySection();
// The position of the first activity whose group has entries left today; -1 if none has.
int GetFirstActivityWithEntriesLeft();
// Whether the tutorial's steps on the activity page can be completed: the card it points at can
// be entered, and has a second difficulty open to choose.
bool CanEnterGuidedActivity();
bool CanSelectGuidedDifficulty();
// One of the group's entries of today is used.
void CountEntry(SectionGroup group);
// Until the local midnight, when the entries and sweeps renew.
uint32_t SecondsToDailyReset();

}  // namespace tarnwick::ActivitySectionTool
