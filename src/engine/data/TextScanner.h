#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Text.h"

namespace tarnwick {

// Reads a short text of a fixed form from left to right.
class TextScanner {
public:
    explicit TextScanner(std::string_view text) : _rest(Text::Trim(text)) {}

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
    std::optional<int> TakeNumber() { return TryParseInt(TakeDigits()); }

private:
    std::string_view _rest;
};

}  // namespace tarnwick
