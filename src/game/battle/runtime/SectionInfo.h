#pragma once

#include "engine/data/JsonFields.h"

namespace tarnwick {

// The saved counters of one section.
struct SectionInfo {
    static SectionInfo CreateDefaultInfo() { return {}; }

    int enterCount = 0;
    // Since the last win.
    int consecutiveFailCount = 0;
    int successCount = 0;
    // The highest shown map number passed.
    int passStage = 0;

    JSON_FIELDS(enterCount, consecutiveFailCount, successCount, passStage)
};

}  // namespace tarnwick
