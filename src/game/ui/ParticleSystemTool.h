#pragma once

namespace tarnwick {

class SceneObject;

class ParticleSystemTool {
public:
    static constexpr float ENDLESS = -1;

    // For how many seconds the particles of an object and all below it play; ENDLESS if any loop.
    static float GetParticleSystemTime(const SceneObject& effect);
};

}  // namespace tarnwick
