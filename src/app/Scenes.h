#pragma once

namespace tarnwick {

inline constexpr const char* FIRST_SCENE = "StartScene";

// Tells the engine how each of the game's scenes is built.
void RegisterScenes();

}  // namespace tarnwick
