#pragma once

#include <string_view>

namespace tarnwick {

// Stands in for a call to a class that the game does not have yet. If the player's tap led here,
// it shows the coming-soon tip; otherwise it does nothing. It always returns at once.
void NotBuiltYet(std::string_view className);

// The same mark for a rule that must not lead to the class: always true, and never a tip.
inline bool NotBuiltYetQuietly(std::string_view /*className*/) { return true; }

}  // namespace tarnwick
