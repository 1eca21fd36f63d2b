#pragma once

#include <set>
#include <string_view>

namespace tarnwick {

// The names that no player may take, unless the remote configuration brings a list of its own.
struct DirtyWord {
    // In lower case. Only a whole name is compared with them.
    static const std::set<std::string_view>& DEFAULT_DIRTY_NAMES();
};

}  // namespace tarnwick
