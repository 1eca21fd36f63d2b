#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace tarnwick {

class ParticleSystem;

// A spray of coins, diamonds or hearts, on a particle system that is a child of the pooled effect.
// Money waits for the map to be cleared before it flies to the hero; hearts go at once, and heal.
class FlyMoneyEffect : public Behaviour {
public:
    // Takes such an effect from its pool and starts it there. Empty if there is no such pool.
    static Ref<FlyMoneyEffect> Spray(const std::string& path, Vec3 position, int count,
                                     float angle);

    // Starts the spray; `angle` is its spread in degrees.
    void SetMaxParticles(int count, float angle);
    void DropItemStartFly() { _flying = true; }
    void RemoveSelf();

    std::string prefabPath;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdate() override;
    bool IsHearts() const;
    Routine Settle();
    // True once all of them are there.
    bool MoveParticlesTo(Vec3 target);
    void HealHero() const;

    Ref<ParticleSystem> _particleSystem;
    bool _flying = false;
    bool _startAniComplete = false;
    int _bloodCount = 0;
};

}  // namespace tarnwick
