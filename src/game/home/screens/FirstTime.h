#pragma once

#include <string_view>

#include "engine/data/Prefs.h"

namespace tarnwick {

// True once for each save: asking raises the flag under that key.
inline bool IsFirstTime(std::string_view key) {
    if (Prefs::GetInt(key) != 0) return false;
    Prefs::SetInt(key, 1);
    return true;
}

}  // namespace tarnwick
