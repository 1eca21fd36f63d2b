/*
 * Fills an equipment cell from an owned piece and the equipment and item tables, and lights it
 * from golden quality upwards.
 */
#include "game/ui/UIEquipGrid.h"

#include "engine/scene/SceneObject.h"
#include "game/core/CommonAssets.h"
#include "game/data/GameText.h"
#include "game/equipment/EquipModel.h"
#include "game/items/ItemModel.h"
#include "game/ui/UiEffect.h"

namespace tarnwick {

void UIEquipGrid::UpdateEquipInfo(const Shared<EquipInfo>& equipInfo) {
    const EquipData* equip =
        equipInfo ? EquipModel::inst()->GetEquipData(equipInfo->equipId) : nullptr;
    // Each lookup depends on the one before, so a found item means that equipInfo and equip are
    // not null below.
    const ItemData* item = equip ? ItemModel::inst()->GetItemData(equipInfo->itemId) : nullptr;
    SetVisible(item != nullptr);
    if (!item) return;
    frmEquipPart->ctrlEquipPart->SetSelectedIndex(equip->equipPart);
    ctrlEquipQuality->SetSelectedIndex(item->itemQuality);
    imgEquip->SetUrl(ItemModel::inst()->GetItemIcon(item->itemId));
    txtEquipLv->SetText(GameText::LEVEL_2(equipInfo->equipLv));
    ShowLight(item->itemQuality >= ItemQuality::GOLDEN);
}

void UIEquipGrid::ShowLight(bool show) {
    constexpr float LIGHT_SCALE = 100;
    effectHolder->SetVisible(show);
    const Template* light = CommonAssets::inst()->equipGridBgEffectPrefab;
    // The light is created only while the holder is empty, so a reused grid hides and shows the
    // same one.
    if (show && light && !effectHolder->object()) ShowInHolder(effectHolder, light, LIGHT_SCALE);
}

}  // namespace tarnwick
