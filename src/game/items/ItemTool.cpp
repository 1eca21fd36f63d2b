/*
 * Read-only lookups about items: how a type stacks, which currency an item stands for, and how a
 * quality is worded and coloured. The quality methods all go through QualityStyle::Of, so a value
 * outside the known qualities gets the plain style. The grant code relies on GetItemStackType both
 * to merge drops and to add them to the bag.
 */
#include "game/items/ItemTool.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "game/data/GameText.h"
#include "game/items/ItemModel.h"
#include "game/items/QualityStyle.h"

namespace tarnwick {

ItemStackType ItemTool::GetItemStackType(ItemType itemType) {
    switch (itemType) {
        case ItemType::EQUIP:
        case ItemType::CURRENCY:
        case ItemType::GIFT:
        case ItemType::PET: return ItemStackType::NONE;
        case ItemType::MATERIAL:
        case ItemType::HERO_DEBRIS:
        case ItemType::PET_DEBRIS: return ItemStackType::STACK_COUNT;
        case ItemType::PLAYER_HEAD:
        case ItemType::PLAYER_HEAD_FRAME: return ItemStackType::STACK_TIME;
    }
    // Reached only by a value that no case names; it is logged and then treated as not stacking.
    Log::Error("未处理的物品类型：{0}", itemType);
    return ItemStackType::NONE;
}

CurrencyType ItemTool::GetItemCurrencyType(const std::string& itemId) {
    const ItemData* item = ItemModel::inst()->GetItemData(itemId);
    // Checked before the cast, because itemParam holds a currency number only for currency items.
    if (!item || item->itemType != ItemType::CURRENCY) return CurrencyType::NONE;
    return static_cast<CurrencyType>(item->itemParam);
}

std::string ItemTool::CurrencyString(CurrencyType currencyType) {
    switch (currencyType) {
        case CurrencyType::COIN: return GameText::COIN();
        case CurrencyType::DIAMOND: return GameText::DIAMOND();
        case CurrencyType::POWER: return GameText::POWER();
        case CurrencyType::EXPERIENCE: return GameText::EXPRIENCE();
        default: return "";
    }
}

std::string ItemTool::GetItemQualityDesc(ItemQuality itemQuality, bool withColor) {
    const QualityStyle& style = QualityStyle::Of(itemQuality);
    const std::string name = style.name();
    if (name.empty() || !withColor) return name;
    // Six padded hex digits: GREEN, 0x37CB00, opens with [color=#37CB00].
    return fmt::format("[color=#{:06X}]{}[/color]", style.rgb, name);
}

std::string ItemTool::GetItemQualityUnlockAttr(ItemQuality itemQuality) {
    return QualityStyle::Of(itemQuality).unlockLabel();
}

Color ItemTool::GetItemQualityTextColor(ItemQuality itemQuality) {
    return Color::Hex(QualityStyle::Of(itemQuality).rgb);
}

}  // namespace tarnwick
