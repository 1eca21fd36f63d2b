#include "engine/system/Base64.h"

#include <openssl/evp.h>

#include "engine/core/Text.h"

namespace tarnwick::Base64 {

std::string Encode(std::string_view bytes) {
    // The encoder ends the text with a NUL, which lands on the string's own.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                    reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> Decode(std::string_view text) {
    const std::string packed = Text::Join(Text::Words(text), "");

    // The decoder reads "=" as a zero wherever it stands, and takes "-" for the end of the text.
    const size_t paddingStart = std::min(packed.find('='), packed.size());
    const size_t padding = packed.size() - paddingStart;
    if (packed.size() % 4 != 0 || padding > 2 || packed.find('-') != std::string::npos ||
        packed.find_first_not_of('=', paddingStart) != std::string::npos) {
        return std::nullopt;
    }

    std::string bytes(packed.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(packed.data()),
                        static_cast<int>(packed.size())) != std::ssize(bytes)) {
        return std::nullopt;
    }
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace tarnwick::Base64
