#pragma once

#include "engine/data/JsonFields.h"

namespace tarnwick {

// How much tougher, or how much more harmful, a strip's enemies are from one wave on.
struct MapCorrectionFactor {
    int mapBriefDataId = 0;
    int totalEnemyWave = 0;
    float correctionFactor = 0;

    JSON_FIELDS(mapBriefDataId, totalEnemyWave, correctionFactor)
};

}  // namespace tarnwick
