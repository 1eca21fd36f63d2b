#pragma once

#include <set>
#include <string>

namespace tarnwick {

// The names that no player may take, unless the remote configuration brings a list of its own.
struct DirtyWord {
    // One a line; a line that starts with "#" is a comment.
    static constexpr const char* WORD_LIST = "Names/Forbidden.txt";

    // In lower case. Only a whole name is compared with them.
    static const std::set<std::string>& DEFAULT_DIRTY_NAMES();
};

}  // namespace tarnwick
