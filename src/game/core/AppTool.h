#pragma once

#include <functional>
#include <string>

namespace tarnwick {

// The game as its app store knows it.
class AppTool {
public:
    static constexpr const char* IDENTIFIER = "org.tarnwick.game";

    // The game's page in the app store, where the player can rate it.
    static std::string ScorePageLink();
    // Hands that page to the device's opener. A desktop has no app store and finds no program for
    // the address: a tip then says that the page cannot be opened here.
    static void OpenScorePage();
    // Hands a link to the device's opener. When nothing on the device takes it, the tip that
    // `failureTip` writes is shown, in the language of the moment it shows.
    static void OpenLink(std::string link, std::function<std::string()> failureTip);
};

}  // namespace tarnwick
