/*
 * Finds how long an effect lasts by taking its longest-running emitting particle system.
 */
#include "game/ui/ParticleSystemTool.h"

#include "engine/draw/ParticleSystem.h"

namespace tarnwick {

float ParticleSystemTool::GetParticleSystemTime(const SceneObject& effect) {
    float longest = 0;
    for (const auto& system : effect.FindAllInChildren<ParticleSystem>()) {
        if (!system->emissionEnabled) continue;
        if (system->loop) return ENDLESS;
        // With a rate of 0 the duration is left out, so only the longest lifetime follows the
        // delay.
        const float emitting = system->rate > 0 ? system->duration : 0;
        longest = std::max(longest, system->delay + std::max(emitting, system->lifetime.max));
    }
    return longest;
}

}  // namespace tarnwick
