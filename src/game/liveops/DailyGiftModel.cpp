/*
 * Keeps the purchase and claim marks of the daily and weekly gifts and picks the packs on offer.
 * LoadDailyGiftInfo restores the marks and clears those of a past day or week. DelayInitGoodsData
 * is a separate step, as it needs the store's goods and the player's best section. Buying,
 * claiming and resetting save their change before they send the event, so that listeners read the
 * new state.
 */
#include "game/liveops/DailyGiftModel.h"

#include "game/core/GameManager.h"
#include "game/core/TimeTool.h"
#include "game/data/JsonTool.h"
#include "game/data/PrefsKey.h"
#include "game/store/StoreModel.h"

namespace tarnwick {

void DailyGiftModel::LoadDailyGiftInfo() {
    using Bought = Map<std::string, bool>;
    dicDailyGiftBoughtGoods = LoadSavedOrNew<Bought>(PrefsKey::BOUGHT_DAILY_GIFT_GOODS);
    dailyGiftLastResetTime =
        LoadSavedDate(PrefsKey::DAILY_GIFT_LAST_RESET_TIME).value_or(DateTime());
    // Day and week are tested apart, so a new day in the same week clears only the daily marks.
    // Without a saved date, a default one is compared.
    if (!TimeTool::IsSameDay(Clock::Now(), dailyGiftLastResetTime)) ResetDailyGift();

    dicWeeklyGiftBoughtGoods = LoadSavedOrNew<Bought>(PrefsKey::BOUGHT_WEEKLY_GIFT_GOODS);
    weeklyGiftLastResetTime =
        LoadSavedDate(PrefsKey::WEEKLY_GIFT_LAST_RESET_TIME).value_or(DateTime());
    if (!TimeTool::IsSameWeek(Clock::Now(), weeklyGiftLastResetTime)) ResetWeeklyGift();
}

void DailyGiftModel::DelayInitGoodsData() {
    const StoreModel& store = *StoreModel::inst();
    lstDailyGoodsData = FiltGiftData(store.GetGoodsDataByGroup(GoodsGroup::DAILY_GIFT));
    lstWeeklyGoodsData = FiltGiftData(store.GetGoodsDataByGroup(GoodsGroup::WEEKLY_GIFT));
}

List<const GoodsData*> DailyGiftModel::FiltGiftData(const List<const GoodsData*>& lstGoodsData) {
    List<const GoodsData*> offered;
    const int best = GameManager::inst()->GetBestSectionId(SectionGroup::NORMAL_MODE);
    for (const GoodsData* goods : lstGoodsData) {
        // Points into `offered`, so that a replacement below keeps the product's place in the
        // list.
        const GoodsData** kept = offered.Find(
            [&](const GoodsData* other) { return other->currencyId() == goods->currencyId(); });
        // The first pack of a product is taken without a look at its section, so each product has
        // an offer even for a new player. With packs for sections 1, 5 and 9 and a best section of
        // 6, the pack of 1 is taken, then replaced by that of 5, and 9 is refused. This relies on
        // the lowest section coming first.
        if (!kept) {
            offered.Add(goods);
        } else if (goods->unlockSection > (*kept)->unlockSection && best >= goods->unlockSection) {
            *kept = goods;
        }
    }
    return offered;
}

bool DailyGiftModel::dailyGiftUnlocked() const {
    return Prefs::HasKey(PrefsKey::DAILY_GIFT_UNLOCKED);
}

void DailyGiftModel::UnlockDailyGift() {
    UnlockOnce(PrefsKey::DAILY_GIFT_UNLOCKED, DailyGiftEvent::UNLOCK_DAILY_GIFT);
}

bool DailyGiftModel::getedDaityFreeGift() const {
    return Prefs::GetInt(PrefsKey::GETED_DAILY_FREE_GIFT) != 0;
}

void DailyGiftModel::GetDailyFreeGift() {
    Prefs::SetInt(PrefsKey::GETED_DAILY_FREE_GIFT, 1);
    SendEvent(DailyGiftEvent::GET_DAILY_FREE_GIFT);
}

bool DailyGiftModel::getedFirstPayGift() const {
    return Prefs::GetInt(PrefsKey::GETED_FIRST_PAY_GIFT) != 0;
}

void DailyGiftModel::GetFirstPayGift() {
    Prefs::SetInt(PrefsKey::GETED_FIRST_PAY_GIFT, 1);
    SendEvent(DailyGiftEvent::GET_FIRST_PAY_GIFT);
}

bool DailyGiftModel::IsDailyGiftGoodsBought(const std::string& goodsId) const {
    // The presence of the id decides, not the stored value, so a reset has to empty the map.
    return dicDailyGiftBoughtGoods.Contains(goodsId);
}

void DailyGiftModel::BuyDailyGiftGoods(const std::string& goodsId) {
    // A repeat for the same pack neither saves nor sends the event again.
    if (IsDailyGiftGoodsBought(goodsId)) return;
    dicDailyGiftBoughtGoods.Set(goodsId, true);
    SaveJson(PrefsKey::BOUGHT_DAILY_GIFT_GOODS, dicDailyGiftBoughtGoods);
    SendEvent(DailyGiftEvent::BUY_DAILY_GIFT_GOODS);
}

bool DailyGiftModel::IsWeeklyGiftGoodsBought(const std::string& goodsId) const {
    return dicWeeklyGiftBoughtGoods.Contains(goodsId);
}

void DailyGiftModel::BuyWeeklyGiftGoods(const std::string& goodsId) {
    if (IsWeeklyGiftGoodsBought(goodsId)) return;
    dicWeeklyGiftBoughtGoods.Set(goodsId, true);
    SaveJson(PrefsKey::BOUGHT_WEEKLY_GIFT_GOODS, dicWeeklyGiftBoughtGoods);
    SendEvent(DailyGiftEvent::BUY_WEEKLY_GIFT_GOODS);
}

void DailyGiftModel::ResetDailyGift() {
    SaveDate(PrefsKey::DAILY_GIFT_LAST_RESET_TIME, dailyGiftLastResetTime = Clock::Now());
    // The mark of the free gift goes with the daily packs. The mark of the first purchase gift is
    // cleared by neither reset.
    Prefs::SetInt(PrefsKey::GETED_DAILY_FREE_GIFT, 0);
    dicDailyGiftBoughtGoods.clear();
    SaveJson(PrefsKey::BOUGHT_DAILY_GIFT_GOODS, dicDailyGiftBoughtGoods);
    SendEvent(DailyGiftEvent::RESET_DAILY_GIFT);
}

void DailyGiftModel::ResetWeeklyGift() {
    SaveDate(PrefsKey::WEEKLY_GIFT_LAST_RESET_TIME, weeklyGiftLastResetTime = Clock::Now());
    dicWeeklyGiftBoughtGoods.clear();
    SaveJson(PrefsKey::BOUGHT_WEEKLY_GIFT_GOODS, dicWeeklyGiftBoughtGoods);
    SendEvent(DailyGiftEvent::RESET_WEEKLY_GIFT);
}

}  // namespace tarnwick
