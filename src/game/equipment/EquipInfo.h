#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/core/Shared.h"
#include "engine/data/JsonFields.h"
#include "game/equipment/EquipPart.h"
#include "game/items/ItemTypes.h"

namespace tarnwick {

struct EquipData;

// One owned piece, as it is saved. Two pieces with equal fields are still two pieces.
struct EquipInfo {
    // A piece that the player has just got.
    static Shared<EquipInfo> CreateDefaultEquipInfo(std::string itemId, std::string equipId);

    // From the tables, which have rows for every piece in the slots and the bag.
    const EquipData& data() const;
    EquipPart part() const;
    ItemQuality quality() const;

    std::string itemId;
    std::string equipId;
    int equipLv = 1;
    bool isNew = false;    // got since the equipment page was last opened
    bool isViewed = true;  // opened, or on the page when that was left

    JSON_FIELDS(itemId, equipId, equipLv, isNew, isViewed)
};

using EquipList = List<Shared<EquipInfo>>;

}  // namespace tarnwick
