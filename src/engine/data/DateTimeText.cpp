/*
 * Writes dates as text and reads them back. Writing cuts a pattern into runs of one letter and has
 * `Field` fill in each run; the ISO form adds its suffix to such a text. Reading passes one
 * scanner through `ScanDate`, `ScanTime` and `ScanZone`, each going on where the last one stopped.
 * A text of the wrong shape gives nothing, while a date that does not exist throws inside and
 * becomes nothing in `TryParse`.
 */
#include <fmt/format.h>

#include <cstdlib>

#include "engine/core/Fault.h"
#include "engine/data/DateTime.h"
#include "engine/data/TextScanner.h"

namespace tarnwick {
namespace {

constexpr TimeSpan HALF_DAY(12 * TimeSpan::TICKS_PER_HOUR);

// The field that a run of one pattern letter stands for.
std::string Field(DateTime time, char letter, size_t width) {
    // The width is a minimum: the 7th is "7" for d and "07" for dd, and the 14th is "14" for both.
    const auto padded = [width](int value) { return fmt::format("{:0{}}", value, width); };
    switch (letter) {
        case 'y': return padded(width <= 2 ? time.year() % 100 : time.year());
        case 'M': return padded(time.month());
        case 'd': return padded(time.day());
        case 'H': return padded(time.hour());
        case 'm': return padded(time.minute());
        case 's': return padded(time.second());
        case 'f':
            // Padded to seven digits before the cut, so 50,000 ticks are "0050000" and fff gives
            // "005". Digits are cut off, not rounded.
            return fmt::format("{:07}", time.ticks() % TimeSpan::TICKS_PER_SECOND).substr(0, width);
        default: return std::string(width, letter);
    }
}

// Year first when it has four digits; otherwise month first, unless points or a number above
// twelve say that the day leads.
std::optional<DateTime> ScanDate(TextScanner& scanner) {
    const std::string_view firstDigits = scanner.TakeDigits();
    const std::optional<int> first = TryParseInt(firstDigits);
    const std::string_view separator = scanner.TakeAllOf("-/. ");
    const std::optional<int> second = scanner.TakeNumber();
    // The same separator must stand in both places, so "7-3/2021" is refused.
    if (!first || !second || separator.empty() || !scanner.Take(separator)) return std::nullopt;
    const std::string_view thirdDigits = scanner.TakeDigits();
    const std::optional<int> third = TryParseInt(thirdDigits);
    if (!third) return std::nullopt;

    if (firstDigits.size() == 4) return DateTime(*first, *second, *third);
    if (thirdDigits.size() != 4) return std::nullopt;
    // "7.3.2021" is 7 March and "25/12/2021" is 25 December, but "3/7/2021" is 7 March.
    if (separator.starts_with('.') || *first > 12) return DateTime(*third, *second, *first);
    return DateTime(*third, *first, *second);
}

std::optional<TimeSpan> ScanTime(TextScanner& scanner) {
    const std::optional<TimeSpan> time = TimeSpan::TryParse(scanner.TakeAllOf("0123456789:."));
    if (!time || time->days() != 0) return std::nullopt;
    scanner.TakeAllOf(" ");
    // Twelve is the odd hour: 12:30 AM is 00:30 and 12:30 PM stays, while 2:05 PM becomes 14:05.
    if (scanner.Take("AM")) return time->hours() == 12 ? *time - HALF_DAY : *time;
    if (scanner.Take("PM")) return time->hours() < 12 ? *time + HALF_DAY : *time;
    return time;
}

std::optional<DateTime> ScanZone(TextScanner& scanner, DateTime reading) {
    const DateTime asUtc = DateTime::FromTicks(reading.ticks(), DateTimeKind::UTC);
    if (scanner.Take("Z")) return asUtc;
    const bool ahead = scanner.Take("+");
    if (!ahead && !scanner.Take("-")) return reading;
    const std::optional<TimeSpan> offset = TimeSpan::TryParse(scanner.TakeAllOf("0123456789:"));
    if (!offset) return std::nullopt;
    // A reading ahead of UTC is later than UTC, so its offset comes off: 21:04+01:00 is 20:04 UTC,
    // which then moves to the device's zone.
    return (ahead ? asUtc - *offset : asUtc + *offset).ToLocalTime();
}

std::optional<DateTime> Scan(std::string_view text) {
    TextScanner scanner(text);
    const std::optional<DateTime> date = ScanDate(scanner);
    if (!date || scanner.atEnd()) return date;
    if (scanner.TakeAllOf("T ").empty()) return std::nullopt;
    const std::optional<TimeSpan> time = ScanTime(scanner);
    if (!time) return std::nullopt;
    const std::optional<DateTime> result = ScanZone(scanner, *date + *time);
    // Anything left over after the zone makes the whole text invalid.
    return scanner.atEnd() ? result : std::nullopt;
}

}  // namespace

std::string DateTime::ToText() const { return ToText("MM/dd/yyyy HH:mm:ss"); }

std::string DateTime::ToText(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        // The last run reaches the end, where the search finds nothing, hence the cap.
        const size_t run = std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
        text += Field(*this, pattern[0], run);
        pattern.remove_prefix(run);
    }
    return text;
}

std::string DateTime::ToIsoText() const {
    std::string text = ToText("yyyy-MM-ddTHH:mm:ss.fffffff");
    // The point keeps this from eating zeros of the seconds: "10.0000000" becomes "10." and then
    // "10".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();

    if (_kind == DateTimeKind::UNSPECIFIED) return text;
    if (_kind == DateTimeKind::UTC) return text + 'Z';
    const TimeSpan offset = *this - ToUniversalTime();
    // The sign comes from the ticks because the hours of an offset of -30 minutes are 0.
    return fmt::format("{}{}{:02}:{:02}", text, offset.ticks() < 0 ? '-' : '+',
                       std::abs(offset.hours()), std::abs(offset.minutes()));
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    try {
        return Scan(text);
    } catch (const Fault&) {
        return std::nullopt;
    }
}

DateTime DateTime::Parse(std::string_view text) {
    if (const auto time = TryParse(text)) return *time;
    Fail("\"{0}\" is not a date", text);
}

}  // namespace tarnwick
