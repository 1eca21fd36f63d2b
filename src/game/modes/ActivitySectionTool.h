#pragma once

#include <string>

namespace tarnwick::ActivitySectionTool {

// Empty for a difficulty that has no name.
std::string GetActivitySectionDifficultyDesc(int sectionIndex);
// Whether some group has entries left and a difficulty that is open but was never tried.
bool HasUnlockedAndNotEnteredActivitySection();

}  // namespace tarnwick::ActivitySectionTool
