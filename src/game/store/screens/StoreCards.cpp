#include "game/store/screens/StoreCards.h"

#include "engine/data/Prefs.h"
#include "engine/draw/Template.h"
#include "game/core/AssetManager.h"
#include "game/data/PrefsKey.h"
#include "game/store/IAPCenter.h"
#include "game/store/goods/GoodsData.h"
#include "game/ui/UiEffect.h"
#include "widgets/Graph.h"

namespace tarnwick::StoreCards {

void ShowEffect(Graph& holder, const char* path, float scale) {
    if (holder.object()) return;
    ShowInHolder(Ref<Graph>(&holder), AssetManager::Load<Template>(path), scale);
}

std::string IapPrice(const GoodsData& goods) {
    return IAPCenter::inst()->GetIapPrice(goods.goodsId);
}

std::string IapInvalidPrice(const GoodsData& goods) {
    return IAPCenter::inst()->GetIapInvalidPrice(goods.goodsId);
}

int BuyGoodsCount(const GoodsData& goods) {
    return IAPCenter::inst()->GetBuyGoodsCount(goods.goodsId);
}

void BuyGoods(const GoodsData& goods) { IAPCenter::inst()->BuyGoods(goods); }

}  // namespace tarnwick::StoreCards
