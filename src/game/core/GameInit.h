#pragma once

#include "engine/scene/Behaviour.h"

namespace tarnwick {

// Starts the game: the services, the UI, the loading of tables and the loading screen. The other
// components of the first scene must have woken before this one starts.
class GameInit : public Behaviour, public SceneSingleton<GameInit> {
public:
    static constexpr const char* STORAGE_PERMISSION = "android.permission.READ_EXTERNAL_STORAGE";

    // A screen above 720 by 1280 renders at the smallest size of its shape that covers that.
    static Vec2i RenderSizeFor(Vec2i screen);

private:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;

    static void SetResolution();
    Routine InitGame();
    // The online back end has started or has failed to. Nothing waits for this.
    void OnDependencesOver();
    static void InitAdBroker();
};

}  // namespace tarnwick
