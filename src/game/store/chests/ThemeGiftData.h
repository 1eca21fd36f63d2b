#pragma once

#include <string>

#include "engine/data/DateTime.h"
#include "engine/data/JsonFields.h"

namespace tarnwick {

// A chest that features one piece of equipment, and is on sale for three days of every seven.
struct ThemeGiftData {
    std::string id;
    int openLv = 0;
    std::string equipId;  // the featured piece
    int dropId = 0;
    int guaranteedDropId = 0;

    JSON_FIELDS(id, openLv, equipId, dropId, guaranteedDropId)
};

struct ThemeGiftInfo {
    bool isOpen = false;
    DateTime lastOpenTime;
    // Purchases left in this period. The last one is the guaranteed one.
    int guaranteedLeftOpenTimes = 0;
    int totalBuyCount = 0;

    JSON_FIELDS(isOpen, lastOpenTime, guaranteedLeftOpenTimes, totalBuyCount)
};

}  // namespace tarnwick
