#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/data/JsonFields.h"

namespace tarnwick {

// How a goods is paid, and so what its `currencyId` names.
enum class SaleType {
    FREE,
    IAP,                // a consumable product of the billing service
    SUBSCRIBE,          // a subscription product
    USE_CURRENCY,       // a CurrencyType, as a number
    MATERIAL_EXCHANGE,  // the item that is spent
    AD,                 // the placement of a rewarded video
};

// Which page, offer or feature sells a goods. The list is open: the shelves of the main shop are
// groups from 100 on, which only ShopData names.
enum class GoodsGroup {
    NONE,
    SECTION_GIFT,
    DIAMOND,
    DAILY_GIFT,
    WEEKLY_GIFT,
    PURCHASE_WINDOW_GOLD,
    PURCHASE_WINDOW_MATERIAL,
    PURCHASE_HERO,
    MATCH_TOKEN,
    DIAMOND_TO_COIN,
    HERO_SECTION_GIFT,
    HERO_SPECIAL_GIFT,
    MATCH_TOKEN_2,
    MYSTERY_MAN_RESTORE_HP_POTION,
    HORN,
    SUPREME_MEMBER_SUBSCRIPTION,
    EQUIP_CHEST_GOLEND,
    PURCHASE_WINDOW_HERO_UPGRADE,
    PURCHASE_WINDOW_HERO_AWAKE,
    DIAMOND_MEMBER,
    PURCHASE_WINDOW_PET_GIFT,
    PURCHASE_WINDOW_PET_UP,
    DIAMOND_TO_COIN_NEW,
    PURCHASE_WINDOW_EQUIP_GIFT,
    DIAMOND_NEW,
    DIAMOND_MEMBER_SUBSCRIPTION,
    BOUNTY_TOKEN,
};

// One thing that can be bought or claimed, and how it is paid.
struct GoodsData {
    const std::string& currencyId() const { return currencyIdAndroid; }
    const std::string& adjustToken() const { return adjustTokenAND; }
    // The price in a currency or material of the game.
    int cost() const { return static_cast<int>(price); }
    bool costsMoney() const { return saleType == SaleType::IAP || saleType == SaleType::SUBSCRIBE; }
    bool costsNothing() const { return saleType == SaleType::FREE || saleType == SaleType::AD; }

    std::string goodsId;
    GoodsGroup goodsGroup = GoodsGroup::NONE;
    SaleType saleType = SaleType::FREE;
    std::string currencyIdAndroid;
    std::string adjustTokenAND;  // names the revenue event at the attribution service
    float price = 0;             // US dollars, where it costs money
    float priceInvalid = 0;      // shown crossed out
    float discount = 0;          // the share of the full value that is saved; 0 shows no badge
    int buyLimitTimes = 0;       // for each roll of the main shop; 0 is no limit
    int refreshWeight = 0;
    int showOrder = 0;
    std::string itemId;
    int itemCount = 0;
    int unlockSection = 0;
    std::string unlockHero;
    int unlockQuestGroup = 0;

    JSON_FIELDS(goodsId, goodsGroup, saleType, currencyIdAndroid, adjustTokenAND, price,
                priceInvalid, discount, buyLimitTimes, refreshWeight, showOrder, itemId, itemCount,
                unlockSection, unlockHero, unlockQuestGroup)
};

using GoodsList = List<const GoodsData*>;

}  // namespace tarnwick
