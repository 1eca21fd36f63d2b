/*
 * Answers what a shop page asks about its slots. A slot saves just a goods id and a count, and
 * looks up the rest in StoreModel.
 */
#include "game/store/goods/ShopData.h"

#include <tuple>

#include "game/store/StoreModel.h"

namespace tarnwick {

const GoodsData& ShopGoodsInfo::data() const {
    return StoreModel::inst()->dicGoodsData.At(goodsId);
}

bool ShopGoodsInfo::isSoldOut() const {
    // A limit of 0 never sells out; with a limit of 3, the third purchase does it.
    return data().buyLimitTimes >= 1 && boughtTimes >= data().buyLimitTimes;
}

bool ShopGoodsInfo::hasRedDot() const {
    return data().costsNothing() && data().buyLimitTimes >= 1 && !isSoldOut();
}

bool ShopInfo::hasRedDot() const {
    return lstShopGoodsInfo.Any([](const auto& slot) { return slot->hasRedDot(); });
}

List<Shared<ShopGoodsInfo>> ShopInfo::SortedGoods() const {
    List<Shared<ShopGoodsInfo>> sorted = lstShopGoodsInfo;
    sorted.Sort([](const auto& a, const auto& b) {
        return std::tie(a->data().showOrder, a->goodsId) <
               std::tie(b->data().showOrder, b->goodsId);
    });
    return sorted;
}

}  // namespace tarnwick
