/*
 * Moves the crowd's shots and deals their damage. A shot that hits an enemy or passes the side
 * limit ends in Recycle, which leaves the rest to the callback set by whoever made it. The blast
 * is not pooled: it destroys itself after its time.
 */
#include "game/adscenes/crowd/Advertising2Shots.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/adscenes/crowd/Advertising2Enemy2.h"

namespace tarnwick {
namespace {

constexpr float BLAST_SECONDS = 4;
constexpr int BULLET_DAMAGE = 1;
constexpr int BLAST_DAMAGE = 100;

}  // namespace

REGISTER_COMPONENT(Advertising2PlayerBullet2);
REGISTER_COMPONENT(Advertising2SuperSkillBullet2);

// In fixed steps, so that a fast shot still meets whatever it passes.
void Advertising2PlayerBullet2::OnFixedStep() {
    SceneObject& self = object();
    self.Translate(self.forward() * moveSpeed * Time::Delta());
    if (std::abs(self.position().x) > LANE_HALF_WIDTH) Recycle();
}

void Advertising2PlayerBullet2::OnTriggerEnter(Collider& other) {
    // A recycled shot is inactive, so a second contact in the same step neither hurts again nor
    // queues the shot twice.
    if (other.tag() != "Enemy" || !object().IsActiveInHierarchy()) return;
    const Ref<Advertising2Enemy2> enemy = other.Find<Advertising2Enemy2>();
    if (!enemy) return;
    const SceneObject& self = object();
    const Ref<BoxCollider> box = self.Find<BoxCollider>();
    // The hit is placed ahead of the shot by its box's length: 0.5 at scale 2 gives 1.
    const float reach = box ? box->size().z * self.localScale().z : 0;
    enemy->OnHit(self.position() + self.forward() * reach, self.forward(), knockbackSpeed,
                 BULLET_DAMAGE);
    Recycle();
}

void Advertising2PlayerBullet2::Recycle() {
    if (onRecycleBullet) onRecycleBullet();
}

void Advertising2SuperSkillBullet2::OnWake() { object().DestroyAfter(BLAST_SECONDS); }

void Advertising2SuperSkillBullet2::OnTriggerEnter(Collider& other) {
    if (other.tag() != "Enemy") return;
    if (const Ref<Advertising2Enemy2> enemy = other.Find<Advertising2Enemy2>())
        enemy->OnHit(enemy->object().position(), object().forward(), 0, BLAST_DAMAGE);
}

}  // namespace tarnwick
