/*
 * Loads the item catalogue and the saved bag, answers look-ups on both, and changes the bag. The
 * catalogue must be loaded for anything that depends on an item's type, such as the typed lists
 * and the material totals. AddItem and UseItem change a stack, count materials, send the event and
 * then save the whole bag. A stack is shared with the lists handed out, so their readers see later
 * changes to it.
 */
#include "game/items/ItemModel.h"

#include "game/data/JsonTool.h"
#include "game/equipment/EquipModel.h"
#include "game/items/DropInfo.h"
#include "game/items/ItemDefine.h"
#include "game/items/QualityStyle.h"

namespace tarnwick {

namespace {

constexpr int MANY_COINS = 2000;
constexpr int SOME_DIAMONDS = 6;
constexpr int MANY_DIAMONDS = 20;

// Parts without a case get an empty name, which GetItemEquipPartIcon turns into an empty address.
std::string_view PartPictureName(EquipPart part) {
    switch (part) {
        case EquipPart::WEAPON: return "装备图标-左小图-枪";
        case EquipPart::HAT: return "装备图标-左小图-帽子";
        case EquipPart::CLOTHES: return "装备图标-左小图-衣服";
        case EquipPart::BADGE: return "装备图标-左小图-徽章";
        case EquipPart::BOOTS: return "装备图标-左小图-靴子";
        default: return "";
    }
}

// The time runs from now, on the device clock. PERMANENT leaves the stack without an end, whatever
// its count.
Shared<ItemInfo> NewStack(const std::string& itemId, int count, uint32_t seconds) {
    const bool timed = seconds != DropInfo::PERMANENT;
    return MakeShared<ItemInfo>(ItemInfo{
        .itemId = itemId,
        .itemCount = count,
        .limitTime = timed,
        .expirationTime = timed ? Clock::Now().AddSeconds(seconds) : DateTime::MinValue(),
        .isNew = true,
    });
}

// A stack held for good stays so, and a permanent grant makes a timed one permanent. Otherwise the
// seconds are added to the old end, not to now: with 600 seconds left, another 3600 make 4200.
void Prolong(ItemInfo& stack, uint32_t seconds) {
    if (!stack.limitTime) return;
    stack.limitTime = seconds != DropInfo::PERMANENT;
    stack.expirationTime =
        stack.limitTime ? stack.expirationTime.AddSeconds(seconds) : DateTime::MinValue();
}

}  // namespace

void ItemModel::LoadItemData(std::string_view dataPath) {
    _dicItemData = LoadTable<Map<std::string, ItemData>>(dataPath);
    // The index points into _dicItemData, so it has to be rebuilt whenever the table is replaced.
    // Pointers from the look-ups should not be kept across a load either.
    _dicEquipItemData.clear();
    for (const ItemData* item : GetItemDataList(ItemType::EQUIP)) {
        _dicEquipItemData.Set(item->equipId(), item);
    }
}

void ItemModel::LoadItemInfo() {
    const auto saved = LoadSavedOrNew<Map<std::string, Shared<ItemInfo>>>(PrefsKey::ITEM_INFO);
    _dicItemInfo.clear();
    for (const auto& [itemId, stack] : saved) {
        // Dropping empty entries here lets the other methods use every stack they find without a
        // null check.
        if (!stack) continue;
        stack->itemId = itemId;  // one that named another item could never be spent
        _dicItemInfo.Set(itemId, stack);
    }
}

void ItemModel::SaveItemInfo() const { SaveJson(PrefsKey::ITEM_INFO, _dicItemInfo); }

const ItemData* ItemModel::GetItemData(const std::string& itemId) const {
    return _dicItemData.Find(itemId);
}

const ItemData* ItemModel::GetItemDataByEquipId(const std::string& equipId) const {
    return _dicEquipItemData.Get(equipId);
}

List<const ItemData*> ItemModel::GetItemDataList(ItemType itemType) const {
    List<const ItemData*> items;
    for (const auto& [itemId, item] : _dicItemData) {
        if (item.itemType == itemType) items.Add(&item);
    }
    return items;
}

bool ItemModel::IsOfType(const std::string& itemId, ItemType itemType) const {
    const ItemData* item = GetItemData(itemId);
    return item && item->itemType == itemType;
}

std::string ItemModel::GetItemName(const std::string& itemId) const {
    const ItemData* item = GetItemData(itemId);
    return item ? item->itemName_t() : "";
}

int ItemModel::GetItemSaleDiamond(const std::string& itemId) const {
    const ItemData* item = GetItemData(itemId);
    return item ? item->saleDiamond : 0;
}

std::string ItemModel::GetItemIcon(const std::string& itemId) const {
    const ItemData* item = GetItemData(itemId);
    return item ? Format(ItemDefine::ITEM_ICON_PATH, item->itemIcon) : "";
}

std::string ItemModel::GetItemBgIcon(const std::string& itemId) const {
    const ItemData* item = GetItemData(itemId);
    if (!item) return "";
    return Format(ItemDefine::EQUIP_BG_ICON_PATH, GetEquipBgNameByQuality(item->itemQuality));
}

std::string ItemModel::GetItemEquipPartIcon(const std::string& itemId) const {
    if (!IsOfType(itemId, ItemType::EQUIP)) return "";
    // The type check above has already proved that the item exists, so its row can be used
    // directly.
    const EquipData* equip = EquipModel::inst()->GetEquipData(GetItemData(itemId)->equipId());
    const std::string_view name = equip ? PartPictureName(equip->equipPart) : "";
    return name.empty() ? "" : Format(ItemDefine::EQUIP_BG_ICON_PATH, name);
}

std::string ItemModel::GetEquipBgNameByQuality(ItemQuality itemQuality) {
    return std::string(QualityStyle::Of(itemQuality).background);
}

// Each limit belongs to the larger picture: 1999 coins give COIN_ITEM_ID and 2000 give
// COIN_ITEM_ID_2. For diamonds the steps are up to 5, 6 to 19, and from 20. Other currencies give
// an empty id.
std::string ItemModel::GetCurrencyItemIdByCount(CurrencyType currencyType, int count) {
    switch (currencyType) {
        case CurrencyType::COIN:
            return count < MANY_COINS ? ItemDefine::COIN_ITEM_ID : ItemDefine::COIN_ITEM_ID_2;
        case CurrencyType::DIAMOND:
            if (count < SOME_DIAMONDS) return ItemDefine::DIAMOND_ITEM_ID;
            if (count < MANY_DIAMONDS) return ItemDefine::DIAMOND_ITEM_ID_2;
            return ItemDefine::DIAMOND_ITEM_ID_3;
        default: return "";
    }
}

int ItemModel::GetItemCount(const std::string& itemId) const {
    const auto stack = _dicItemInfo.Get(itemId);
    return stack ? stack->itemCount : 0;
}

// A stack whose id has no catalogue row matches no type, so it appears in GetAllItemInfo but not
// here.
List<Shared<ItemInfo>> ItemModel::GetItemList(ItemType itemType) const {
    return GetAllItemInfo().Where(
        [&](const auto& stack) { return IsOfType(stack->itemId, itemType); });
}

bool ItemModel::ItemIsNew(const std::string& itemId) const {
    const auto stack = _dicItemInfo.Get(itemId);
    return stack && stack->isNew;
}

bool ItemModel::HasNewItem(ItemType itemType) const {
    return GetItemList(itemType).Any([](const auto& stack) { return stack->isNew; });
}

void ItemModel::AddItem(const std::string& itemId, int getCount, uint32_t addLeftSecond,
                        ItemStackType itemStackType) {
    const auto stack = _dicItemInfo.Get(itemId);
    if (!stack) {
        // The first grant sets both count and time, whichever way the item stacks. After that
        // STACK_TIME changes just the time, and other types change just the count.
        _dicItemInfo.Set(itemId, NewStack(itemId, getCount, addLeftSecond));
    } else if (itemStackType == ItemStackType::STACK_TIME) {
        Prolong(*stack, addLeftSecond);
    } else {
        // Saturating keeps a huge stack at the largest int instead of wrapping to a negative
        // count.
        stack->itemCount = Math::SaturatingAdd(stack->itemCount, getCount);
    }
    if (IsOfType(itemId, ItemType::MATERIAL)) totalGetMaterialCount += getCount;
    SendEvent(ItemEvent::ITEM_INFO_UPDATE, itemId);
    SaveItemInfo();
}

void ItemModel::UseItem(const std::string& itemId, int useCount) {
    // The caller's itemId may be the string inside this very stack, as in the expiry check.
    // Holding the handle keeps it valid after the removal below.
    const auto stack = _dicItemInfo.Get(itemId);
    if (!stack) return;
    // The subtraction is done in 64 bits so that it cannot overflow before it is brought back into
    // int range.
    stack->itemCount = Math::Saturate(int64_t{stack->itemCount} - useCount);
    // An empty stack leaves the bag, and its tag and expiry go with it; the next AddItem starts a
    // new one.
    if (stack->itemCount < 1) _dicItemInfo.Remove(itemId);
    if (IsOfType(itemId, ItemType::MATERIAL)) totalUseMaterialCount += useCount;
    SendEvent(ItemEvent::ITEM_INFO_UPDATE, itemId);
    SaveItemInfo();
}

void ItemModel::ClearItemNewTag(const std::string& itemId) {
    const auto stack = _dicItemInfo.Get(itemId);
    if (!stack) return;
    stack->isNew = false;
    SaveItemInfo();
    SendEvent(ItemEvent::ITEM_INFO_UPDATE);
}

}  // namespace tarnwick
