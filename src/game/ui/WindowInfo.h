#pragma once

#include <string>

namespace tarnwick {

// What the registry knows of a class of window. Its skin is named by the class itself.
struct WindowInfo {
    std::string packageName;
    // The name of the class.
    std::string windowType;
    // Every open makes a new window.
    bool multiOpen = false;
};

}  // namespace tarnwick
