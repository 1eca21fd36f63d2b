#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Map.h"
#include "engine/core/Shared.h"
#include "engine/data/Prefs.h"
#include "game/core/ModelBase.h"
#include "game/data/PrefsKey.h"
#include "game/items/ItemData.h"
#include "game/items/ItemInfo.h"

namespace tarnwick {

enum class ItemEvent {
    // Carries the item's id, or nothing when only a new tag was cleared.
    ITEM_INFO_UPDATE,
};

// The item catalogue and the player's bag. Every change is saved and announced at once.
// For an unknown id the look-ups answer null, 0 or an empty text.
class ItemModel : public ModelBase, public Global<ItemModel> {
public:
    void LoadItemData(std::string_view dataPath);
    void LoadItemInfo();

    const ItemData* GetItemData(const std::string& itemId) const;
    const ItemData* GetItemDataByEquipId(const std::string& equipId) const;
    List<const ItemData*> GetItemDataList(ItemType itemType) const;
    bool IsOfType(const std::string& itemId, ItemType itemType) const;
    std::string GetItemName(const std::string& itemId) const;
    int GetItemSaleDiamond(const std::string& itemId) const;

    // Addresses of pictures.
    std::string GetItemIcon(const std::string& itemId) const;
    std::string GetItemBgIcon(const std::string& itemId) const;
    std::string GetItemEquipPartIcon(const std::string& itemId) const;
    static std::string GetEquipBgNameByQuality(ItemQuality itemQuality);
    // The item whose picture suits an amount of coins or diamonds.
    static std::string GetCurrencyItemIdByCount(CurrencyType currencyType, int count);

    int GetItemCount(const std::string& itemId) const;
    List<Shared<ItemInfo>> GetAllItemInfo() const { return _dicItemInfo.Values(); }
    List<Shared<ItemInfo>> GetItemList(ItemType itemType) const;
    bool ItemIsNew(const std::string& itemId) const;
    bool HasNewItem(ItemType itemType) const;

    // For ItemTool alone: rewards go through the grant. 0 seconds means for good.
    void AddItem(const std::string& itemId, int getCount, uint32_t addLeftSecond,
                 ItemStackType itemStackType);
    // The caller checks the count: spending more than is held just empties the stack.
    void UseItem(const std::string& itemId, int useCount);
    void ClearItemNewTag(const std::string& itemId);

    // Lifetime counts.
    Saved<int> totalGetMaterialCount{PrefsKey::TOTAL_GET_MATERIAL_COUNT};
    Saved<int> totalUseMaterialCount{PrefsKey::TOTAL_USE_MATERIAL_COUNT};

private:
    void SaveItemInfo() const;

    Map<std::string, ItemData> _dicItemData;
    // By equipment id.
    Map<std::string, const ItemData*> _dicEquipItemData;
    Map<std::string, Shared<ItemInfo>> _dicItemInfo;
};

}  // namespace tarnwick
