/*
 * Plays the two parts of the light from one shared path, told apart by a suffix, and sets their
 * pace.
 */
#include "game/battle/runtime/BirthEffect.h"

#include "engine/draw/ParticleSystem.h"
#include "game/battle/runtime/AutoPushEffectToPool.h"
#include "game/battle/runtime/BattleDefine.h"

namespace tarnwick::BirthEffect {
namespace {

void PlayPart(const char* suffix, Vec3 position, float speed) {
    const std::string path = std::string(BattleDefine::CREATE_ENEMY_EFFECT_PATH) + suffix;
    const Ref<SceneObject> effect = AutoPushEffectToPool::Play(path, position);
    if (!effect) return;
    // An effect may hold several particle systems; each gets the speed, so that they keep in step.
    for (const auto& system : effect->FindAllInChildren<ParticleSystem>()) {
        system->simulationSpeed = speed;
    }
}

}  // namespace

void PlayWarning(Vec3 position, float speed) { PlayPart("_1", position, speed); }
void PlayVeil(Vec3 position, float speed) { PlayPart("_2", position, speed); }

}  // namespace tarnwick::BirthEffect
