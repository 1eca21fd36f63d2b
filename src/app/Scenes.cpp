#include "app/Scenes.h"

#include "engine/scene/Scenes.h"

namespace tarnwick {
namespace {

void BuildFirstScene() {
    // PENDING(GameInit): the long-lived components of the first scene.
}

struct SceneEntry {
    const char* name;
    void (*build)();
};

constexpr SceneEntry SCENES[] = {
    {FIRST_SCENE, BuildFirstScene},
};

} // namespace

void RegisterScenes() {
    for (const SceneEntry& scene : SCENES) Scenes::Register(scene.name, scene.build);
}

} // namespace tarnwick
