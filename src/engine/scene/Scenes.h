#pragma once

#include <functional>
#include <string>

#include "engine/core/Shared.h"

namespace tarnwick {

// A scene on its way in. While activation is held its progress stops at 0.9.
struct SceneLoad {
    std::string name;
    bool allowActivation = true;
    float progress = 0;
    bool isDone = false;
};

namespace Scenes {

// `build` makes the scene's objects, which wake when it has returned.
void Register(const std::string& name, std::function<void()> build);

// The change happens as the next frame begins, so that no callback loses its scene under it. A
// later request replaces an earlier one. Both throw for an unknown name.
void Load(const std::string& name);
Shared<SceneLoad> LoadAsync(const std::string& name);

// Empty before the first scene.
const std::string& ActiveName();

// For the frame loop.
void AdvanceLoading();

}  // namespace Scenes
}  // namespace tarnwick
