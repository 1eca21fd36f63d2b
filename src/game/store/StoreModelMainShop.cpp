/*
 * Restores, unlocks, rolls and saves the stock of the shops, and records what is bought from it.
 * The stock lives in dicShopInfo as shared slots, and a purchase names its slot by that shared
 * object. The shop table must be loaded first, because loading and unlocking walk its shops and a
 * roll looks its shop up there. A roll replaces the whole slot list and saves it before the event
 * goes out, so listeners read the new stock.
 */
#include "game/core/Extensions.h"
#include "game/core/GameManager.h"
#include "game/data/JsonTool.h"
#include "game/store/StoreModel.h"

namespace tarnwick {

namespace {

using Slots = List<Shared<ShopGoodsInfo>>;

// Draws different goods of a group until the shop has `target` slots, or the group runs out.
void FillUpTo(Slots& slots, int target, const GoodsList& group) {
    const int bestSection = GameManager::inst()->GetBestSectionId(SectionGroup::NORMAL_MODE);
    // A list of its own, so that taking goods out below leaves the group of the catalogue whole.
    GoodsList candidates =
        group.Where([&](const GoodsData* goods) { return goods->unlockSection <= bestSection; });
    while (slots.Count() < target) {
        const int index = Extensions::RollIndex(candidates, &GoodsData::refreshWeight);
        // No candidate can be drawn, so the shop keeps fewer slots than `target`.
        if (index < 0) return;
        slots.Add(MakeShared<ShopGoodsInfo>(ShopGoodsInfo{candidates[index]->goodsId}));
        candidates.RemoveAt(index);
    }
}

}  // namespace

void StoreModel::LoadShopInfo() {
    const DateTime now = Clock::Now();
    const auto unlockTime = LoadSavedDate(PrefsKey::STORE_MAIN_SHOP_UNLOCK_TIME);
    mainShopUnlocked = unlockTime.has_value();
    mainShopUnlockTime = unlockTime.value_or(now);

    dicShopInfo.clear();
    for (const auto& [shopId, shop] : dicShopData) {
        // A shop with nothing saved starts empty and one full interval in the past: with an
        // interval of 3600 it counts as rolled an hour ago.
        const ShopInfo dueForARoll{now.AddSeconds(-shop.refreshInterval), {}};
        ShopInfo info =
            LoadSaved<ShopInfo>(PrefsKey::STORE_SHOP_INFO.For(shopId)).value_or(dueForARoll);
        // Goods may have left the table since the save, and a slot must lead to goods that exist.
        info.lstShopGoodsInfo.RemoveIf(
            [&](const auto& slot) { return !slot || !GetGoodsData(slot->goodsId); });
        dicShopInfo.Set(shopId, std::move(info));
    }
}

void StoreModel::UnlockMainShop() {
    mainShopUnlocked = true;
    mainShopUnlockTime = Clock::Now();
    SaveDate(PrefsKey::STORE_MAIN_SHOP_UNLOCK_TIME, mainShopUnlockTime);
    for (const auto& [shopId, shop] : dicShopData) RefreshShopInfo(shopId, mainShopUnlockTime);
}

void StoreModel::RefreshShopInfo(int shopId, DateTime refreshTime) {
    const ShopData& shop = dicShopData.At(shopId);
    Slots slots;
    // What one group cannot fill is left to the next.
    int target = 0;
    for (const auto& [group, count] : {std::pair(shop.freeGoodsGroup, shop.freeGoodsCount),
                                       std::pair(shop.goodsGroup, shop.goodsCount),
                                       std::pair(shop.goodsGroup2, shop.goodsCount2)}) {
        if (group == GoodsGroup::NONE) continue;
        // Targets add up: counts of 1, 3 and 2 give 1, 4 and 6, so if the first group is empty the
        // second draws four.
        target += count;
        FillUpTo(slots, target, GetGoodsDataByGroup(group));
    }
    dicShopInfo.Set(shopId, {refreshTime, std::move(slots)});
    SaveShopInfo(shopId);
    SendEvent(StoreEvent::REFRESH_SHOP_INFO, shopId);
}

void StoreModel::SaveShopInfo(int shopId) const {
    SaveJson(PrefsKey::STORE_SHOP_INFO.For(shopId), dicShopInfo.At(shopId));
}

void StoreModel::AddBoughtTimes(int shopId, const Shared<ShopGoodsInfo>& goodsInfo) {
    if (!dicShopInfo.At(shopId).lstShopGoodsInfo.Contains(goodsInfo)) return;
    goodsInfo->boughtTimes = Math::SaturatingAdd(goodsInfo->boughtTimes, 1);
    SaveShopInfo(shopId);
    SendEvent(StoreEvent::SHOP_GOODS_BOUGHT_TIMES_UPDATE);
}

bool StoreModel::HasMainShopRedDot() const {
    return std::ranges::any_of(dicShopInfo,
                               [](const auto& shop) { return shop.second.hasRedDot(); });
}

}  // namespace tarnwick
