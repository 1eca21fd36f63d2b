#include "game/ui/PowerRecovery.h"

#include <algorithm>
#include <charconv>

#include "engine/data/DateTime.h"
#include "engine/data/Prefs.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/data/PrefsKey.h"
#include "game/liveops/MatchTokenModel.h"

namespace tarnwick {
namespace {

constexpr int RECOVERED_BY_TIME = 1;

bool IsPeriodRunning() { return Prefs::GetInt(PrefsKey::POWER_COUNT_DOWN) == 1; }

void SetPeriodRunning(bool running) {
    if (running != IsPeriodRunning()) Prefs::SetInt(PrefsKey::POWER_COUNT_DOWN, running);
}

void StartPeriod(int64_t ticks) {
    SetPeriodRunning(true);
    Prefs::SetString(PrefsKey::POWER_TIME, std::to_string(ticks));
}

// In ticks; nothing if no period runs, or its start is lost or damaged.
std::optional<int64_t> PeriodStart() {
    if (!IsPeriodRunning()) return std::nullopt;
    const std::string text = Prefs::GetString(PrefsKey::POWER_TIME);
    const char* last = text.data() + text.size();
    int64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), last, ticks);
    if (error != std::errc{} || end != last || ticks < 0) return std::nullopt;
    return ticks;
}

void Grant(int64_t periods, int cap) {
    const int before = GameManager::inst()->GetPower();
    const int after = static_cast<int>(std::min<int64_t>(before + periods, cap));
    GameManager::inst()->RecoverPower(after);
    EventCenter::Broadcast(SelfEventType::UPDATEPOWER, static_cast<int>(periods), false);
    AnalysticsUtil::CollectGamePowerEvent(RECOVERED_BY_TIME, after - before);
}

}  // namespace

int PowerRecovery::GetRecoverMaxPower() {
    return MatchTokenModel::inst()->HasBuyMatchToken() ? MAX_RECOVER_POWER_WITH_PASS
                                                       : MAX_RECOVER_POWER;
}

std::optional<uint32_t> PowerRecovery::Step() {
    const int cap = GetRecoverMaxPower();
    const int power = GameManager::inst()->GetPower();
    if (power >= cap) {
        SetPeriodRunning(false);
        return std::nullopt;
    }

    const int64_t now = Clock::Now().ticks();
    const std::optional<int64_t> start = PeriodStart();
    if (!start) StartPeriod(now);
    // Negative when the clock has been set back: the wait shown then includes the gap, and nothing
    // grows back until the clock passes the period's start again. Restarting the period at now
    // would pay for the gap as soon as the clock went forward again, so setting the clock back
    // and forth would fill the energy for time never waited.
    const int64_t seconds = (now - start.value_or(now)) / TimeSpan::TICKS_PER_SECOND;
    if (seconds < POWER_REOCVER_TIME) {
        return static_cast<uint32_t>(std::min<int64_t>(POWER_REOCVER_TIME - seconds, UINT32_MAX));
    }

    const int64_t periods = seconds / POWER_REOCVER_TIME;
    Grant(periods, cap);
    if (power + periods >= cap) {
        SetPeriodRunning(false);
        return std::nullopt;
    }
    StartPeriod(now - seconds % POWER_REOCVER_TIME * TimeSpan::TICKS_PER_SECOND);
    return POWER_REOCVER_TIME;
}

}  // namespace tarnwick
