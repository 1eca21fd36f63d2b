#pragma once

#include "engine/scene/Behaviour.h"
#include "widgets/Container.h"

namespace tarnwick {

class Graph;
class Template;

// Reports when the particle effect of its object has played out; never, if that is endless.
class UIParticleMonitor : public Behaviour {
public:
    // In seconds of game time, found at the start.
    float duration = 0;
    // If not, it stops the effect at the start.
    bool autoPlay = true;
    Action onPlayComplete;

private:
    void OnStart() override;
    Routine AwaitEnd();
};

// A particle effect that sits in the UI like any widget. The effect is made by the first play.
class UIParticle : public Container {
public:
    // With `needZoom`, one unit of the effect is 100 of the stage.
    explicit UIParticle(const Template& effect, bool autoPlay = true, bool needZoom = true);

    void Play();
    void Stop();
    bool autoPlay() const { return _autoPlay; }
    // A change plays or stops it.
    void SetAutoPlay(bool autoPlay);
    // How far the particles of its first system stretch along their way.
    void SetScaleLength(float length);
    // Empty until the first play.
    Ref<SceneObject> particle() const;

    Signal<> onPlayComplete;

private:
    void Instantiate();

    const Template& _effect;
    Ref<Graph> _holder;
    bool _autoPlay;
    bool _needZoom;
};

}  // namespace tarnwick
