/*
 * Creates newly got pieces and looks up what a saved piece leaves out: its row and part by
 * equipId, its quality by itemId.
 */
#include "game/equipment/EquipInfo.h"

#include "game/equipment/EquipModel.h"
#include "game/items/ItemModel.h"

namespace tarnwick {

Shared<EquipInfo> EquipInfo::CreateDefaultEquipInfo(std::string itemId, std::string equipId) {
    return MakeShared<EquipInfo>(EquipInfo{
        .itemId = std::move(itemId),
        .equipId = std::move(equipId),
        .isNew = true,
        .isViewed = false,
    });
}

// The reference points into the model's table, so do not keep it across a reload of that table.
const EquipData& EquipInfo::data() const { return EquipModel::inst()->dicEquipData.At(equipId); }

EquipPart EquipInfo::part() const { return data().equipPart; }

ItemQuality EquipInfo::quality() const {
    return Must(ItemModel::inst()->GetItemData(itemId)).itemQuality;
}

}  // namespace tarnwick
