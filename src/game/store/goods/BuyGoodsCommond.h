#pragma once

#include <functional>
#include <string>

#include "game/ads/AnalysticsTypes.h"
#include "game/core/ICommond.h"
#include "game/store/goods/ShopData.h"

namespace tarnwick {

// Pays for one goods in the way that its sale type says, and grants it. It is also true when only a
// video or a real-money payment has begun; the goods then follows when that succeeds.
class BuyGoodsCommond : public ICommond {
public:
    BuyGoodsCommond(const std::string& goodsId, GAIN_MONEY_USAGE logMoneyUsage,
                    GAIN_MATERIAL_TYPE logGainMaterial);

    bool Excute() override;

protected:
    bool Buy(const std::function<void()>& onGranted) const;

private:
    bool TryPayCurrency() const;
    bool TryPayMaterial() const;
    void GiveItem() const;

    const GoodsData* _goodsData;
    GAIN_MONEY_USAGE _logMoneyUsage;
    GAIN_MATERIAL_TYPE _logGainMaterial;
};

// The same for a slot of the main shop, which is used up only when its goods is granted: counted
// as soon as a video or a payment began, a video closed early or a payment called off would use up
// a purchase of the slot that gave nothing.
class BuyMainShopGoodsCommond : public BuyGoodsCommond {
public:
    BuyMainShopGoodsCommond(
        int shopId, Shared<ShopGoodsInfo> goodsInfo,
        GAIN_MONEY_USAGE logMoneyUsage = GAIN_MONEY_USAGE::BUY_MAIN_SHOP_GOODS,
        GAIN_MATERIAL_TYPE logGainMaterial = GAIN_MATERIAL_TYPE::BUY_MAIN_SHOP_GOODS);

    bool Excute() override;

private:
    int _shopId;
    Shared<ShopGoodsInfo> _goodsInfo;
};

}  // namespace tarnwick
