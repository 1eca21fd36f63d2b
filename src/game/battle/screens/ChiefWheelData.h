#pragma once

#include "engine/data/JsonFields.h"

namespace tarnwick {

// A row of "Data/ChiefWheelData": one prize on the chief's wheel.
struct ChiefWheelData {
    int sectionId = 0;
    int wheelType = 0;
    // Only currencies are paid.
    int itemId = 0;
    int count = 0;
    int weight = 0;
    JSON_FIELDS(sectionId, wheelType, itemId, count, weight)
};

}  // namespace tarnwick
