/*
 * Switches letter case and shortens UTF-8 text, both byte by byte.
 */
#include "game/core/Extensions.h"

namespace tarnwick::Extensions {

std::string SwitchCase(std::string_view value) {
    constexpr char CASE_BIT = 'a' - 'A';
    std::string switched(value);
    for (char& c : switched) {
        // The cases differ in one bit, 32: 'a' (97) becomes 'A' (65). Bytes of multibyte
        // characters stay as they are.
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) c ^= CASE_BIT;
    }
    return switched;
}

std::string Truncate(std::string_view value, int maxLength) {
    int units = 0;
    for (size_t at = 0; at < value.size(); ++at) {
        const auto byte = static_cast<unsigned char>(value[at]);
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        if (continuesCharacter) continue;
        // Characters of four bytes start at 0xF0 or above. With a maxLength of 3, two of them
        // count 2, then 4, so only the first is kept.
        const bool needsSurrogates = byte >= 0xF0;
        units += needsSurrogates ? 2 : 1;
        if (units > maxLength) return std::string(value.substr(0, at));
    }
    return std::string(value);
}

}  // namespace tarnwick::Extensions
