#pragma once

#include <string>

#include "engine/core/Math.h"
#include "game/ads/AnalysticsTypes.h"
#include "game/items/DropInfo.h"
#include "game/items/ItemTypes.h"

namespace tarnwick {

// What one grant produced.
struct GiveItemResult {
    void Merge(const GiveItemResult& mergeResult) {
        upgradeLv += mergeResult.upgradeLv;
        lstDropInfo.AddRange(mergeResult.lstDropInfo);
    }

    DropList lstDropInfo;  // after gifts were opened, pets converted and equal items merged
    int upgradeLv = 0;     // player levels gained
};

// The one way by which items and currencies reach the player, and the words and colours for them.
class ItemTool {
public:
    // Conversions and merging rewrite the caller's records, so a list shown afterwards shows what
    // was really given. With topBarEffect, coins, diamonds and energy fly to the top bar.
    // The two reasons are for analytics; NONE reports nothing.
    static GiveItemResult GetAllDropItems(
        const DropList& lstDropInfo, GAIN_MONEY_USAGE logGainMoney = GAIN_MONEY_USAGE::NONE,
        GAIN_MATERIAL_TYPE logGainMaterial = GAIN_MATERIAL_TYPE::NONE, bool topBarEffect = false,
        float topBarEffectDelay = 0, bool showConvertPetDebrisTip = true);
    static GiveItemResult GiveItem(const Shared<DropInfo>& dropInfo,
                                   GAIN_MONEY_USAGE logMoneyUsage = GAIN_MONEY_USAGE::NONE,
                                   GAIN_MATERIAL_TYPE logGainMaterial = GAIN_MATERIAL_TYPE::NONE,
                                   bool topBarEffect = false);

    // Adds later drops of an item into its first record, and leaves out unknown items.
    static DropList MergeDropInfos(const DropList& lstDropInfo);
    // Leaves newDropInfo as it is, and out of the list.
    static void MergeNewDropToDropInfos(DropList& lstDropInfo, const Shared<DropInfo>& newDropInfo);

    static ItemStackType GetItemStackType(ItemType itemType);
    static CurrencyType GetItemCurrencyType(const std::string& itemId);
    static std::string CurrencyString(CurrencyType currencyType);
    static std::string GetItemQualityDesc(ItemQuality itemQuality, bool withColor);
    static std::string GetItemQualityUnlockAttr(ItemQuality itemQuality);
    static Color GetItemQualityTextColor(ItemQuality itemQuality);

    // Equipment opens in its own window; an unknown item opens nothing.
    static void OpenItemInfoWindow(const std::string& itemId);
};

}  // namespace tarnwick
