#pragma once

#include <string>

namespace tarnwick {

inline constexpr const char* FIRST_SCENE = "StartScene";

// Tells the engine how each of the game's scenes is built.
void RegisterScenes();
// The first scene, or the advertising scene that the setting TARNWICK_SCENE names.
std::string StartingScene();

}  // namespace tarnwick
