/*
 * Turns patterns and arguments into text, and text into numbers. FormatList walks the pattern
 * once, copying it and handing each place that has an argument to Show. A number with a style
 * makes a detour there: it is printed in its shortest form, parsed back as a double and laid out
 * by StyleNumber as ReadStyle understood the style. The public parsers share the template
 * TryParse, and Parse turns its empty answer into a Fault.
 */
#include "engine/core/Format.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "engine/core/Fault.h"
#include "engine/core/Text.h"

namespace tarnwick {
namespace {

struct NumberStyle {
    int wholeDigits = 1;
    int leastDecimals = 0;
    int mostDecimals = 0;
    bool grouped = false;
};

// The style must not be empty, or substr(1) throws; Show checks that first. A letter without a
// count falls back to 1 digit for D and to 2 decimals for F and N.
NumberStyle ReadStyle(std::string_view style) {
    const std::optional<int> count = TryParseInt(style.substr(1));
    const int decimals = count.value_or(2);
    switch (style.front()) {
        case 'D':
        case 'd': return {count.value_or(1)};
        case 'F':
        case 'f': return {1, decimals, decimals};
        case 'N':
        case 'n': return {1, decimals, decimals, true};
        default: break;
    }
    // Any other style is a picture, in which zeros are digits that must show. "#,##0.0#" splits
    // into "#,##0" and "0#": one whole digit, one to two decimals, grouped. Without a point, the
    // min keeps substr in range and the fraction is empty.
    const std::string_view whole = style.substr(0, style.find('.'));
    const std::string_view fraction = style.substr(std::min(whole.size() + 1, style.size()));
    return {static_cast<int>(std::ranges::count(whole, '0')),
            static_cast<int>(std::ranges::count(fraction, '0')), static_cast<int>(fraction.size()),
            whole.find(',') != whole.npos};
}

// Shown numbers round halves away from zero, as people expect to read them.
std::string StyleNumber(double number, const NumberStyle& style) {
    const double unit = std::pow(10.0, style.mostDecimals);
    // Rounds the magnitude, so that both signs behave alike: 7.25 with one decimal goes through
    // 72.5 and 73 to 7.3, and -7.25 ends as -7.3.
    const double rounded = std::round(std::abs(number) * unit) / unit;
    const std::string digits = fmt::format("{:.{}f}", rounded, style.mostDecimals);
    std::string whole = digits.substr(0, digits.find('.'));
    std::string fraction = digits.substr(std::min(whole.size() + 1, digits.size()));
    while (std::ssize(fraction) > style.leastDecimals && fraction.back() == '0') {
        fraction.pop_back();
    }
    while (std::ssize(whole) < style.wholeDigits) whole.insert(0, "0");
    if (style.grouped) {
        // Works from the right, so a comma put in never shifts the positions still to come:
        // "1234567" gets one at 4, then at 1. Stopping at 0 keeps "123" from becoming ",123".
        for (auto at = std::ssize(whole) - 3; at > 0; at -= 3) whole.insert(at, ",");
    }
    // The sign depends on the rounded value too, so -0.04 with one decimal reads "0.0" and not
    // "-0.0".
    return (number < 0 && rounded > 0 ? "-" : "") + whole + (fraction.empty() ? "" : ".") +
           fraction;
}

std::string Show(const FormatArgument& argument, std::string_view style) {
    return std::visit(
        [&](auto value) {
            if constexpr (std::is_arithmetic_v<decltype(value)>) {
                // Through its text, so that 0.15f counts as 0.15 and not as the float next to it.
                if (!style.empty() && std::isfinite(static_cast<double>(value))) {
                    return StyleNumber(*TryParseDouble(fmt::to_string(value)), ReadStyle(style));
                }
            }
            return fmt::format("{}", value);
        },
        argument.value);
}

template <class T>
std::optional<T> TryParse(std::string_view text) {
    text = Text::Trim(text);
    // from_chars takes no leading plus, so it is dropped here. "+-5" keeps its plus and is
    // therefore refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // Refuses empty text, a number too large for T, and one with something after it, such as
    // "12px".
    if (error != std::errc() || end != last) return std::nullopt;
    // from_chars reads "inf" and "nan" as floating-point values; they do not count as numbers
    // here.
    if (!std::isfinite(static_cast<double>(value))) return std::nullopt;
    return value;
}

template <class T>
T Parse(std::string_view text) {
    if (const auto value = TryParse<T>(text)) return *value;
    Fail("\"{0}\" is not a number of the expected kind", text);
}

}  // namespace

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    int next = 0;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const std::string_view rest = pattern.substr(at);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            // Steps over the first brace here and over the second in the loop, so a pair yields
            // one brace.
            result += pattern[at++];
            continue;
        }
        const size_t close = rest.starts_with('{') ? rest.find('}') : rest.npos;
        if (close != rest.npos) {
            const std::string_view place = rest.substr(1, close - 1);
            const std::string_view number = place.substr(0, place.find(':'));
            // Only an empty number moves the counter: in "{1} {}" the second place takes argument
            // 0. Text that is no number becomes -1 and so matches no argument.
            const int index = number.empty() ? next++ : TryParseInt(number).value_or(-1);
            if (index >= 0 && index < std::ssize(arguments)) {
                result += Show(arguments.begin()[index],
                               place.substr(std::min(number.size() + 1, place.size())));
                // Stops on the closing brace, which the loop's own step then passes.
                at += close;
                continue;
            }
        }
        result += pattern[at];
    }
    return result;
}

std::optional<int> TryParseInt(std::string_view text) { return TryParse<int>(text); }
std::optional<int64_t> TryParseLong(std::string_view text) { return TryParse<int64_t>(text); }
std::optional<float> TryParseFloat(std::string_view text) { return TryParse<float>(text); }
std::optional<double> TryParseDouble(std::string_view text) { return TryParse<double>(text); }
int ParseInt(std::string_view text) { return Parse<int>(text); }
int64_t ParseLong(std::string_view text) { return Parse<int64_t>(text); }
float ParseFloat(std::string_view text) { return Parse<float>(text); }

}  // namespace tarnwick
