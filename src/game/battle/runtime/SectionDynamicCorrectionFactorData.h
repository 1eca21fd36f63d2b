#pragma once

#include "engine/data/JsonFields.h"

namespace tarnwick {

// DROP_HEARD_TIMES is the number of hearts that may drop.
enum class SectionDynamicCorrectionFactorType {
    DROP_HEARD_TIMES = 1,
    MONSTER_DAMAGE = 2,
    BOSS_HP = 3
};

// How a section eases after so many failures in a row.
struct SectionDynamicCorrectionFactorData {
    SectionDynamicCorrectionFactorType dynamicCorrectionFactorType{};
    // -1 serves every section that has no rows of its own.
    int section = 0;
    int consecutiveFailCount = 0;
    float dynamicCorrectionFactor = 0;

    JSON_FIELDS(dynamicCorrectionFactorType, section, consecutiveFailCount, dynamicCorrectionFactor)
};

}  // namespace tarnwick
