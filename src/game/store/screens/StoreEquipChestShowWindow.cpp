/*
 * Shows a popup of everything that a drop id can give, in a virtual list with a glow on rare
 * equipment. The preview list is filled and sorted in InitModel, and InitView takes the item count
 * from it, so the model has to be ready first. The renderer and the click handler both use a
 * cell's index as a position in that same list, so it must not be reordered or shortened while the
 * list is on show.
 */
#include "game/store/screens/StoreEquipChestShowWindow.h"

#include <algorithm>

#include "engine/draw/Template.h"
#include "game/core/AssetManager.h"
#include "game/equipment/EquipInfo.h"
#include "game/equipment/EquipModel.h"
#include "game/equipment/EquipTool.h"
#include "game/equipment/screens/EquipInfoWindow.h"
#include "game/items/DropTool.h"
#include "game/items/ItemModel.h"
#include "game/items/screens/ItemInfoWindow.h"
#include "game/pets/screens/PetInfoWindow.h"
#include "game/ui/ScrollInertiaProxy.h"
#include "game/ui/UiEffect.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

constexpr char EQUIP_EFFECT[] = "Perfabs/Wyv_zbtb01";
constexpr float EQUIP_EFFECT_SCALE = 100;

// Quality is compared by the order of the enum, so PURPLE and whatever ranks above it count. Other
// kinds of item do not glow, however high their quality.
bool IsRareEquipment(const ItemData& item) {
    return item.itemType == ItemType::EQUIP && item.itemQuality >= ItemQuality::PURPLE;
}

}  // namespace

StoreEquipChestShowWindow::StoreEquipChestShowWindow(StoreChestType equipChestType, int dropId,
                                                     std::string guaranteedEquipId,
                                                     int guaranteedLeftTimes)
    : WindowOf(POPUP),
      equipChestType(equipChestType),
      dropId(dropId),
      guaranteedEquipId(std::move(guaranteedEquipId)),
      guaranteedLeftTimes(guaranteedLeftTimes) {}

void StoreEquipChestShowWindow::SortPreview(List<PreviewDropInfo>& drops) {
    const ItemModel& items = *ItemModel::inst();
    // The sort is stable, so two entries of the same item, perhaps with different counts, keep the
    // order in which the drop table gave them.
    std::ranges::stable_sort(drops, [&](const PreviewDropInfo& a, const PreviewDropInfo& b) {
        const ItemData* itemA = items.GetItemData(a.dropItemId);
        const ItemData* itemB = items.GetItemData(b.dropItemId);
        // Sort unknown items after the known ones, so that the order stays strict.
        if (!itemA || !itemB) {
            if (!itemA && !itemB) return a.dropItemId < b.dropItemId;
            // Exactly one of the two is known here: the answer is true if it is `a`, and false
            // when the same pair is asked the other way round.
            return itemA != nullptr;
        }
        if (itemA->itemType != itemB->itemType) return itemA->itemType < itemB->itemType;
        if (itemA->itemQuality != itemB->itemQuality)
            return itemA->itemQuality > itemB->itemQuality;
        // Ids compare as text, character by character: "10" goes before "9".
        return a.dropItemId < b.dropItemId;
    });
}

void StoreEquipChestShowWindow::InitModel() {
    lstPreviewDropInfo = DropTool::GetAllCanDropItems(dropId);
    SortPreview(lstPreviewDropInfo);
}

void StoreEquipChestShowWindow::InitView() {
    // The renderer checks the prefab for null, so cells can be drawn before this callback has run.
    // Such a cell gets its glow when it is next rendered.
    AssetManager::LoadResource<Template>(
        EQUIP_EFFECT, {this, [this](const Template* prefab) { equipEffectPrefab = prefab; }},
        false);
    UIStoreEquipChestShowFrame& frame = *skin();
    frame.ctrlChestType->SetSelectedIndex(static_cast<int>(equipChestType));
    switch (equipChestType) {
        case StoreChestType::PURPLE:
        case StoreChestType::PET_EGG_PURPLE:
            frame.txtGuaranteedLeftOpenTimes->SetVar("count", guaranteedLeftTimes);
            break;
        // The guaranteed item leads to its equipment, and that to the name of its part. If either
        // lookup finds nothing, the texts are filled with an empty string instead.
        case StoreChestType::THEME_GIFT: {
            const ItemData* item = ItemModel::inst()->GetItemData(guaranteedEquipId);
            const EquipData* equip =
                item ? EquipModel::inst()->GetEquipData(item->equipId()) : nullptr;
            const std::string part = equip ? EquipTool::GetEquipPartDesc(equip->equipPart) : "";
            frame.txtTitle->SetVar("EquipPart", part);
            frame.txtGuaranteedLeftOpenTimes->SetVar("count", guaranteedLeftTimes)
                .SetVar("EquipName", item ? item->itemName_t() : "")
                .SetVar("EquipPart", part);
            break;
        }
        // For the other types the guarantee is not written to the skin, whatever count the
        // constructor was given.
        default: break;
    }
    ListView& list = *frame.frmItemList->lstItem;
    // The renderer is set before the count, so that it is there for the cells which the count
    // brings up.
    list.SetItemRenderer(this, &StoreEquipChestShowWindow::RenderItemListItem);
    list.SetVirtual();
    list.SetItemCount(lstPreviewDropInfo.Count());
}

void StoreEquipChestShowWindow::InitControl() {
    ScrollInertiaProxy::Attach(skin()->frmItemList->lstItem);
    skin()->frmItemList->lstItem->onClickItem.Add(this,
                                                  &StoreEquipChestShowWindow::OnItemListClickItem);
}

void StoreEquipChestShowWindow::RenderItemListItem(int index, UIItemGrid& grid) {
    const PreviewDropInfo& drop = lstPreviewDropInfo[index];
    grid.SetItem(drop.dropItemId, drop.dropItemCountMin, drop.dropItemCountMax);
    const ItemData* item = ItemModel::inst()->GetItemData(drop.dropItemId);
    if (!item || !IsRareEquipment(*item)) {
        // The cells of a virtual list are reused for other items, so the glow of an earlier one
        // has to be hidden here. The effect stays in its holder for the next rare piece.
        grid.effectHolderMiddle->SetVisible(false);
        return;
    }
    grid.effectHolderMiddle->SetVisible(true);
    // A reused cell may already hold the effect; without this check each scroll past would put in
    // another.
    if (!grid.effectHolderMiddle->object() && equipEffectPrefab) {
        ShowInHolder(grid.effectHolderMiddle, equipEffectPrefab, EQUIP_EFFECT_SCALE);
    }
}

void StoreEquipChestShowWindow::OnItemListClickItem(int index) {
    const ItemData* item = ItemModel::inst()->GetItemData(lstPreviewDropInfo[index].dropItemId);
    if (!item) return;
    switch (item->itemType) {
        case ItemType::EQUIP:
            // The preview knows only an item and no owned piece, so the window gets default
            // equipment info made from the ids.
            WindowManager::Open<EquipInfoWindow>(
                EquipInfo::CreateDefaultEquipInfo(item->itemId, item->equipId()), false);
            break;
        // Pets are looked up by the item's parameter, not by its item id as in the other cases.
        case ItemType::PET: WindowManager::Open<PetInfoWindow>(item->itemParam); break;
        default: WindowManager::Open<ItemInfoWindow>(item->itemId); break;
    }
}

}  // namespace tarnwick
