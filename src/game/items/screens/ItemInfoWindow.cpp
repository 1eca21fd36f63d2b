/*
 * Fills a popup with an item's grid, name and description, and decides which window an item id
 * opens.
 */
#include "game/items/screens/ItemInfoWindow.h"

#include "game/equipment/EquipInfo.h"
#include "game/equipment/screens/EquipInfoWindow.h"
#include "game/items/ItemModel.h"
#include "game/items/ItemTool.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {

ItemInfoWindow::ItemInfoWindow(std::string itemId, int itemCountMin, int itemCountMax)
    : WindowOf(POPUP),
      _itemId(std::move(itemId)),
      _itemCountMin(itemCountMin),
      _itemCountMax(itemCountMax) {}

void ItemInfoWindow::InitView() {
    skin()->frmItemGrid->SetItem(_itemId, _itemCountMin, _itemCountMax);
    const ItemData* item = ItemModel::inst()->GetItemData(_itemId);
    // An id without data still gets its grid, but the texts stay as they were.
    if (!item) return;
    skin()->frame->SetText(item->itemName_t());
    skin()->txtItemName->SetText(item->itemDesc_t());
}

// An unknown id opens nothing. Equipment gets its own window, on a default record made from the
// item and equip ids; the rest open here with both counts at -1.
void ItemTool::OpenItemInfoWindow(const std::string& itemId) {
    const ItemData* item = ItemModel::inst()->GetItemData(itemId);
    if (!item) return;
    if (item->itemType == ItemType::EQUIP) {
        WindowManager::Open<EquipInfoWindow>(
            EquipInfo::CreateDefaultEquipInfo(item->itemId, item->equipId()), false);
    } else {
        WindowManager::Open<ItemInfoWindow>(itemId);
    }
}

}  // namespace tarnwick
