#include "engine/system/Characters.h"

#include <memory>

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

namespace tarnwick::Characters {
namespace {

bool IsShown(UChar32 letter) {
    switch (u_charType(letter)) {
        case U_UNASSIGNED:
        case U_CONTROL_CHAR:
        case U_FORMAT_CHAR:
        case U_PRIVATE_USE_CHAR:
        case U_SURROGATE:
        case U_LINE_SEPARATOR:
        case U_PARAGRAPH_SEPARATOR: return false;
        default: return true;
    }
}

// The start of the last code point, for when the library cannot part the text.
size_t LastCodePointStart(std::string_view text) {
    auto at = static_cast<int32_t>(text.size());
    U8_BACK_1(reinterpret_cast<const uint8_t*>(text.data()), 0, at);
    return static_cast<size_t>(at);
}

}  // namespace

std::string Shown(std::string_view typed) {
    std::string shown;
    const auto length = static_cast<int32_t>(typed.size());
    for (int32_t at = 0; at < length;) {
        const int32_t start = at;
        UChar32 letter = 0;
        // An ill-formed sequence gives a negative code point and steps over its bytes.
        U8_NEXT(typed.data(), at, length, letter);
        if (letter >= 0 && IsShown(letter)) shown.append(typed.substr(start, at - start));
    }
    return shown;
}

size_t LastStart(std::string_view text) {
    if (text.empty()) return 0;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    UText* utf8 = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
    if (U_FAILURE(status) || !characters) {
        utext_close(utf8);
        return LastCodePointStart(text);
    }
    // Over UTF-8 the iterator counts in bytes.
    characters->setText(utf8, status);
    characters->last();
    const int32_t start = characters->previous();
    // The iterator lets go of the text before it is closed.
    UText* empty = utext_openUTF8(nullptr, "", 0, &status);
    characters->setText(empty, status);
    utext_close(utf8);
    utext_close(empty);
    return start == icu::BreakIterator::DONE ? LastCodePointStart(text)
                                             : static_cast<size_t>(start);
}

}  // namespace tarnwick::Characters
