/*
 * Moves the runner's shots and settles what they strike. Both kinds react only to colliders tagged
 * Enemy and leave the death itself to the enemy's OnHit. The plain shot ends at its first such
 * contact, while the blast stays and can strike further enemies.
 */
#include "game/adscenes/runner/Advertising2Bullets.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/adscenes/runner/Advertising2Enemy.h"
#include "game/ui/ParticleSystemTool.h"

namespace tarnwick {

REGISTER_COMPONENT(Advertising2PlayerBullet);
REGISTER_COMPONENT(Advertising2PlayerSuperSkillBullet);

void Advertising2PlayerBullet::OnStart() { object().DestroyAfter(lifetime); }

// In fixed steps, so that a fast shot still meets whatever it passes.
void Advertising2PlayerBullet::OnFixedStep() {
    object().Translate(object().forward() * moveSpeed * Time::Delta());
}

void Advertising2PlayerBullet::OnTriggerEnter(Collider& other) {
    if (other.tag() != "Enemy") return;
    if (const Ref<Advertising2Enemy> enemy = other.Find<Advertising2Enemy>()) enemy->OnHit();
    // Outside the component check, so a tagged collider without an Advertising2Enemy still stops
    // the shot.
    object().Destroy();
}

void Advertising2PlayerSuperSkillBullet::OnStart() {
    // The blast's trigger lasts as long as its particle effects.
    object().DestroyAfter(ParticleSystemTool::GetParticleSystemTime(object()));
}

void Advertising2PlayerSuperSkillBullet::OnTriggerEnter(Collider& other) {
    if (other.tag() != "Enemy") return;
    if (const Ref<Advertising2Enemy> enemy = other.Find<Advertising2Enemy>()) enemy->OnHit();
}

}  // namespace tarnwick
