#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

namespace tarnwick {

inline constexpr std::string_view WHITE_SPACE = " \t\r\n";

inline std::string_view TrimBlanks(std::string_view text) {
    const size_t first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

// The non-empty stretches of a text between any of the separator characters.
inline std::vector<std::string_view> SplitAtAny(std::string_view text,
                                                std::string_view separators) {
    std::vector<std::string_view> items;
    size_t start = text.find_first_not_of(separators);
    while (start != std::string_view::npos) {
        const size_t end = text.find_first_of(separators, start);
        items.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return items;
}

// The number that a whole text spells, blanks aside; nothing for anything else or an overflow.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = TrimBlanks(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return number;
}

// Reads a short text of a fixed form from left to right.
class TextScanner {
public:
    explicit TextScanner(std::string_view text) : _rest(TrimBlanks(text)) {}

    bool atEnd() const { return _rest.empty(); }

    // Each of these moves on only if the text goes on as asked.
    bool Take(std::string_view expected) {
        if (!_rest.starts_with(expected)) return false;
        _rest.remove_prefix(expected.size());
        return true;
    }
    std::string_view TakeAllOf(std::string_view characters) {
        const std::string_view taken = _rest.substr(0, _rest.find_first_not_of(characters));
        _rest.remove_prefix(taken.size());
        return taken;
    }
    std::string_view TakeDigits() { return TakeAllOf("0123456789"); }
    std::optional<int> TakeNumber() { return ParseNumber<int>(TakeDigits()); }

private:
    std::string_view _rest;
};

}  // namespace tarnwick
