#pragma once

#include <functional>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Engine.h"

namespace tarnwick {

// How the services' threads hand their answers to the game. The queue itself is the engine's, so a
// thread that answers late never holds anything that a restart has freed.
class OrvelMainThreadDispatcher : public Behaviour,
                                  public SceneSingleton<OrvelMainThreadDispatcher> {
public:
    // Main thread only. It is a fault if the first scene has none.
    static OrvelMainThreadDispatcher* Instance() { return &Must(inst().Get()); }

    // Any thread. Actions run in order of arrival; one that is added meanwhile runs in that frame.
    static void Enqueue(std::function<void()> action) { Engine::Post(std::move(action)); }

private:
    void OnWake() override {
        if (ClaimInstance()) object().KeepAcrossScenes();
    }
};

}  // namespace tarnwick
