#pragma once

#include <string>

#include "engine/core/List.h"
#include "game/items/ItemTypes.h"

namespace tarnwick {

// One row of the item catalogue.
struct ItemData {
    // In the current language.
    std::string itemName_t() const;
    std::string itemDesc_t() const;

    // The key of an equipment item's row in the equipment table.
    std::string equipId() const { return std::to_string(itemParam); }

    template <class V>
    void Fields(V& visit) {
        visit("itemName_t, itemDesc_t, itemId, itemType", _itemName, _itemDesc, itemId, itemType);
        visit("itemQuality, itemIcon, itemParam", itemQuality, itemIcon, itemParam);
        visit("saleDiamond, itemModelScale", saleDiamond, itemModelScale);
        visit("lstGetItemWay", lstGetItemWay);
    }

    std::string itemId;
    ItemType itemType{};
    ItemQuality itemQuality = ItemQuality::WHITE;
    std::string itemIcon;
    // By type: an equipment id, a CurrencyType, a gift's drop id or a pet id.
    int itemParam = 0;
    int saleDiamond = 0;
    float itemModelScale = 1;
    List<GetItemWay> lstGetItemWay;

private:
    std::string _itemName;
    std::string _itemDesc;
};

}  // namespace tarnwick
