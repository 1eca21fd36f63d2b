/*
 * Wraps the standard Base64 codec by swapping two characters and dropping the padding, which
 * Decode puts back with Pad before it decodes.
 */
#include "game/data/Base64Url.h"

#include <algorithm>

#include "engine/core/Fault.h"
#include "engine/system/Base64.h"

namespace tarnwick {

std::string Base64Url::Encode(std::string_view data) {
    std::string text = Base64::Encode(data);
    std::erase(text, '=');
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    return text;
}

std::string Base64Url::Decode(std::string_view text) {
    std::string standard = Pad(std::string(text));
    std::ranges::replace(standard, '-', '+');
    std::ranges::replace(standard, '_', '/');
    std::optional<std::string> data = Base64::Decode(standard);
    if (!data) throw Fault("The text is not valid Base64");
    return std::move(*data);
}

std::string Base64Url::Pad(std::string text) {
    // Rounds the length up to a multiple of 4: 10 characters become 12, and 8 stay 8.
    text.resize((text.size() + 3) / 4 * 4, '=');
    return text;
}

}  // namespace tarnwick
