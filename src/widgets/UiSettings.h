#pragma once

#include <functional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Global.h"

namespace tarnwick {

// What the game tells the toolkit.
struct UiSettings : Global<UiSettings> {
    // For what is tapped like a button without being one.
    void PlayButtonSound() const {
        if (buttonSoundEnabled && !buttonSound.empty()) playSound(buttonSound);
    }

    // From a package's English text to the player's language. Components ask as they are built.
    std::function<std::string(const std::string& english)> translate;
    // For texts that are laid out from now on; empty is the game's own face.
    std::string defaultFont;
    // Plays the sounds of buttons and transitions, by resource path.
    Callback<const std::string&> playSound;
    std::string buttonSound;
    bool buttonSoundEnabled = true;
};

}  // namespace tarnwick
