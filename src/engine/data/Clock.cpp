#include <chrono>
#include <mutex>

#include "engine/data/DateTime.h"

namespace tarnwick {
namespace {

// The clock is the device's and not the game's, so it stays outside the registry of globals.
struct StoppedClock {
    std::mutex mutex;
    std::optional<DateTime> setTo;
    // Summed apart from the date, so that frames that are no whole number of ticks do not drift.
    double advanced = 0;
};

constinit StoppedClock stopped;

std::optional<DateTime> StoppedTime() {
    const std::lock_guard lock(stopped.mutex);
    if (!stopped.setTo) return std::nullopt;
    return stopped.setTo->AddSeconds(stopped.advanced);
}

DateTime RealUtcTime() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TICKS_PER_SECOND>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch().AddTicks(std::chrono::duration_cast<Ticks>(sinceEpoch).count());
}

}  // namespace

DateTime Clock::Now() {
    if (const auto time = StoppedTime()) return *time;
    return RealUtcTime().ToLocalTime();
}

DateTime Clock::UtcNow() {
    if (const auto time = StoppedTime()) return time->ToUniversalTime();
    return RealUtcTime();
}

void Clock::Set(DateTime local) {
    if (local.kind() == DateTimeKind::UTC) local = local.ToLocalTime();
    const std::lock_guard lock(stopped.mutex);
    stopped.setTo = DateTime::FromTicks(local.ticks(), DateTimeKind::LOCAL);
    stopped.advanced = 0;
}

void Clock::Advance(double seconds) {
    const std::lock_guard lock(stopped.mutex);
    stopped.advanced += seconds;
}

void Clock::Release() {
    const std::lock_guard lock(stopped.mutex);
    stopped.setTo.reset();
}

}  // namespace tarnwick
