/*
 * Fills item cells from an item's id: its record gives the quality, which picks one of two tiles,
 * and the icon and count text follow. Both cells share the helpers but pass in their own widgets;
 * the larger one also hands the id to its equipment badge, which looks the item up for itself.
 */
#include "game/ui/UIItemGrid.h"

#include "game/core/GameTool.h"
#include "game/equipment/EquipModel.h"
#include "game/items/ItemModel.h"

namespace tarnwick {
namespace {

constexpr int NO_COUNT = -1;

// From 5 and -1, or 5 and 5, comes the single count 5; from 5 and 10 a range. A least of -1 gives
// an empty text whatever the most is.
std::string RangeText(int least, int most) {
    if (least == NO_COUNT) return "";
    if (most == NO_COUNT || most == least) return GameTool::CountText(least);
    return GameTool::CountText(std::to_string(least), std::to_string(most));
}

void ShowQuality(ItemQuality quality, Widget& plainTile, Widget& qualityTile, Controller& pages) {
    const bool plain = quality == ItemQuality::NONE;
    plainTile.SetVisible(plain);
    qualityTile.SetVisible(!plain);
    // The quality's value is the page number; without a quality the page stays as it was, unseen
    // on the hidden tile.
    if (!plain) pages.SetSelectedIndex(quality);
}

}  // namespace

void UIEquipPartFrame::ShowItem(const std::string& itemId) {
    const ItemData* item = ItemModel::inst()->GetItemData(itemId);
    const bool isEquipment = item && item->itemType == ItemType::EQUIP;
    SetVisible(isEquipment);
    if (!isEquipment) return;
    if (const EquipData* equip = EquipModel::inst()->GetEquipData(item->equipId())) {
        ctrlEquipPart->SetSelectedIndex(equip->equipPart);
    }
}

void UIItemGrid::SetItem(const std::string& itemId, int itemCountMin, int itemCountMax) {
    const ItemData* item = ItemModel::inst()->GetItemData(itemId);
    if (!item) return;
    ShowQuality(item->itemQuality, *imgBg, *frmQuality, *frmQuality->ctrlQuality);
    imgItemIcon->SetUrl(ItemModel::inst()->GetItemIcon(itemId));
    txtItemCount->SetText(RangeText(itemCountMin, itemCountMax));
    frmEquipPart->ShowItem(itemId);
}

void UIItemGrid2::SetItem(const std::string& itemId, int itemCountMin, int itemCountMax) {
    const ItemData* item = ItemModel::inst()->GetItemData(itemId);
    if (!item) return;
    ShowQuality(item->itemQuality, *imgItemBg, *imgItemQuality, *ctrlItemQuality);
    imgItemIcon->SetUrl(ItemModel::inst()->GetItemIcon(itemId));
    txtItemCount->SetText(RangeText(itemCountMin, itemCountMax));
}

}  // namespace tarnwick
