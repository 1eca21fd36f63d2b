#pragma once

#include <string>
#include <string_view>

#include "engine/core/Format.h"

namespace tarnwick {

// A text of the catalogue, translated anew at every read. `GameText::LEVEL()` leaves the
// placeholders as they are, and `GameText::LEVEL(3, 20)` fills them.
struct SourceText {
    enum Treatment { TRANSLATED, VERBATIM };

    std::string operator()() const;
    template <class... Args>
    std::string operator()(const Args&... arguments) const {
        return Format((*this)(), arguments...);
    }

    std::string_view source;
    Treatment treatment = TRANSLATED;
};

// The texts that the code itself shows.
namespace GameText {

// A source text in the current language; itself, if it has no translation. Rows of tables
// translate their "_t" members with this.
std::string _(std::string_view source);

#define GAME_TEXT(name, ...) inline constexpr SourceText name{__VA_ARGS__};
#include "game/data/GameText.inc"
#undef GAME_TEXT

}  // namespace GameText

}  // namespace tarnwick
