/*
 * Turns a date's tick count into calendar fields and back, leaving the calendar rules to
 * std::chrono. The getters work out their field from the ticks on every call, so only `_ticks` and
 * `_kind` are stored. Sums and zone shifts end in `FromTicks`, which refuses what lies outside the
 * years 1 to 9999; zone shifts are clamped before they get there.
 */
#include "engine/data/DateTime.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/core/Fault.h"

namespace tarnwick {
namespace {

constexpr int MAX_YEAR = 9999;
constexpr int64_t DAYS_TO_1970 = 719'162;
constexpr int64_t DAYS_TO_10000 = 3'652'059;
constexpr int64_t UNIX_EPOCH_TICKS = DAYS_TO_1970 * TimeSpan::TICKS_PER_DAY;
constexpr int64_t MAX_TICKS = DAYS_TO_10000 * TimeSpan::TICKS_PER_DAY - 1;

std::chrono::sys_days DayOf(int64_t ticks) {
    // Ticks are never negative, so the division rounds down to midnight: 0 ticks give day -719162,
    // 1 January of the year 1.
    return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::TICKS_PER_DAY - DAYS_TO_1970));
}

std::chrono::year_month_day CalendarDateOf(int64_t ticks) { return DayOf(ticks); }

// How far the device's zone is ahead of UTC at a moment, in ticks.
int64_t ZoneOffsetAt(int64_t utcTicks) {
    const time_t seconds = (utcTicks - UNIX_EPOCH_TICKS) / TimeSpan::TICKS_PER_SECOND;
    tm local{};
    // `localtime_r` need not look at the zone setting itself, so a change of zone could go
    // unnoticed without this.
    tzset();
    localtime_r(&seconds, &local);
    // An ISO text cannot say the odd seconds that zones had before they were standardised.
    return local.tm_gmtoff / 60 * TimeSpan::TICKS_PER_MINUTE;
}

// A zone shift at either end of the range stops there instead of throwing, so the minimum date
// stays valid in zones behind UTC.
DateTime Clamped(int64_t ticks, DateTimeKind kind) {
    return DateTime::FromTicks(std::clamp<int64_t>(ticks, 0, MAX_TICKS), kind);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind)
    : _kind(kind) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // `DaysInMonth` comes first and throws for a bad year or month, so the date below is built
    // from a real month.
    if (!within(day, 1, DaysInMonth(year, month)) || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59)) {
        Fail("no such date or time");
    }
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    _ticks = (date.time_since_epoch().count() + DAYS_TO_1970) * TimeSpan::TICKS_PER_DAY +
             hour * TimeSpan::TICKS_PER_HOUR + minute * TimeSpan::TICKS_PER_MINUTE +
             second * TimeSpan::TICKS_PER_SECOND;
}

DateTime DateTime::FromTicks(int64_t ticks, DateTimeKind kind) {
    if (ticks < 0 || ticks > MAX_TICKS) Fail("the date is out of range");
    DateTime result;
    result._ticks = ticks;
    result._kind = kind;
    return result;
}

DateTime DateTime::MaxValue() { return FromTicks(MAX_TICKS); }

DateTime DateTime::UnixEpoch() { return FromTicks(UNIX_EPOCH_TICKS, DateTimeKind::UTC); }

int DateTime::DaysInMonth(int year, int month) {
    if (year < 1 || year > MAX_YEAR || month < 1 || month > 12) {
        Fail("no such month");
    }
    return static_cast<int>(unsigned{(std::chrono::year(year) / month / std::chrono::last).day()});
}

int DateTime::year() const { return int{CalendarDateOf(_ticks).year()}; }

int DateTime::month() const { return static_cast<int>(unsigned{CalendarDateOf(_ticks).month()}); }

int DateTime::day() const { return static_cast<int>(unsigned{CalendarDateOf(_ticks).day()}); }

int DateTime::dayOfYear() const { return (*this - DateTime(year(), 1, 1)).days() + 1; }

DayOfWeek DateTime::dayOfWeek() const {
    return static_cast<DayOfWeek>(std::chrono::weekday(DayOf(_ticks)).c_encoding());
}

DateTime DateTime::AddTicks(int64_t count) const {
    // Capped so that the sum cannot overflow on its way to being refused.
    return FromTicks(_ticks + std::min(count, MAX_TICKS + 1), _kind);
}

DateTime DateTime::AddMonths(int count) const {
    // 31 January 2024 plus 1 gives 24289 months: year 2024, remainder 1, so February, and the day
    // drops to 29. A result before the year 1 fails in `DaysInMonth`.
    const int64_t months = int64_t{year()} * 12 + month() - 1 + count;
    const int newYear = static_cast<int>(months / 12);
    const int newMonth = static_cast<int>(months % 12) + 1;
    const int newDay = std::min(day(), DaysInMonth(newYear, newMonth));
    return DateTime(newYear, newMonth, newDay, 0, 0, 0, _kind) + timeOfDay();
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::LOCAL) return *this;
    return Clamped(_ticks + ZoneOffsetAt(_ticks), DateTimeKind::LOCAL);
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::UTC) return *this;
    // The offset depends on the answer. The first guess is wrong only near a change of the clocks.
    const int64_t guess = _ticks - ZoneOffsetAt(_ticks);
    // Say a zone goes from +1 to +2 at 01:00 UTC. For 01:30 local the guess uses +2 and lands on
    // 23:30, where +1 holds, so the answer is 00:30.
    const int64_t offset = ZoneOffsetAt(guess);
    return Clamped(_ticks - offset, DateTimeKind::UTC);
}

}  // namespace tarnwick
