#pragma once

#include <cstdint>
#include <string>

#include "engine/core/List.h"
#include "engine/core/Shared.h"
#include "engine/data/JsonFields.h"

namespace tarnwick {

// One rolled or granted item. The roller, the caller and the grant share the same record.
struct DropInfo {
    static constexpr uint32_t PERMANENT = 0;

    static Shared<DropInfo> Create(std::string itemId, int count, uint32_t validTime = PERMANENT) {
        return MakeShared<DropInfo>(DropInfo{std::move(itemId), count, validTime});
    }
    Shared<DropInfo> Clone() const { return MakeShared<DropInfo>(*this); }

    std::string dropItemId;
    int dropItemCount = 0;
    uint32_t dropItemValidTime = PERMANENT;  // seconds that the item is held

    JSON_FIELDS(dropItemId, dropItemCount, dropItemValidTime)
};

using DropList = List<Shared<DropInfo>>;

// One item that a drop can give, for preview lists.
struct PreviewDropInfo {
    std::string dropItemId;
    int dropItemCountMin = 0;
    int dropItemCountMax = 0;
    bool isKeyItem = false;
};

}  // namespace tarnwick
