/*
 * Converts lengths of time between doubles, text and a whole number of ticks. `Of` backs the From
 * functions, while `ToText` and `TryParse` write and read the same clock-like form. `Parse` is
 * `TryParse` with a fault in place of an empty result.
 */
#include "engine/data/TimeSpan.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Fault.h"
#include "engine/data/TextScanner.h"

namespace tarnwick {
namespace {

// Longer than the whole calendar, and short enough that two spans add up without overflow.
constexpr double MAX_TICKS = 4e18;
// As ticks this is about 3.46e18, so a parsed span also stays below MAX_TICKS.
constexpr int MAX_DAYS = 4'000'000;
constexpr size_t FRACTION_DIGITS = 7;

}  // namespace

TimeSpan TimeSpan::Of(double count, int64_t unit) {
    const double ticks = count * static_cast<double>(unit);
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(std::abs(ticks) < MAX_TICKS)) Fail("the time span is out of range");
    // The whole units are multiplied exactly: a double cannot hold the ticks of many years.
    const double whole = std::trunc(count);
    // For 1.5 days this adds one exact day and half a day rounded to a tick.
    return TimeSpan(static_cast<int64_t>(whole) * unit +
                    std::llround((count - whole) * static_cast<double>(unit)));
}

std::string TimeSpan::ToText() const {
    // The parts carry the sign of the whole, so they are taken from the absolute length and the
    // minus is written once.
    const TimeSpan length = Abs();
    std::string text = _ticks < 0 ? "-" : "";
    if (length.days() != 0) text += fmt::format("{}.", length.days());
    text += fmt::format("{:02}:{:02}:{:02}", length.hours(), length.minutes(), length.seconds());
    if (const int64_t fraction = length._ticks % TICKS_PER_SECOND) {
        text += fmt::format(".{:07}", fraction);
    }
    return text;
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    TextScanner scanner(text);
    const bool negative = scanner.Take("-");
    std::optional<int> days = 0;
    std::optional<int> hours = scanner.TakeNumber();
    // The first number counts as hours until a dot follows it: in "1.02:03:04" it turns out to be
    // the days.
    if (scanner.Take(".")) {
        days = hours;
        hours = scanner.TakeNumber();
    }
    if (!scanner.Take(":")) return std::nullopt;
    const std::optional<int> minutes = scanner.TakeNumber();
    const std::optional<int> seconds = scanner.Take(":") ? scanner.TakeNumber() : 0;
    std::string fraction(scanner.Take(".") ? scanner.TakeDigits() : "");
    // Pads on the right, so ".5" becomes 5000000 ticks; digits past the seventh are cut off.
    fraction.resize(FRACTION_DIGITS, '0');

    if (!scanner.atEnd() || !days || !hours || !minutes || !seconds) return std::nullopt;
    if (*days > MAX_DAYS || *hours > 23 || *minutes > 59 || *seconds > 59) return std::nullopt;
    const TimeSpan length(*days * TICKS_PER_DAY + *hours * TICKS_PER_HOUR +
                          *minutes * TICKS_PER_MINUTE + *seconds * TICKS_PER_SECOND +
                          std::stoi(fraction));
    return negative ? -length : length;
}

TimeSpan TimeSpan::Parse(std::string_view text) {
    if (const auto span = TryParse(text)) return *span;
    Fail("\"{0}\" is not a time span", text);
}

}  // namespace tarnwick
