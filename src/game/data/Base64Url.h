#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

// Base64 that can stand in a URL: "-" and "_" for "+" and "/", and no padding.
class Base64Url {
public:
    static std::string Encode(std::string_view data);
    // Throws for a text that is not Base64.
    static std::string Decode(std::string_view text);
    static std::string Pad(std::string text);
};

}  // namespace tarnwick
