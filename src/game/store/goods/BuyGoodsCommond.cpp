/*
 * Buys one goods by taking its price and then granting the item, with one branch for each sale
 * type. Free goods, game currency and materials are settled within the call, while videos and
 * real-money payments finish later through a callback. A payment helper that returns false has
 * taken nothing, and the grant is then skipped. The main-shop variant adds one step after the
 * grant, which counts the purchase against its slot.
 */
#include "game/store/goods/BuyGoodsCommond.h"

#include "engine/core/Log.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/core/GameManager.h"
#include "game/core/GameTool.h"
#include "game/core/Message.h"
#include "game/data/GameText.h"
#include "game/items/ItemModel.h"
#include "game/items/ItemTool.h"
#include "game/store/IAPCenter.h"
#include "game/store/StoreModel.h"
#include "game/store/StoreVideo.h"
#include "game/store/offers/PurchaseWindowTool.h"
#include "game/ui/GetItemWindow.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {

namespace {

// Waits for the purchase centre to grant a product. Only one payment runs at a time, so a new one
// replaces one that has failed.
class AwaitedPayment : public Owner, public Global<AwaitedPayment> {
public:
    AwaitedPayment() {
        Message::AddListener(MsgType::PROCESS_PURCHASE, this, &AwaitedPayment::OnPurchase);
    }

    // Has to be called before the payment starts, so that a grant which is reported at once still
    // finds its callback.
    void Await(std::string productId, std::function<void()> onGranted) {
        _productId = std::move(productId);
        _onGranted = std::move(onGranted);
    }

private:
    void OnPurchase(const std::string& productId) {
        // The callback is cleared before it runs, so a repeated message for the same product does
        // nothing. Messages for other products leave it waiting.
        if (_onGranted && productId == _productId) std::exchange(_onGranted, nullptr)();
    }

    std::string _productId;
    std::function<void()> _onGranted;
};

bool TryPayDiamonds(int cost) {
    if (GameManager::inst()->GetDiamant() < cost) {
        GameTool::DiamondNotEnoughPopupStoreWindow();
        return false;
    }
    GameManager::inst()->ChangeDiamond(-cost);
    AnalysticsUtil::CollectUseGoldEvent(MONEY_TYPE::MT_DIAMOND, cost,
                                        USE_GOLD_USAGE::USAGE_MAIN_SHOP_COST);
    return true;
}

bool TryPayCoins(int cost) {
    if (GameManager::inst()->GetCoin() < cost) {
        // A special offer, if one was shown, takes the place of the general popup. The purchase
        // fails either way, since no coins were added here.
        if (PurchaseWindowTool::ShowPurchaseGoldAutoPopupWindow()) return false;
        GameTool::CoinNotEnoughPopupStoreWindow();
        return false;
    }
    GameManager::inst()->ChangeCoin(-cost);
    AnalysticsUtil::CollectUseGoldEvent(MONEY_TYPE::MT_GOLD, cost,
                                        USE_GOLD_USAGE::USAGE_MAIN_SHOP_COST);
    return true;
}

}  // namespace

// Keeps a pointer into StoreModel's goods table, not a copy. Copies of the command made for a
// video share it, so the table entry has to outlive them.
BuyGoodsCommond::BuyGoodsCommond(const std::string& goodsId, GAIN_MONEY_USAGE logMoneyUsage,
                                 GAIN_MATERIAL_TYPE logGainMaterial)
    : _goodsData(&StoreModel::inst()->dicGoodsData.At(goodsId)),
      _logMoneyUsage(logMoneyUsage),
      _logGainMaterial(logGainMaterial) {}

bool BuyGoodsCommond::Excute() {
    return Buy([] {});
}

