#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace tarnwick {

// One argument of Format: a text, a number or an enumeration value (shown as its number).
struct FormatArgument {
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}
    FormatArgument(const char* text) : value(std::string_view(text)) {}
    FormatArgument(bool flag) : value(std::string_view(flag ? "True" : "False")) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    template <class T>
        requires std::is_integral_v<T> || std::is_enum_v<T>
    FormatArgument(T number) : value(static_cast<int64_t>(number)) {}

    std::variant<std::string_view, int64_t, float, double> value;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

// Fills "{0}", "{1}" (or "{}", in turn); "{{" and "}}" are braces, and a place without an argument
// stays as written. A number may carry a style: "{0:D2}" 07, "{0:F1}" 7.0, "{0:N0}" 1,234,
// "{0:00}" 07, "{0:0.##}" 7.25. Without one, a float has the fewest digits that read back the same.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}

inline std::string ToText(FormatArgument value) { return FormatList("{0}", {value}); }

// Whole texts only, blanks around them allowed, the same in every locale.
std::optional<int> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseLong(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);

// These throw where the others answer nothing.
int ParseInt(std::string_view text);
int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);

}  // namespace tarnwick
