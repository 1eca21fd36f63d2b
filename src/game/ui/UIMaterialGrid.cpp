/*
 * Fills a material cell from an item id and a count, deciding what is visible before writing to
 * it.
 */
#include "game/ui/UIMaterialGrid.h"

#include "game/core/GameTool.h"
#include "game/items/ItemModel.h"

namespace tarnwick {

void UIMaterialGrid::UpdateMaterialInfo(const std::string& itemId, int itemCount) {
    const ItemData* item = ItemModel::inst()->GetItemData(itemId);
    SetVisible(item != nullptr);
    if (!item) return;
    frmQuality->SetVisible(item->itemQuality != ItemQuality::NONE);
    if (frmQuality->visible()) frmQuality->ctrlQuality->SetSelectedIndex(item->itemQuality);
    imgMaterial->SetUrl(ItemModel::inst()->GetItemIcon(itemId));
    // A count of 0 picks "none" and leaves the earlier text unchanged.
    ctrlShowCount->SetSelectedPage(itemCount < 1 ? "none" : "count");
    if (itemCount >= 1) txtCount->SetText(GameTool::CountText(itemCount));
}

}  // namespace tarnwick