bool BuyGoodsCommond::Buy(const std::function<void()>& onGranted) const {
    // It holds a copy, because a video outlasts the command.
    const auto grant = [command = *this, onGranted] {
        command.GiveItem();
        onGranted();
        return true;
    };
    switch (_goodsData->saleType) {
        case SaleType::FREE: return grant();
        case SaleType::USE_CURRENCY: return TryPayCurrency() && grant();
        case SaleType::MATERIAL_EXCHANGE: return TryPayMaterial() && grant();
        case SaleType::IAP:
        case SaleType::SUBSCRIBE:
            // Only `onGranted` is handed over, not `grant`: the purchase centre gives out the
            // product itself, and GiveItem would give it a second time. The wait is set up before
            // the payment begins.
            AwaitedPayment::inst()->Await(_goodsData->currencyId(), onGranted);
            IAPCenter::inst()->BuyGoods(*_goodsData);
            return true;
        case SaleType::AD: {
            const StoreVideo video(_goodsData->currencyId());
            if (video.IsSkipped()) return grant();
            if (!video.CheckAvailable()) return false;
            video.Show(grant);
            return true;
        }
    }
    // Nothing was paid or granted; reported as done, it would use up a main-shop slot for nothing.
    Log::Warning("未处理的出售类型 {0}", static_cast<int>(_goodsData->saleType));
    return false;
}

bool BuyGoodsCommond::TryPayCurrency() const {
    // Text that is not a number is read as 0 and then compared like any other currency value.
    const auto currency = CurrencyType{TryParseInt(_goodsData->currencyId()).value_or(0)};
    if (currency == CurrencyType::DIAMOND) return TryPayDiamonds(_goodsData->cost());
    if (currency == CurrencyType::COIN) return TryPayCoins(_goodsData->cost());
    // As with an unknown sale type: nothing is paid, so nothing is granted or counted.
    Log::Warning("goods {0} costs the unknown currency {1}", _goodsData->goodsId,
                 _goodsData->currencyId());
    return false;
}

bool BuyGoodsCommond::TryPayMaterial() const {
    ItemModel& items = *ItemModel::inst();
    const std::string& materialId = _goodsData->currencyId();
    const int cost = _goodsData->cost();
    // A count equal to the cost is enough: 5 of a material pay a cost of 5 and leave none.
    if (items.GetItemCount(materialId) < cost) {
        GameTool::ShowGameTip(GameText::NOT_ENOUGH(items.GetItemName(materialId)));
        return false;
    }
    items.UseItem(materialId, cost);
    AnalysticsUtil::CollectUseMaterialEvent(USE_MATERIAL_TYPE::MATERIAL_USE_MAIN_SHOP_BUY,
                                            materialId, cost);
    return true;
}

void BuyGoodsCommond::GiveItem() const {
    const GoodsData& goods = *_goodsData;
    [[maybe_unused]] const GiveItemResult result = ItemTool::GiveItem(
        DropInfo::Create(goods.itemId, goods.itemCount), _logMoneyUsage, _logGainMaterial);
    WindowManager::Open<GetItemWindow>(result);
    // For a video, `currencyId` names a placement and not something spent, so "0" is logged in its
    // place, as for free goods.
    const std::string costItem = goods.costsNothing() ? "0" : goods.currencyId();
    AnalysticsUtil::CollectBuyMainSoulStoneShopItem(goods.goodsId, goods.itemId, goods.itemCount,
                                                    goods.saleType, costItem, goods.cost());
}

// The base class is initialised first, so it reads the goods id before `goodsInfo` is moved into
// the member.
BuyMainShopGoodsCommond::BuyMainShopGoodsCommond(int shopId, Shared<ShopGoodsInfo> goodsInfo,
                                                 GAIN_MONEY_USAGE logMoneyUsage,
                                                 GAIN_MATERIAL_TYPE logGainMaterial)
    : BuyGoodsCommond(goodsInfo->goodsId, logMoneyUsage, logGainMaterial),
      _shopId(shopId),
      _goodsInfo(std::move(goodsInfo)) {}

bool BuyMainShopGoodsCommond::Excute() {
    // Captures the shop id and a shared hold on the slot instead of `this`, because the grant can
    // come after the command is gone.
    return Buy([shopId = _shopId, slot = _goodsInfo] {
        StoreModel::inst()->AddBoughtTimes(shopId, slot);
    });
}

}  // namespace tarnwick
