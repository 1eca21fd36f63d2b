#pragma once

#include <string>

#include "engine/data/DateTime.h"
#include "engine/data/JsonFields.h"

namespace tarnwick {

// One stack in the bag, as it is saved.
struct ItemInfo {
    std::string itemId;
    int itemCount = 0;
    bool limitTime = false;
    DateTime expirationTime;  // on the device clock; the minimum date unless limitTime is set
    bool isNew = false;

    JSON_FIELDS(itemId, itemCount, limitTime, expirationTime, isNew)
};

}  // namespace tarnwick
