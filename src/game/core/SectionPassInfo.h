#pragma once

#include "engine/data/JsonFields.h"

namespace tarnwick {

// The player's best progress in one section group.
struct SectionPassInfo {
    // The position in the group's list of the section to pass next, or of the last one once passed.
    int currSectionIndex = 0;
    // Of the best attempt at that section.
    int passMapCount = 0;
    int passWaveCount = 0;

    JSON_FIELDS(currSectionIndex, passMapCount, passWaveCount)
};

}  // namespace tarnwick
