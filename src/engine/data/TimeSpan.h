#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

// A signed length of time, counted in ticks of 100 nanoseconds.
class TimeSpan {
public:
    static constexpr int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr int64_t TICKS_PER_SECOND = TICKS_PER_MILLISECOND * 1000;
    static constexpr int64_t TICKS_PER_MINUTE = TICKS_PER_SECOND * 60;
    static constexpr int64_t TICKS_PER_HOUR = TICKS_PER_MINUTE * 60;
    static constexpr int64_t TICKS_PER_DAY = TICKS_PER_HOUR * 24;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}

    // These round to the nearest tick, and throw for a length that does not fit.
    static TimeSpan FromMilliseconds(double count) { return Of(count, TICKS_PER_MILLISECOND); }
    static TimeSpan FromSeconds(double count) { return Of(count, TICKS_PER_SECOND); }
    static TimeSpan FromMinutes(double count) { return Of(count, TICKS_PER_MINUTE); }
    static TimeSpan FromHours(double count) { return Of(count, TICKS_PER_HOUR); }
    static TimeSpan FromDays(double count) { return Of(count, TICKS_PER_DAY); }

    constexpr int64_t ticks() const { return _ticks; }

    // The parts, as a clock would show them; each has the sign of the whole.
    int days() const { return static_cast<int>(_ticks / TICKS_PER_DAY); }
    int hours() const { return static_cast<int>(_ticks / TICKS_PER_HOUR % 24); }
    int minutes() const { return static_cast<int>(_ticks / TICKS_PER_MINUTE % 60); }
    int seconds() const { return static_cast<int>(_ticks / TICKS_PER_SECOND % 60); }
    int milliseconds() const { return static_cast<int>(_ticks / TICKS_PER_MILLISECOND % 1000); }

    double totalDays() const { return In(TICKS_PER_DAY); }
    double totalHours() const { return In(TICKS_PER_HOUR); }
    double totalMinutes() const { return In(TICKS_PER_MINUTE); }
    double totalSeconds() const { return In(TICKS_PER_SECOND); }
    double totalMilliseconds() const { return In(TICKS_PER_MILLISECOND); }

    constexpr TimeSpan Abs() const { return TimeSpan(_ticks < 0 ? -_ticks : _ticks); }

    // "[-][d.]hh:mm:ss[.fffffff]", the form of a span inside a JSON record.
    std::string ToText() const;
    static std::optional<TimeSpan> TryParse(std::string_view text);
    static TimeSpan Parse(std::string_view text);

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    static TimeSpan Of(double count, int64_t unit);
    double In(int64_t unit) const {
        return static_cast<double>(_ticks) / static_cast<double>(unit);
    }

    int64_t _ticks = 0;
};

}  // namespace tarnwick
