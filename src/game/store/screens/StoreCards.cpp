#include "game/store/screens/StoreCards.h"

#include <fmt/format.h>

#include "engine/data/Prefs.h"
#include "engine/draw/Template.h"
#include "game/core/AssetManager.h"
#include "game/data/PrefsKey.h"
#include "game/store/goods/GoodsData.h"
#include "game/ui/UiEffect.h"
#include "widgets/Graph.h"

namespace tarnwick::StoreCards {
namespace {

// The catalogue's price, in US dollars, until the store has answered with its own.
std::string DollarPrice(float price) { return fmt::format("${:.2f}", price); }

}  // namespace

void ShowEffect(Graph& holder, const char* path, float scale) {
    if (holder.object()) return;
    ShowInHolder(Ref<Graph>(&holder), AssetManager::Load<Template>(path), scale);
}

std::string IapPrice(const GoodsData& goods) {
    // PENDING(IAPCenter): return IAPCenter::inst()->GetIapPrice(goods.goodsId);
    return DollarPrice(goods.price);
}

std::string IapInvalidPrice(const GoodsData& goods) {
    // PENDING(IAPCenter): return IAPCenter::inst()->GetIapInvalidPrice(goods.goodsId);
    return DollarPrice(goods.priceInvalid);
}

int BuyGoodsCount(const GoodsData& goods) {
    // PENDING(IAPCenter): return IAPCenter::inst()->GetBuyGoodsCount(goods.goodsId);
    return Prefs::GetInt(PrefsKey::STORE_GOODS_BUY_TIMES.For(goods.goodsId));
}

void BuyGoods([[maybe_unused]] const GoodsData& goods) {
    // PENDING(IAPCenter): IAPCenter::inst()->BuyGoods(goods);
}

}  // namespace tarnwick::StoreCards
