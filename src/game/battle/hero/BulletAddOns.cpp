/*
 * Moves and scales a passive bullet with tweens that start on its init callback and are killed on
 * its deinit callback. BulletAddOn hooks both once on waking, while OnInit runs anew for each
 * flight. The bolt also needs a timer and the fireball a routine, and the fireball holds the
 * bullet's own speed at 0 until the launch.
 */
#include "game/battle/hero/BulletAddOns.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tween.h"
#include "game/battle/hero/HeroBulletData.h"
#include "game/battle/hero/HeroPassiveSkillBulletBehaviour.h"
#include "game/battle/hero/LighteningBehaviour.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/core/TimeManager.h"

namespace tarnwick {
namespace {

// Of a beam's template.
constexpr float BEAM_LENGTH = 25;

// The share of its life in which a bolt grows, and the real seconds that it then stands.
constexpr float BOLT_GROWTH = 0.3f;
constexpr float BOLT_HOLD = 0.12f;

// A fireball rises for that long, hangs, and sinks for as long again.
constexpr float PREPARE_TIME = 0.5f;
constexpr float HANG_TIME = 0.15f;
constexpr float HANG_HEIGHT = 3;
constexpr float FLIGHT_HEIGHT = 1.5f;
constexpr float SWELL = 1.4f;

}  // namespace

REGISTER_COMPONENT(LaserBulletBehaviour);
REGISTER_COMPONENT(ThunderChainBulletBehaviour);
REGISTER_COMPONENT(GodFireBallBulletBehaviour);

void BulletAddOn::OnWake() {
    _bullet = object().Get<HeroPassiveSkillBulletBehaviour>();
    _bullet->initCallback.Add(this, &BulletAddOn::OnInit);
    _bullet->deinitCallback.Add(this, &BulletAddOn::OnRemove);
}

void BulletAddOn::OnRemove() { Tweens::Kill(this); }

void LaserBulletBehaviour::OnInit() {
    const float life = _bullet->bulletData->activeTimeMax;
    const Vec3 start = object().position();
    const Vec3 scale = object().localScale();
    object().SetLocalScale(
        {scale.x, scale.y, Math::Distance(start, _bullet->targetPos) / BEAM_LENGTH});
    // Shrinking and moving take the same time, so the far end stays at the target: when a beam of
    // 10 has moved 5, a length of 5 remains. The next OnInit sets the length afresh.
    Tweens::Scale(this, object(), {scale.x, scale.y, 0}, life);
    Tweens::Move(this, object(), Math::WithY(_bullet->targetPos, start.y), life);
}

void ThunderChainBulletBehaviour::OnInit() {
    const float growth = BOLT_GROWTH * _bullet->bulletData->activeTimeMax;
    // Both ends start at the bullet, so that the last flight's bolt does not show.
    ShowBoltTo(object().position());
    // Level, as a bolt aimed at the feet would dip into the ground.
    const Vec3 start = object().position();
    Tweens::Value(this, start, Math::WithY(_bullet->targetPos, start.y), growth,
                  [this](Vec3 head) { ShowBoltTo(head); });
    // With a life of 1 second the bolt grows for 0.3 seconds, and the leap comes at 0.42.
    TimeManager::Add(growth + BOLT_HOLD, {this, &ThunderChainBulletBehaviour::Leap}, 1);
}

void ThunderChainBulletBehaviour::OnRemove() {
    BulletAddOn::OnRemove();
    // Killing the tweens leaves the timer running, and it could move the bullet during a later
    // flight.
    TimeManager::Remove(OwnerRef(this));
}

void ThunderChainBulletBehaviour::Leap() {
    object().SetPosition(_bullet->targetPos);
    // Must follow the move, as ShowBoltTo reads the other end from the bullet's position. The bolt
    // thus shrinks to a point.
    ShowBoltTo(_bullet->targetPos);
}

void ThunderChainBulletBehaviour::ShowBoltTo(Vec3 head) const {
    LighteningBehaviour& bolt = *object().Get<LighteningBehaviour>();
    bolt.point1 = head;
    bolt.point2 = object().position();
}

void GodFireBallBulletBehaviour::OnInit() {
    _bullet->moveSpeed = 0;
    _originScale = object().localScale();
    Tweens::Value(this, object().position().y, HANG_HEIGHT, PREPARE_TIME, [this](float height) {
        // Takes the hero's place at each step, so the rising ball follows a hero who walks.
        object().SetPosition(Math::WithY(BattleManager::inst()->hero->position(), height));
    });
    Tweens::Scale(this, object(), _originScale * SWELL, PREPARE_TIME);
    StartRoutine(Launch());
}

Routine GodFireBallBulletBehaviour::Launch() {
    // The ball leaves at 0.65 seconds and has finished sinking at 1.15.
    co_await Seconds(PREPARE_TIME + HANG_TIME);
    _bullet->moveSpeed = _bullet->bulletData->moveSpeed;
    Tweens::MoveY(this, object(), FLIGHT_HEIGHT, PREPARE_TIME);
    Tweens::Scale(this, object(), _originScale, PREPARE_TIME);
}

void GodFireBallBulletBehaviour::OnRemove() {
    BulletAddOn::OnRemove();
    // A flight cut short at full swell would leave the object at 1.4 times its size. The next
    // OnInit would take that as the original and swell it to 1.96.
    object().SetLocalScale(_originScale);
}

}  // namespace tarnwick
