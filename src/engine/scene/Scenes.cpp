/*
 * Keeps the scene builders by name and at most one pending load, which AdvanceLoading brings
 * forward one step a call until it swaps the scenes.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Map.h"
#include "engine/scene/World.h"

namespace tarnwick::Scenes {
namespace {

constexpr float READY = 0.9f;
constexpr float PROGRESS_PER_FRAME = 0.3f;

struct State {
    Map<std::string, std::function<void()>> builders;
    std::string active;
    Shared<SceneLoad> loading;
};

State& The() { return GlobalState<State>(); }

}  // namespace

void Register(const std::string& name, std::function<void()> build) {
    The().builders.Set(name, std::move(build));
}

// Starting at READY skips the stepwise progress, so the next AdvanceLoading can make the change.
void Load(const std::string& name) { LoadAsync(name)->progress = READY; }

Shared<SceneLoad> LoadAsync(const std::string& name) {
    if (!The().builders.Contains(name)) Fail("there is no scene \"{0}\"", name);
    return The().loading = MakeShared<SceneLoad>(SceneLoad{name});
}

const std::string& ActiveName() { return The().active; }

void AdvanceLoading() {
    const Shared<SceneLoad> load = The().loading;
    if (!load) return;
    if (load->progress < READY) {
        // Progress goes 0.3, 0.6, 0.9 over three calls; the fourth makes the change.
        load->progress = std::min(load->progress + PROGRESS_PER_FRAME, READY);
        return;
    }
    if (!load->allowActivation) return;
    // Cleared before any hook or builder runs, so that a load they request stays pending for a
    // later call.
    The().loading = nullptr;
    World::inst()->DestroyScene();
    The().active = load->name;
    load->progress = 1;
    load->isDone = true;
    World::inst()->Populate(The().builders.At(load->name));
}

}  // namespace tarnwick::Scenes
