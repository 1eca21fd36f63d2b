/*
 * Runs a spray from the pool to the hero and back to the pool. Two flags must both be set before
 * the particles move: Settle sets one once the spray has had time to spread, and the other comes
 * from DropItemsFlyStart or, for hearts, from Settle too. OnUpdate then draws the particles in,
 * and once all have arrived it heals for hearts and returns the effect.
 */
#include "game/battle/runtime/FlyMoneyEffect.h"

#include "engine/core/Time.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/battle/hero/HeroBehaviour.h"
#include "game/battle/runtime/BattleAssets.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/SectionData.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"

namespace tarnwick {

REGISTER_COMPONENT(FlyMoneyEffect);

namespace {

constexpr float MONEY_SETTLE_TIME = 0.5f;
constexpr float HEART_SETTLE_TIME = 1;
constexpr float FLY_SPEED = 25;
constexpr float ARRIVED = 0.1f;

}  // namespace

Ref<FlyMoneyEffect> FlyMoneyEffect::Spray(const std::string& path, Vec3 position, int count,
                                          float angle) {
    const Ref<SceneObject> root = BattleAssets::inst()->GetGameObjectFromPool(path);
    if (!root) return nullptr;
    root->SetPosition(position);
    const auto spray = root->FindInChildren<FlyMoneyEffect>();
    // RemoveSelf needs the path to find the pool that the effect came from.
    spray->prefabPath = path;
    spray->SetMaxParticles(count, angle);
    return spray;
}

void FlyMoneyEffect::OnWake() { _particleSystem = object().Get<ParticleSystem>(); }

void FlyMoneyEffect::OnEnable() {
    // The object is reused, so the flags of its last flight must not carry over.
    _flying = _startAniComplete = false;
    EventCenter::AddListener(SelfEventType::DropItemsFlyStart, this,
                             &FlyMoneyEffect::DropItemStartFly);
}

void FlyMoneyEffect::OnDisable() {
    EventCenter::RemoveListener(SelfEventType::DropItemsFlyStart, this,
                                &FlyMoneyEffect::DropItemStartFly);
}

void FlyMoneyEffect::SetMaxParticles(int count, float angle) {
    _particleSystem->maxParticles = _bloodCount = count;
    _particleSystem->shape.angle = angle;
    _particleSystem->Play();
    StartRoutine(Settle());
}

void FlyMoneyEffect::RemoveSelf() {
    // The parent goes back, because it is the root that Spray took from the pool.
    BattleAssets::inst()->PushGameObjectToPool(prefabPath, object().parent());
}

// Goes by the name of the pooled root, so renaming that prefab would turn its hearts into money
// that neither flies by itself nor heals.
bool FlyMoneyEffect::IsHearts() const { return object().parent()->name == "HeartEffect(Clone)"; }

Routine FlyMoneyEffect::Settle() {
    co_await Seconds(IsHearts() ? HEART_SETTLE_TIME : MONEY_SETTLE_TIME);
    _startAniComplete = true;
    if (IsHearts()) _flying = true;
}

void FlyMoneyEffect::OnUpdate() {
    if (!_flying || !_startAniComplete || !_particleSystem->isPlaying()) return;
    // Read anew each frame, so that the spray follows a moving hero.
    const Vec3 hero = BattleManager::inst()->hero->position();
    if (!MoveParticlesTo(Math::WithY(hero, _particleSystem->collisionRadiusScale))) return;
    if (IsHearts()) HealHero();
    RemoveSelf();
}

bool FlyMoneyEffect::MoveParticlesTo(Vec3 target) {
    // With no particles left this stays true, and the effect finishes at once.
    bool arrived = true;
    for (Particle& particle : _particleSystem->particles()) {
        // The particles' own speed is cancelled, or it would pull against the steps made here.
        particle.velocity = Vec3(0);
        particle.position.y = std::max(particle.position.y, target.y);
        particle.position = Math::MoveTowards(particle.position, target, FLY_SPEED * Time::Delta());
        if (Math::Distance(particle.position, target) > ARRIVED) arrived = false;
    }
    return arrived;
}

// A heart is worth what it is in the furthest section, whichever is being played.
void FlyMoneyEffect::HealHero() const {
    const SectionData& section =
        Must(GameManager::inst()->GetBestSectionData(SectionGroup::NORMAL_MODE));
    HeroBehaviour& hero = *BattleManager::inst()->mainHero();
    const float each =
        section.dropHeartRestoreHpFixedValue + section.dropHeartRestoreHpRatio * hero.GetHpMax();
    // Rounded down only after multiplying: with 12.5 points to a heart, two hearts heal 25, not
    // 24.
    hero.ReplyBloodValue(Math::TruncateToInt(each * _bloodCount));
}

}  // namespace tarnwick
