#pragma once

#include <optional>
#include <string>

namespace tarnwick {

// The stand-alone scenes that advertising clips are recorded in. The game never enters them; the
// setting TARNWICK_SCENE starts the game in one of them instead of its own first scene.
namespace AdScenes {

// Tells the engine how each of them is built.
void Register();
// The scene that the setting names; none when it is unset. Throws for a name that it does not know.
std::optional<std::string> Chosen();

}  // namespace AdScenes
}  // namespace tarnwick
