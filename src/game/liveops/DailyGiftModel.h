#pragma once

#include "engine/core/Map.h"
#include "engine/data/DateTime.h"
#include "game/core/ModelBase.h"

namespace tarnwick {

struct GoodsData;

enum class DailyGiftEvent {
    UNLOCK_DAILY_GIFT,
    RESET_DAILY_GIFT,
    GET_DAILY_FREE_GIFT,
    BUY_DAILY_GIFT_GOODS,
    RESET_WEEKLY_GIFT,
    BUY_WEEKLY_GIFT_GOODS,
    GET_FIRST_PAY_GIFT
};

namespace DailyGiftDefine {

inline constexpr const char* DAILY_FREE_GIFT_ID = "500";
inline constexpr const char* FIRST_PAY_GIFT_ID = "501";

}  // namespace DailyGiftDefine

// The packs that can be bought once a day or once a week, the free daily gift, and the gift for a
// first purchase. It only keeps the marks; its callers grant.
class DailyGiftModel : public ModelBase, public Global<DailyGiftModel> {
public:
    void LoadDailyGiftInfo();
    void OnDataLoadFinish() { DelayInitGoodsData(); }
    // Chooses the packs on offer, by the player's progress.
    void DelayInitGoodsData();
    // For each store product, the goods of the latest section that the player has reached.
    static List<const GoodsData*> FiltGiftData(const List<const GoodsData*>& lstGoodsData);

    bool dailyGiftUnlocked() const;
    void UnlockDailyGift();
    bool getedDaityFreeGift() const;
    void GetDailyFreeGift();
    bool getedFirstPayGift() const;
    void GetFirstPayGift();

    bool IsDailyGiftGoodsBought(const std::string& goodsId) const;
    void BuyDailyGiftGoods(const std::string& goodsId);
    bool IsWeeklyGiftGoodsBought(const std::string& goodsId) const;
    void BuyWeeklyGiftGoods(const std::string& goodsId);
    void ResetDailyGift();
    void ResetWeeklyGift();

    DateTime dailyGiftLastResetTime;
    DateTime weeklyGiftLastResetTime;
    Map<std::string, bool> dicDailyGiftBoughtGoods;
    Map<std::string, bool> dicWeeklyGiftBoughtGoods;
    List<const GoodsData*> lstDailyGoodsData;
    List<const GoodsData*> lstWeeklyGoodsData;
};

}  // namespace tarnwick
