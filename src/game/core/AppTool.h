#pragma once

namespace tarnwick {

// The game as its app store knows it.
class AppTool {
public:
    static constexpr const char* IDENTIFIER = "org.tarnwick.game";

    // Opens the page on which the player can rate it, the setting STORE_URL; a tip says when that
    // is unset.
    static void OpenScorePage();
};

}  // namespace tarnwick
