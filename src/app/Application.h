#pragma once

#include <filesystem>

#include "engine/core/Shared.h"
#include "services/local/LocalConditions.h"

namespace tarnwick {

// One run of the whole game, from its first scene to its quit step. It needs no window, and when
// it has ended another can start in the same process. The save must be open throughout.
class Application {
public:
    // Where the player's save is.
    static std::filesystem::path SaveFile();

    // Throws a message for the player if the resources are missing.
    Application(const std::filesystem::path& saveFile, Shared<LocalConditions> conditions);
    Application(const Application&) = delete;
    ~Application();

    // One frame, with the input that was pushed since the last.
    static void Step(double realSeconds);
};

}  // namespace tarnwick
