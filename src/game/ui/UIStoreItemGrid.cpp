/*
 * Fills a reward cell: SetItem resolves the item and its quality, then hands the icon and count to
 * SetIcon, which also works alone with a ready url.
 */
#include "game/ui/UIStoreItemGrid.h"

#include "game/core/GameTool.h"
#include "game/items/ItemModel.h"

namespace tarnwick {

void UIStoreItemGrid::SetItem(const std::string& itemId, int itemCnt) {
    const ItemData* item = ItemModel::inst()->GetItemData(itemId);
    if (!item) return;
    const bool hasQuality = item->itemQuality != ItemQuality::NONE;
    // The bool serves as the page index: 0 without a quality, 1 with one.
    ctrlShowQuality->SetSelectedIndex(hasQuality);
    if (hasQuality) frmQuality->ctrlQuality->SetSelectedIndex(static_cast<int>(item->itemQuality));
    SetIcon(ItemModel::inst()->GetItemIcon(itemId), itemCnt);
}

void UIStoreItemGrid::SetIcon(const std::string& url, int itemCnt) {
    imgItemIcon->SetUrl(url);
    txtItemCount->SetText(GameTool::CountText(itemCnt));
}

}  // namespace tarnwick
