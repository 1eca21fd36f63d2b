#pragma once

#include <string>
#include <string_view>

#include "engine/core/Map.h"
#include "engine/data/Prefs.h"
#include "game/core/ModelBase.h"
#include "game/data/PrefsKey.h"
#include "game/store/StoreDefine.h"
#include "game/store/chests/ThemeGiftData.h"
#include "game/store/goods/GoodsData.h"
#include "game/store/goods/ShopData.h"

namespace tarnwick {

enum class StoreEvent {
    CHEST_BLUE_FREE_STATE_CHANGE,
    CHEST_PURPLE_FREE_STATE_CHANGE,
    CHEST_PURPLE_GUARANTEED_LEFT_OPEN_TIMES_UPDATE,  // the purple egg's counter sends it too
    CHEST_GOLDEN_UNLOCK_STATE_CHANGE,
    PET_EGG_GREEN_FREE_STATE_CHANGE,
    PET_EGG_PURPLE_GUARANTEED_LEFT_OPEN_TIMES_UPDATE,  // never sent
    THEME_GIFT_INFO_UPDATE,
    THEME_GIFT_SHOWED,
    FREE_COIN_TIMES_UPDATE,
    EQUIP_UPGRADE_DEBRIS_CHEST_OPEN_TIMES_UPDATE,
    HERO_DEBRIS_CHEST_OPEN_TIMES_UPDATE,
    REFRESH_SHOP_INFO,  // carries the shop id
    SHOP_GOODS_BOUGHT_TIMES_UPDATE,
};

// The catalogue of everything that is sold, the stock of the main shop, and the counters and clocks
// of the chests and eggs. Every change is saved at once; a value has a setter where the change is
// also announced, or where it is a date.
class StoreModel : public ModelBase, public Global<StoreModel> {
public:
    void LoadGoodsData(std::string_view dataPath);
    void LoadThemeGiftData(std::string_view dataPath);
    void LoadShopData(std::string_view dataPath);
    void LoadStoreInfo();

    // Null for an unknown id.
    const GoodsData* GetGoodsData(const std::string& goodsId) const;
    // In the order of the table; empty for a group without goods.
    const GoodsList& GetGoodsDataByGroup(GoodsGroup goodsGroup) const;

    bool isChestBlueFree() const;
    DateTime chestBlueLastFreeOpenTime() const { return _chestBlueLastFreeOpenTime; }
    void SetChestBlueLastFreeOpenTime(DateTime time);

    bool isChestPurpleFree() const;
    DateTime chestPurpleLastFreeOpenTime() const { return _chestPurpleLastFreeOpenTime; }
    void SetChestPurpleLastFreeOpenTime(DateTime time);
    // The draw made while this is 1 is the guaranteed one.
    int chestPurpleGuaranteedLeftOpenTimes() const;
    void SetChestPurpleGuaranteedLeftOpenTimes(int times);
    bool chestPurpleIsFirstOpen() const;
    void SetChestPurpleIsFirstOpen(bool isFirstOpen);

    bool chestGoldenUnlock() const;
    void SetChestGoldenUnlock(bool unlock);

    bool isPetEggGreenFree() const;
    DateTime petEggGreenLastFreeOpenTime() const { return _petEggGreenLastFreeOpenTime; }
    void SetPetEggGreenLastFreeOpenTime(DateTime time);
    int petEggPurpleGuaranteedLeftOpenTimes() const;
    void SetPetEggPurpleGuaranteedLeftOpenTimes(int times);

    int equipUpgradeDebrisChestOpenTimes() const;
    void SetEquipUpgradeDebrisChestOpenTimes(int times);
    int heroDebrisChestOpenTimes() const;
    void SetHeroDebrisChestOpenTimes(int times);

    void SaveThemeGiftInfo() const;
    bool showedThemeGiftTip() const;
    void SetShowedThemeGiftTip(bool showed);

    int freeCoinGetTimes() const;
    void SetFreeCoinGetTimes(int times);
    void ResetFreeCoinTimes();

    DateTime diamondMemberLastRewardTime() const { return _diamondMemberLastRewardTime; }
    void SetDiamondMemberLastRewardTime(DateTime time);
    DateTime supremeMemberLastRewardTime() const { return _supremeMemberLastRewardTime; }
    void SetSupremeMemberLastRewardTime(DateTime time);

    // Stocks every shop for the first time.
    void UnlockMainShop();
    // Rolls a new stock, which counts as rolled at `refreshTime`.
    void RefreshShopInfo(int shopId, DateTime refreshTime);
    void SaveShopInfo(int shopId) const;
    // Does nothing for a slot that a later roll has replaced.
    void AddBoughtTimes(int shopId, const Shared<ShopGoodsInfo>& goodsInfo);
    bool HasMainShopRedDot() const;

    Map<std::string, GoodsData> dicGoodsData;
    Map<GoodsGroup, GoodsList> dicGroupGoodsData;
    List<ThemeGiftData> lstThemeGiftData;
    Map<int, ShopData> dicShopData;

    // Holds every gift of the table.
    Map<std::string, ThemeGiftInfo> dicThemeGiftInfo;
    // Some theme gift is on sale; kept by StoreManager.
    bool isThemeGiftOpen = false;
    DateTime freeCoinLastResetTime;
    bool mainShopUnlocked = false;
    DateTime mainShopUnlockTime;
    Map<int, ShopInfo> dicShopInfo;
    // The pieces of the equipment gift offers, which fill it. It is not saved.
    List<std::string> lstEquipGiftEquipItemId;

    Saved<int> chestBlueOpenTimes{PrefsKey::STORE_CHEST_BLUE_OPEN_TIMES};
    Saved<int> chestPurpleOpenTimes{PrefsKey::STORE_CHEST_PURPLE_OPEN_TIMES};
    // Guaranteed draws so far, of the purple and the purple-golden chest together.
    Saved<int> chestPurpleGuaranteedDropTime{PrefsKey::STORE_CHEST_PURPLE_GUARANTEED_DROP_TIME};
    Saved<int> chestPurpleGoldenOpenTimes{PrefsKey::STORE_CHEST_PG_OPEN_TIMES};
    Saved<int> chestGoldenOpenTimes{PrefsKey::STORE_CHEST_GOLDEN_OPEN_TIMES};
    Saved<int> petEggGreenOpenTimes{PrefsKey::STORE_PET_EGG_GREEN_OPEN_TIMES};
    Saved<int> petEggPurpleOpenTimes{PrefsKey::STORE_PET_EGG_PURPLE_OPEN_TIMES};
    Saved<int> petEggPurpleGuaranteedOpenTimes{
        PrefsKey::STORE_PET_EGG_PURPLE_GUARANTEED_OPEN_TIMES};

private:
    void LoadChestInfo();
    void LoadThemeGiftInfo();
    void LoadFreeCoinInfo();
    void LoadShopInfo();
    void SaveAndSend(std::string_view key, int value, StoreEvent storeEvent);
    void SaveAndSend(std::string_view key, DateTime value, StoreEvent storeEvent);

    DateTime _chestBlueLastFreeOpenTime;
    DateTime _chestPurpleLastFreeOpenTime;
    DateTime _petEggGreenLastFreeOpenTime;
    DateTime _diamondMemberLastRewardTime;
    DateTime _supremeMemberLastRewardTime;
};

}  // namespace tarnwick
