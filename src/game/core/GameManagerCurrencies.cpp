#include "engine/core/Math.h"
#include "engine/data/Prefs.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/core/GameTool.h"
#include "game/core/Message.h"
#include "game/core/TimeManager.h"
#include "game/data/PrefsKey.h"
#include "game/ui/PowerRecovery.h"

namespace tarnwick {
namespace {

constexpr int STARTING_HORNS = 1;

void AddTo(std::string_view key, int amount, int fallback = 0) {
    Saved<int>(key, fallback) += amount;
}

// What the three currencies do not share, apart from their totals.
struct Currency {
    std::string_view balanceKey;
    SelfEventType changeEvent;
    void (*fly)(int amount);
};

constexpr Currency COINS{PrefsKey::OWN_COIN_COUNT, SelfEventType::UPDATECOIN,
                         GameTool::ShowFlyCoinEffect};
constexpr Currency DIAMONDS{PrefsKey::OWN_DIAMOND_COUNT, SelfEventType::UPDATE_DIAMOND,
                            GameTool::ShowFlyDiamondEffect};
constexpr Currency POWER{PrefsKey::OWN_POWER_COUNT, SelfEventType::UPDATEPOWER,
                         GameTool::ShowFlyPowerEffect};

// Only the flight is ever delayed, and it ends with `owner`.
void Change(const Owner* owner, const Currency& currency, int amount, bool showEffect,
            float delay) {
    AddTo(currency.balanceKey, amount);
    const bool flies = showEffect && amount > 0;
    if (flies && delay != 0) {
        TimeManager::Add(delay, {owner, [fly = currency.fly, amount] { fly(amount); }}, false);
    } else if (flies) {
        currency.fly(amount);
    }
    EventCenter::Broadcast(currency.changeEvent, amount, flies);
}

void SetVideoTotal(std::string_view key, int value, MsgType message) {
    const int added = Math::Saturate(int64_t{value} - Prefs::GetInt(key));
    Prefs::SetInt(key, value);
    Message::Send(message, added);
}

}  // namespace

void GameManager::ChangeCoin(int coin, bool showEffect, float delay) {
    if (coin == 0) return;
    AddTo(coin > 0 ? PrefsKey::TOTAL_GET_COIN : PrefsKey::TOTAL_USE_COIN, coin);
    Change(this, COINS, coin, showEffect, delay);
}

void GameManager::ChangeDiamond(int diamond, bool showEffect, float delay) {
    if (diamond == 0) return;
    AddTo(diamond > 0 ? PrefsKey::TOTAL_GET_DIAMOND : PrefsKey::TOTAL_USE_DIAMOND, diamond);
    Change(this, DIAMONDS, diamond, showEffect, delay);
}

void GameManager::ChangePower(int power, bool showEffect, float delay) {
    if (power == 0) return;
    if (power < 0) AddTo(PrefsKey::TOTAL_USE_POWER, Math::Saturate(-int64_t{power}));
    Change(this, POWER, power, showEffect, delay);
    // Energy spent below the cap grows back from now, also while the battle that it paid for runs,
    // and in the same save as the spending. Left to the top bar's next tick, the period would start
    // only after the battle, as entering one tears the top bar down first: each battle begun from a
    // full bar would cost the player its whole length in energy that never grows back.
    if (power < 0) PowerRecovery::Step();
}

int GameManager::GetCoin() const { return Prefs::GetInt(COINS.balanceKey); }
int GameManager::GetDiamant() const { return Prefs::GetInt(DIAMONDS.balanceKey); }
int GameManager::GetPower() const { return Prefs::GetInt(POWER.balanceKey); }
void GameManager::SetCoin(int num) { Prefs::SetInt(COINS.balanceKey, num); }
void GameManager::SetDiamant(int num) { Prefs::SetInt(DIAMONDS.balanceKey, num); }
void GameManager::SetPower(int num) { Prefs::SetInt(POWER.balanceKey, num); }

int GameManager::GetFreeReviveCount() const {
    return Prefs::GetInt(PrefsKey::OWN_FREE_REVIVE_COUNT);
}
void GameManager::SetFreeReviveCount(int num) {
    Prefs::SetInt(PrefsKey::OWN_FREE_REVIVE_COUNT, num);
}
void GameManager::ChangeFreeReviveCount(int reliveCount) {
    AddTo(PrefsKey::OWN_FREE_REVIVE_COUNT, reliveCount);
}

int GameManager::GetExpeditionHornCount() const {
    return Prefs::GetInt(PrefsKey::OWN_EXPEDITION_HORN_COUNT, STARTING_HORNS);
}
void GameManager::SetExpeditionHornCount(int num) {
    Prefs::SetInt(PrefsKey::OWN_EXPEDITION_HORN_COUNT, num);
}
void GameManager::ChangeExpeditionHornCount(int expeditionHornCount) {
    AddTo(PrefsKey::OWN_EXPEDITION_HORN_COUNT, expeditionHornCount, STARTING_HORNS);
}

int GameManager::GetRestoreHpPotionCount() const {
    return Prefs::GetInt(PrefsKey::OWN_HP_RESTORE_POTION_COUNT);
}
void GameManager::SetRestoreHpPotionCount(int num) {
    Prefs::SetInt(PrefsKey::OWN_HP_RESTORE_POTION_COUNT, num);
}
void GameManager::ChangeRestoreHpPotionCount(int restoreHpPotionCount) {
    AddTo(PrefsKey::OWN_HP_RESTORE_POTION_COUNT, restoreHpPotionCount);
}

int GameManager::GetAdBuyPowerTimes() const {
    return Prefs::GetInt(PrefsKey::AD_BUY_POWER_TIMES, DAILY_AD_BUY_POWER_TIMES);
}
void GameManager::SetAdBuyPowerTimes(int num) { Prefs::SetInt(PrefsKey::AD_BUY_POWER_TIMES, num); }

int GameManager::totalGetCoin() const { return Prefs::GetInt(PrefsKey::TOTAL_GET_COIN); }
int GameManager::totalUseCoin() const { return Prefs::GetInt(PrefsKey::TOTAL_USE_COIN); }
int GameManager::totalGetDiamond() const { return Prefs::GetInt(PrefsKey::TOTAL_GET_DIAMOND); }
int GameManager::totalUseDiamond() const { return Prefs::GetInt(PrefsKey::TOTAL_USE_DIAMOND); }
int GameManager::totalUsePower() const { return Prefs::GetInt(PrefsKey::TOTAL_USE_POWER); }

int GameManager::totalBattleTime() const { return Prefs::GetInt(PrefsKey::TOTAL_BATTLE_TIME); }
void GameManager::SetTotalBattleTime(int value) {
    Prefs::SetInt(PrefsKey::TOTAL_BATTLE_TIME, value);
}

int GameManager::totalVideos() const { return Prefs::GetInt(PrefsKey::TOTAL_VIDEOS); }
void GameManager::SetTotalVideos(int value) {
    SetVideoTotal(PrefsKey::TOTAL_VIDEOS, value, MsgType::TOTAL_VIDEOS_COUNT_UPDATE);
}

int GameManager::totalFreeVideos() const { return Prefs::GetInt(PrefsKey::TOTAL_FREE_VIDEOS); }
void GameManager::SetTotalFreeVideos(int value) {
    SetVideoTotal(PrefsKey::TOTAL_FREE_VIDEOS, value, MsgType::TOTAL_FREE_VIDEOS_COUNT_UPDATE);
}

float GameManager::totalAdPaid() const { return Prefs::GetFloat(PrefsKey::AD_TOTAL_PAID); }
void GameManager::SetTotalAdPaid(float value) { Prefs::SetFloat(PrefsKey::AD_TOTAL_PAID, value); }

}  // namespace tarnwick
