#pragma once

#include <string>

#include "engine/core/Shared.h"
#include "engine/data/DateTime.h"
#include "game/store/goods/GoodsData.h"

namespace tarnwick {

// Positions in StoreDefine::LST_MAIN_SHOP_ID.
enum class MainShopPage { DIAMOND, SOUL_STONE, CHIP, EXPEDITION2 };

// One page of the main shop: the three groups that it is stocked from, and how often.
struct ShopData {
    int shopId = 0;
    GoodsGroup freeGoodsGroup = GoodsGroup::NONE;
    int freeGoodsCount = 0;
    GoodsGroup goodsGroup = GoodsGroup::NONE;
    int goodsCount = 0;
    GoodsGroup goodsGroup2 = GoodsGroup::NONE;
    int goodsCount2 = 0;
    int refreshInterval = 0;  // seconds
    bool showBuyLimitTimes = false;

    JSON_FIELDS(shopId, freeGoodsGroup, freeGoodsCount, goodsGroup, goodsCount, goodsGroup2,
                goodsCount2, refreshInterval, showBuyLimitTimes)
};

// One slot of a shop. It lasts until the next roll.
struct ShopGoodsInfo {
    const GoodsData& data() const;
    bool isSoldOut() const;
    // Something can be claimed here for nothing, and not without end.
    bool hasRedDot() const;

    std::string goodsId;
    int boughtTimes = 0;

    JSON_FIELDS(goodsId, boughtTimes)
};

// The saved stock of one shop.
struct ShopInfo {
    bool hasRedDot() const;
    // By show order, then by goods id.
    List<Shared<ShopGoodsInfo>> SortedGoods() const;

    DateTime lastRefreshTime;
    List<Shared<ShopGoodsInfo>> lstShopGoodsInfo;

    JSON_FIELDS(lastRefreshTime, lstShopGoodsInfo)
};

}  // namespace tarnwick
