#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/TimeSpan.h"

namespace tarnwick {

enum class DayOfWeek { SUNDAY, MONDAY, TUESDAY, WEDNESDAY, THURSDAY, FRIDAY, SATURDAY };

// Which clock a date was read from. It shows in the ISO text, and never in comparisons.
enum class DateTimeKind { UNSPECIFIED, UTC, LOCAL };

// A reading of a wall clock: ticks of 100 nanoseconds since 00:00 on 1 January of the year 1, up to
// the end of the year 9999. Arithmetic ignores time zones, and throws when it leaves that range.
class DateTime {
public:
    // The minimum date, which records use for "never".
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::UNSPECIFIED);

    static DateTime FromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::UNSPECIFIED);
    static constexpr DateTime MinValue() { return {}; }
    static DateTime MaxValue();
    // 00:00 UTC on 1 January 1970.
    static DateTime UnixEpoch();
    static int DaysInMonth(int year, int month);

    int64_t ticks() const { return _ticks; }
    DateTimeKind kind() const { return _kind; }
    int year() const;
    int month() const;
    int day() const;
    int hour() const { return timeOfDay().hours(); }
    int minute() const { return timeOfDay().minutes(); }
    int second() const { return timeOfDay().seconds(); }
    int millisecond() const { return timeOfDay().milliseconds(); }
    // 1 January is day 1.
    int dayOfYear() const;
    DayOfWeek dayOfWeek() const;
    // The midnight that began this day.
    DateTime date() const { return *this - timeOfDay(); }
    TimeSpan timeOfDay() const { return TimeSpan(_ticks % TimeSpan::TICKS_PER_DAY); }

    DateTime AddTicks(int64_t count) const;
    DateTime AddMilliseconds(double count) const {
        return *this + TimeSpan::FromMilliseconds(count);
    }
    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    // A day that the new month lacks becomes its last.
    DateTime AddMonths(int count) const;

    // Both use the device's zone. A date of no kind is taken to be on the other clock.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    // "03/07/2021 14:05:09", the form of a date saved under a key of its own.
    std::string ToText() const;
    // Replaces yyyy, yy, MM, M, dd, d, HH, H, mm, m, ss, s and f to fffffff; copies the rest.
    std::string ToText(std::string_view pattern) const;
    // "2024-03-05T21:04:11.5321234+01:00", the form inside JSON records. A UTC date ends in "Z",
    // and one of no kind has no suffix.
    std::string ToIsoText() const;

    // Reads the general and ISO forms, "2026-12-18", "2021/3/7 14:05", "7.3.2021 14:05:09" and
    // "3/7/2021 2:05:09 PM". A text with an offset gives local time; one with "Z" stays UTC.
    static std::optional<DateTime> TryParse(std::string_view text);
    static DateTime Parse(std::string_view text);

    DateTime operator+(TimeSpan span) const { return AddTicks(span.ticks()); }
    DateTime operator-(TimeSpan span) const { return AddTicks(-span.ticks()); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::UNSPECIFIED;
};

// The device's clock. It belongs to the device, so a setting outlives a restart of the game.
// Any thread may read it.
class Clock {
public:
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today() { return Now().date(); }

    // For tests: stops the clock at a local time, from where only `Advance` moves it.
    static void Set(DateTime local);
    // Moves a stopped clock; does nothing to a running one.
    static void Advance(double seconds);
    // Goes back to the real time.
    static void Release();
};

}  // namespace tarnwick
