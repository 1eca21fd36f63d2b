#pragma once

#include <cstdint>
#include <string>

#include "engine/data/JsonFields.h"

namespace tarnwick {

// One row of a drop: how often it draws from an item list, or rolls another drop.
// Ranges include both ends.
struct DropData {
    // Every row of this group is rolled; of any other group one row is picked by groupValue.
    static constexpr int EVERY_ROW_GROUP = 0;

    int dropId = 0;
    int group = EVERY_ROW_GROUP;
    int groupValue = 1;
    int childDropId = 0;  // from 1 up, rolled in place of the item list
    int dropId2 = 0;
    int dropTimesMin = 1;
    int dropTimesMax = 1;
    int dropOnce = 0;  // 1: one roll draws no row of the item list twice
    int multiItemMin = 1;
    int multiItemMax = 1;
    int dropNeedLevel = 0;
    int dropNeedNormalSection = 0;
    int isKeyItem = 0;

    JSON_FIELDS(dropId, group, groupValue, childDropId, dropId2, dropTimesMin, dropTimesMax,
                dropOnce, multiItemMin, multiItemMax, dropNeedLevel, dropNeedNormalSection,
                isKeyItem)
};

// One row of a weighted item list.
struct DropData2 {
    int dropId2 = 0;
    std::string dropItemId;
    int dropProbability = 1;
    int dropItemCountMin = 1;
    int dropItemCountMax = 1;
    uint32_t dropItemValidTime = 0;

    JSON_FIELDS(dropId2, dropItemId, dropProbability, dropItemCountMin, dropItemCountMax,
                dropItemValidTime)
};

}  // namespace tarnwick
