#pragma once

namespace tarnwick {

// The platform as the screens and the store see it. The desktop build poses as a plain phone.
struct PlatformTool {
    static constexpr bool isIOS = false;
    static constexpr bool isAndroid = true;
    // Whether the screen has a notch, for which screens make room at the top.
    static constexpr bool hasBangs = false;
    static constexpr int BANGS_HEIGHT = 60;
};

}  // namespace tarnwick
