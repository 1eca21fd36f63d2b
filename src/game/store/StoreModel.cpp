/*
 * Holds the store's tables and the player's progress in it: free openings, guarantee counts, theme
 * gifts and free coins. The tables are loaded first, because LoadStoreInfo fills in missing theme
 * gift entries from them. Some values live in members with a saved copy, others are read from
 * Prefs on each call. Most setters save and then send a StoreEvent, which is how views learn of a
 * change.
 */
#include "game/store/StoreModel.h"

#include "game/core/TimeTool.h"
#include "game/data/JsonTool.h"

namespace tarnwick {

using namespace StoreDefine;

namespace {

// The limit itself counts as passed. A time in the future, as after the clock was set back, gives
// a negative span and so false.
bool HasPassed(int seconds, DateTime since) {
    return (Clock::Now() - since).totalSeconds() >= seconds;
}

}  // namespace

void StoreModel::LoadGoodsData(std::string_view dataPath) {
    // The group index holds pointers into dicGoodsData, so it is emptied before the table is
    // replaced and rebuilt right after. Replacing the table anywhere else would leave these
    // pointers dangling.
    dicGroupGoodsData.clear();
    dicGoodsData = LoadTable<Map<std::string, GoodsData>>(dataPath);
    for (const auto& [goodsId, goods] : dicGoodsData) {
        dicGroupGoodsData[goods.goodsGroup].Add(&goods);
    }
}

void StoreModel::LoadThemeGiftData(std::string_view dataPath) {
    lstThemeGiftData = LoadTable<List<ThemeGiftData>>(dataPath);
}

void StoreModel::LoadShopData(std::string_view dataPath) {
    dicShopData = LoadTable<Map<int, ShopData>>(dataPath);
}

const GoodsData* StoreModel::GetGoodsData(const std::string& goodsId) const {
    return dicGoodsData.Find(goodsId);
}

const GoodsList& StoreModel::GetGoodsDataByGroup(GoodsGroup goodsGroup) const {
    // Static, so that the reference returned for a group without goods stays valid after the call.
    static const GoodsList NO_GOODS;
    const GoodsList* goods = dicGroupGoodsData.Find(goodsGroup);
    return goods ? *goods : NO_GOODS;
}

void StoreModel::LoadStoreInfo() {
    LoadChestInfo();
    LoadThemeGiftInfo();
    LoadFreeCoinInfo();
    LoadShopInfo();
    _diamondMemberLastRewardTime =
        LoadSavedDate(PrefsKey::DIAMOND_MEMBER_LAST_REWARD_TIME).value_or(DateTime());
    _supremeMemberLastRewardTime =
        LoadSavedDate(PrefsKey::SUPREME_MEMBER_LAST_REWARD_TIME).value_or(DateTime());
}

void StoreModel::LoadChestInfo() {
    const DateTime now = Clock::Now();
    if (const auto time = LoadSavedDate(PrefsKey::STORE_CHEST_BLUE_LAST_FREE_OPEN_TIME)) {
        _chestBlueLastFreeOpenTime = *time;
    } else {
        SetChestBlueLastFreeOpenTime(now);
    }
    if (const auto time = LoadSavedDate(PrefsKey::STORE_CHEST_PURPLE_LAST_FREE_OPEN_TIME)) {
        _chestPurpleLastFreeOpenTime = *time;
    } else {
        // 86400 - 604800 puts the last free opening six days back, which leaves one day of the
        // seven to wait.
        SetChestPurpleLastFreeOpenTime(
            now.AddSeconds(CHEST_PURPLE_FREE_INTERVAL_FIRST_TIME - CHEST_PURPLE_FREE_INTERVAL));
    }
    // Dated back by the whole interval, so the first egg of a new save is free at once. The date
    // is not saved here; until one is, each load works it out again.
    _petEggGreenLastFreeOpenTime = LoadSavedDate(PrefsKey::STORE_PET_EGG_GREEN_LAST_FREE_OPEN_TIME)
                                       .value_or(now.AddSeconds(-PET_EGG_GREEN_FREE_INTERVAL));

    // These are positions in the lists of first drops.
    for (Saved<int>* count :
         {&chestBlueOpenTimes, &chestPurpleGuaranteedDropTime, &petEggGreenOpenTimes,
          &petEggPurpleOpenTimes, &petEggPurpleGuaranteedOpenTimes}) {
        // A negative count would point before the start of a list.
        if (*count < 0) *count = 0;
    }
}

void StoreModel::LoadThemeGiftInfo() {
    dicThemeGiftInfo =
        LoadSavedOrNew<Map<std::string, ThemeGiftInfo>>(PrefsKey::STORE_THEME_GIFT_INFO);
    // Gives each gift in the table an entry, which StoreManager relies on when it looks gifts up
    // with At. Entries already saved keep their state.
    for (const ThemeGiftData& gift : lstThemeGiftData) {
        if (!dicThemeGiftInfo.Contains(gift.id)) dicThemeGiftInfo.Set(gift.id, {});
    }
}

void StoreModel::LoadFreeCoinInfo() {
    freeCoinLastResetTime =
        LoadSavedDate(PrefsKey::STORE_FREE_COIN_LAST_RESRT_TIME).value_or(DateTime());
    // Goes by calendar day and not by 24 hours: a reset at 23:50 is followed by another when the
    // game loads at 00:10. Without a saved date the count is reset as well.
    if (!TimeTool::IsSameDay(freeCoinLastResetTime, Clock::Now())) ResetFreeCoinTimes();
}

void StoreModel::SaveAndSend(std::string_view key, int value, StoreEvent storeEvent) {
    // Saved before the event, so a listener calling a getter that reads Prefs gets the new value.
    // The event is sent even if the value is unchanged.
    Prefs::SetInt(key, value);
    SendEvent(storeEvent);
}

void StoreModel::SaveAndSend(std::string_view key, DateTime value, StoreEvent storeEvent) {
    SaveDate(key, value);
    SendEvent(storeEvent);
}

// Worked out on each call. CHEST_BLUE_FREE_STATE_CHANGE is sent when the time is set, not when the
// interval runs out, so a view has to ask again to notice that the chest has become free.
bool StoreModel::isChestBlueFree() const {
    return HasPassed(CHEST_BLUE_FREE_INTERVAL, _chestBlueLastFreeOpenTime);
}

void StoreModel::SetChestBlueLastFreeOpenTime(DateTime time) {
    _chestBlueLastFreeOpenTime = time;
    SaveAndSend(PrefsKey::STORE_CHEST_BLUE_LAST_FREE_OPEN_TIME, time,
                StoreEvent::CHEST_BLUE_FREE_STATE_CHANGE);
}

bool StoreModel::isChestPurpleFree() const {
    return HasPassed(CHEST_PURPLE_FREE_INTERVAL, _chestPurpleLastFreeOpenTime);
}

void StoreModel::SetChestPurpleLastFreeOpenTime(DateTime time) {
    _chestPurpleLastFreeOpenTime = time;
    SaveAndSend(PrefsKey::STORE_CHEST_PURPLE_LAST_FREE_OPEN_TIME, time,
                StoreEvent::CHEST_PURPLE_FREE_STATE_CHANGE);
}

int StoreModel::chestPurpleGuaranteedLeftOpenTimes() const {
    // A save without this key starts with the full ten openings to go.
    return Prefs::GetInt(PrefsKey::STORE_CHEST_PURPLE_GUARANTEED_LEFT_OPEN_TIME,
                         CHEST_PURPLE_GUARANTEED_NEED_OPEN_TIMES);
}

void StoreModel::SetChestPurpleGuaranteedLeftOpenTimes(int times) {
    SaveAndSend(PrefsKey::STORE_CHEST_PURPLE_GUARANTEED_LEFT_OPEN_TIME, times,
                StoreEvent::CHEST_PURPLE_GUARANTEED_LEFT_OPEN_TIMES_UPDATE);
}

// The key holds the opposite of its name, so that a new save has the first open ahead.
bool StoreModel::chestPurpleIsFirstOpen() const {
    return Prefs::GetInt(PrefsKey::STORE_CHEST_PURPLE_IS_FIRST_OPEN) == 0;
}

void StoreModel::SetChestPurpleIsFirstOpen(bool isFirstOpen) {
    // After the first open, false is passed and 1 is stored, which the getter reads as no longer
    // first.
    Prefs::SetInt(PrefsKey::STORE_CHEST_PURPLE_IS_FIRST_OPEN, !isFirstOpen);
}

bool StoreModel::chestGoldenUnlock() const {
    return Prefs::GetInt(PrefsKey::STORE_CHEST_GOLDEN_UNLOCK) != 0;
}

void StoreModel::SetChestGoldenUnlock(bool unlock) {
    SaveAndSend(PrefsKey::STORE_CHEST_GOLDEN_UNLOCK, unlock,
                StoreEvent::CHEST_GOLDEN_UNLOCK_STATE_CHANGE);
}

bool StoreModel::isPetEggGreenFree() const {
    return HasPassed(PET_EGG_GREEN_FREE_INTERVAL, _petEggGreenLastFreeOpenTime);
}

void StoreModel::SetPetEggGreenLastFreeOpenTime(DateTime time) {
    _petEggGreenLastFreeOpenTime = time;
    SaveAndSend(PrefsKey::STORE_PET_EGG_GREEN_LAST_FREE_OPEN_TIME, time,
                StoreEvent::PET_EGG_GREEN_FREE_STATE_CHANGE);
}

int StoreModel::petEggPurpleGuaranteedLeftOpenTimes() const {
    return Prefs::GetInt(PrefsKey::STORE_PET_EGG_PURPLE_GUARANTEED_LEFT_OPEN_TIME,
                         PET_EGG_PURPLE_GUARANTEED_NEED_OPEN_TIMES);
}

void StoreModel::SetPetEggPurpleGuaranteedLeftOpenTimes(int times) {
    SaveAndSend(PrefsKey::STORE_PET_EGG_PURPLE_GUARANTEED_LEFT_OPEN_TIME, times,
                StoreEvent::CHEST_PURPLE_GUARANTEED_LEFT_OPEN_TIMES_UPDATE);
}

int StoreModel::equipUpgradeDebrisChestOpenTimes() const {
    return Prefs::GetInt(PrefsKey::STORE_EQUIP_UPGRADE_DEBRIS_CHEST_OPEN_TIMES);
}

void StoreModel::SetEquipUpgradeDebrisChestOpenTimes(int times) {
    SaveAndSend(PrefsKey::STORE_EQUIP_UPGRADE_DEBRIS_CHEST_OPEN_TIMES, times,
                StoreEvent::EQUIP_UPGRADE_DEBRIS_CHEST_OPEN_TIMES_UPDATE);
}

int StoreModel::heroDebrisChestOpenTimes() const {
    return Prefs::GetInt(PrefsKey::STORE_HERO_DEBRIS_CHEST_OPEN_TIMES);
}

void StoreModel::SetHeroDebrisChestOpenTimes(int times) {
    SaveAndSend(PrefsKey::STORE_HERO_DEBRIS_CHEST_OPEN_TIMES, times,
                StoreEvent::HERO_DEBRIS_CHEST_OPEN_TIMES_UPDATE);
}

void StoreModel::SaveThemeGiftInfo() const {
    // One key holds all the gifts, so the whole map is written. Changes made directly in
    // dicThemeGiftInfo are lost at the end of the run unless this is called.
    SaveJson(PrefsKey::STORE_THEME_GIFT_INFO, dicThemeGiftInfo);
    SendEvent(StoreEvent::THEME_GIFT_INFO_UPDATE);
}

bool StoreModel::showedThemeGiftTip() const {
    return Prefs::GetInt(PrefsKey::STORE_SHOWED_THEME_GIFT_TIP) == 1;
}

void StoreModel::SetShowedThemeGiftTip(bool showed) {
    // StoreManager passes false when a new sale starts, so THEME_GIFT_SHOWED is also sent when the
    // tip becomes due again.
    SaveAndSend(PrefsKey::STORE_SHOWED_THEME_GIFT_TIP, showed, StoreEvent::THEME_GIFT_SHOWED);
}

int StoreModel::freeCoinGetTimes() const {
    return Prefs::GetInt(PrefsKey::STORE_FREE_COIN_GET_TIMES);
}

void StoreModel::SetFreeCoinGetTimes(int times) {
    SaveAndSend(PrefsKey::STORE_FREE_COIN_GET_TIMES, times, StoreEvent::FREE_COIN_TIMES_UPDATE);
}

void StoreModel::ResetFreeCoinTimes() {
    // The date is set and saved before the count, whose setter sends the event, so listeners
    // already see the new day. The count is of coins taken, hence 0 and not FREE_COIN_TIMES.
    freeCoinLastResetTime = Clock::Now();
    SaveDate(PrefsKey::STORE_FREE_COIN_LAST_RESRT_TIME, freeCoinLastResetTime);
    SetFreeCoinGetTimes(0);
}

// Sends no event, unlike the setters of the free openings, so a view of the reward has to be
// refreshed by whoever calls this.
void StoreModel::SetDiamondMemberLastRewardTime(DateTime time) {
    _diamondMemberLastRewardTime = time;
    SaveDate(PrefsKey::DIAMOND_MEMBER_LAST_REWARD_TIME, time);
}

void StoreModel::SetSupremeMemberLastRewardTime(DateTime time) {
    _supremeMemberLastRewardTime = time;
    SaveDate(PrefsKey::SUPREME_MEMBER_LAST_REWARD_TIME, time);
}

}  // namespace tarnwick
