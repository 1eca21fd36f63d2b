/*
 * Compares the clock with the times saved in StoreModel once a second, and opens or closes theme
 * gifts and restocks shops accordingly. It keeps no state of its own, so StoreModel must have
 * loaded its tables and saves before a StoreManager is built.
 */
#include "game/store/StoreManager.h"

#include "game/core/GameManager.h"
#include "game/core/TimeManager.h"
#include "game/store/StoreModel.h"

namespace tarnwick {

namespace {

// True when the state has changed in a way that must be saved.
bool UpdateSalePeriod(ThemeGiftInfo& gift) {
    const DateTime now = Clock::Now();
    const double elapsed = (now - gift.lastOpenTime).totalSeconds();
    if (elapsed >= StoreDefine::THEME_GIFT_OPEN_INTERVAL) {
        gift.isOpen = true;
        // The period starts now and not when it was due, so a long absence leads to one sale and
        // not several.
        gift.lastOpenTime = now;
        gift.guaranteedLeftOpenTimes = StoreDefine::THEME_GIFT_GUARANTEED_NEED_OPEN_TIMES;
        StoreModel::inst()->isThemeGiftOpen = true;
        StoreModel::inst()->SetShowedThemeGiftTip(false);
        return true;
    }
    const bool wasOpen = gift.isOpen;
    gift.isOpen =
        elapsed <= StoreDefine::THEME_GIFT_OPEN_DURATION && gift.guaranteedLeftOpenTimes >= 1;
    if (gift.isOpen) StoreModel::inst()->isThemeGiftOpen = true;
    // Without a new sale only a closing needs saving, which spares a write every second.
    return wasOpen && !gift.isOpen;
}

void CheckThemeGiftOpen() {
    StoreModel& store = *StoreModel::inst();
    store.isThemeGiftOpen = false;
    bool changed = false;
    for (const ThemeGiftData& data : store.lstThemeGiftData) {
        ThemeGiftInfo& gift = store.dicThemeGiftInfo.At(data.id);
        if (GameManager::inst()->GetPlayerLv() < data.openLv) {
            gift.isOpen = false;
        } else {
            changed |= UpdateSalePeriod(gift);
        }
    }
    if (changed) store.SaveThemeGiftInfo();
}

void CheckRefreshShopInfo() {
    StoreModel& store = *StoreModel::inst();
    if (!store.mainShopUnlocked) return;
    const DateTime now = Clock::Now();
    for (const auto& [shopId, shop] : store.dicShopData) {
        const int64_t interval = shop.refreshInterval * TimeSpan::TICKS_PER_SECOND;
        const int64_t elapsed = (now - store.dicShopInfo.At(shopId).lastRefreshTime).ticks();
        // An interval of zero means no restocking, and skipping it also protects the remainder
        // below. With 24 hours and 50 elapsed, the refresh is dated two hours back.
        if (interval <= 0 || elapsed <= interval) continue;
        // The rolls keep their hour, however long the game was closed.
        store.RefreshShopInfo(shopId, now.AddTicks(-(elapsed % interval)));
    }
}

}  // namespace

StoreManager::StoreManager() {
    OnSecondUpdate();
    TimeManager::Add(1.f, {this, &StoreManager::OnSecondUpdate}, true);
}

void StoreManager::OnSecondUpdate() {
    CheckThemeGiftOpen();
    CheckRefreshShopInfo();
}

}  // namespace tarnwick
