#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

// What the game needs to know about languages, whichever is current.
class LangueTool {
public:
    // The code that fits the device, which need not be a supported one.
    static std::string GetSystemDefaultLangue();
    static bool WritesTraditionalChinese(std::string_view region);
    static bool IsRTL(std::string_view code);
};

}  // namespace tarnwick
