#pragma once

#include "engine/data/JsonFields.h"

namespace tarnwick {

// Play time and spending, as saves from builds that limit them hold it. This build does not.
struct AntiAddictionInfo {
    float antiAddictionTime = 0;
    uint32_t lastUpdateTime = 0;
    std::string birthday;
    float purchaseWeek = 0;
    uint32_t lastPurchaseTime = 0;

    JSON_FIELDS(antiAddictionTime, lastUpdateTime, birthday, purchaseWeek, lastPurchaseTime)
};

}  // namespace tarnwick
