#pragma once

#include <cstdint>
#include <string>

namespace tarnwick::ActivitySectionTool {

// Empty for a difficulty that has no name.
std::string GetActivitySectionDifficultyDesc(int sectionIndex);
// Whether some group has entries left and a difficulty that is open but was never tried.
bool HasUnlockedAndNotEnteredActivitySection();
// Until the local midnight, when the entries and sweeps renew.
uint32_t SecondsToDailyReset();

}  // namespace tarnwick::ActivitySectionTool
