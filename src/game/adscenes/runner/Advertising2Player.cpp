/*
 * Runs, aims and fires for the player while a press lasts. StartMove opens a run, MoveAndTryShoot
 * takes each frame's step, picks targets and shoots, and StopMove closes it. Kills heard in
 * between widen the radius that UseSuperSkill gives the blast. One angle, _handAngle, ties the
 * guns' turn to the heading of the shots.
 */
#include "game/adscenes/runner/Advertising2Player.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/draw/Template.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/adscenes/runner/Advertising2Bullets.h"
#include "game/adscenes/runner/Advertising2EventDispatcher.h"

namespace tarnwick {
namespace {

// The hands' roll with no enemy about, and their pitch outwards.
constexpr float STRAIGHT = 90;
constexpr float HAND_SPREAD = 40;
// Shots leave this far ahead of the hands.
constexpr float MUZZLE = 1.5f;

Vec3 OnGroundAt(Vec3 point, float height) { return {point.x, height, point.z}; }

}  // namespace

REGISTER_COMPONENT(Advertising2Player);

void Advertising2Player::OnWake() {
    // Negative means that no pair has been fired yet, which TryShoot lets through without a wait.
    _lastShootTime = -1;
    _moveing = false;
    _isDead = false;
    _rigidBody = object().Find<RigidBody>();
    _animator = object().FindInChildren<Animator>();
    if (superSkillRange) superSkillRange->SetActive(false);
}

void Advertising2Player::OnEnable() {
    Advertising2EventDispatcher::inst()->AddEventListener("KillEnemy", this,
                                                          &Advertising2Player::OnKillEnemy);
}

void Advertising2Player::OnDisable() {
    Advertising2EventDispatcher::inst()->RemoveEventListener("KillEnemy", this,
                                                             &Advertising2Player::OnKillEnemy);
}

void Advertising2Player::StartMove() {
    if (_isDead) return;
    _moveing = true;
    _animator->SetBool("Running", true);
    // Every run starts again from a radius of 1, whatever the last one earned.
    _superSkillRange = 1;
    ShowRange();
}

void Advertising2Player::StopMove() {
    if (_isDead) return;
    _moveing = false;
    _animator->SetBool("Running", false);
    SetHandAngle(STRAIGHT);
    leftHandTransform->SetLocalEulerAngles({0, 0, STRAIGHT});
    rightHandTransform->SetLocalEulerAngles({0, 0, STRAIGHT});
    if (superSkillRange) superSkillRange->SetActive(false);
}

void Advertising2Player::OnKillEnemy(int) {
    // Kills made after release, by late shots or by the blast, add nothing unless a new run has
    // begun.
    if (_isDead || !_moveing) return;
    _superSkillRange += superSkillRangeAddPerEnemy;
    ShowRange();
}

void Advertising2Player::ShowRange() {
    if (!superSkillRange) return;
    superSkillRange->SetActive(true);
    // The scale is a width, so twice the radius: three kills at 0.5 each raise 1 to 2.5, and the
    // scale to 5.
    superSkillRange->SetLocalScale(_superSkillRange * 2);
}

void Advertising2Player::UseSuperSkill() {
    const Ref<SceneObject> blast =
        Template::Load(superSkillBullet)
            ->Instantiate(object().position() + Vec3(0, 0.01f, 0), Quat{1, 0, 0, 0});
    const Ref<SphereCollider> reach = blast->Get<SphereCollider>();
    // Dividing by the collider's own radius makes its scaled reach equal the earned one: 2.5
    // earned over a radius of 0.5 gives a scale of 5, and 5 * 0.5 is 2.5 again.
    blast->SetLocalScale(_superSkillRange / reach->radius());
}

void Advertising2Player::OnTriggerEnter(Collider& other) {
    if (_isDead || other.tag() != "Enemy") return;
    _isDead = true;
    // This replaces the whole set of constraints, so only the rotations are frozen from here on.
    if (_rigidBody)
        _rigidBody->constraints = RigidBody::FREEZE_ROTATION_X | RigidBody::FREEZE_ROTATION_Y |
                                  RigidBody::FREEZE_ROTATION_Z;
    _animator->SetTrigger("Die");
    if (superSkillRange) superSkillRange->SetActive(false);
    if (!dieEffect.empty()) Template::Load(dieEffect)->Instantiate(object());
}

void Advertising2Player::MoveAndTryShoot(Vec3 direction, const SceneObject& enemies) {
    if (_isDead || !_moveing) return;
    SceneObject& self = object();
    self.Translate(direction * moveSpeed * Time::Delta());
    // The yard's walls and pillars hold the runner as they hold its chasers.
    const Vec3 moved = self.position();
    // The walkable point supplies x and z only; the runner keeps its own height.
    self.SetPosition(Math::WithY(NavMesh::inst()->NearestPoint(moved), moved.y));
    const Vec3 here = self.position();

    const int count = enemies.childCount();
    if (count == 0) {
        // A zero direction has no heading to look along, so the runner keeps the one it has.
        if (Math::SqrLength(direction) > 0) self.SetRotation(Math::LookRotation(direction));
        leftHandTransform->SetLocalEulerAngles({-HAND_SPREAD, 0, STRAIGHT});
        rightHandTransform->SetLocalEulerAngles({HAND_SPREAD, 0, STRAIGHT});
        SetHandAngle(STRAIGHT);
        return;
    }
    float angle = STRAIGHT;
    if (count == 1) {
        // The target is taken at the runner's own height, so that it turns without tilting.
        self.LookAt(OnGroundAt(enemies.ChildAt(0)->position(), here.y));
    } else {
        const auto distance = [&](const SceneObject& enemy) {
            // Squared distances order the enemies just as true ones would, without a root.
            return Math::SqrLength(enemy.position() - here);
        };
        Ref<SceneObject> first = enemies.ChildAt(0);
        Ref<SceneObject> second = enemies.ChildAt(1);
        for (int i = 2; i < count; ++i) {
            const Ref<SceneObject> each = enemies.ChildAt(i);
            // One pass keeps the two nearest: each newcomer replaces the farther of the pair if it
            // is closer. With squared distances 9, 4 and 1 the pair starts as 9 and 4, and 1
            // drives out 9. It is a reference, so the assignment below changes first or second
            // itself.
            Ref<SceneObject>& farther = distance(*first) > distance(*second) ? first : second;
            if (distance(*each) < distance(*farther)) farther = each;
        }
        const Vec3 a = Math::Normalized(Math::OnGround(first->position() - here));
        const Vec3 b = Math::Normalized(Math::OnGround(second->position() - here));
        const Vec3 between = Math::Normalized(a + b);
        // Enemies on exactly opposite sides cancel out and leave no midline, so the heading stays.
        if (Math::SqrLength(between) > 0) self.SetRotation(Math::LookRotation(between));
        // The runner faces midway, so each hand covers half the gap. Enemies 60 degrees apart give
        // 90 - 30 = 60, and the shots then turn by -30 on the left and 30 on the right.
        angle = STRAIGHT - Math::Angle(a, b) / 2;
    }
    leftHandTransform->SetLocalEulerAngles({-HAND_SPREAD, 0, angle});
    rightHandTransform->SetLocalEulerAngles({HAND_SPREAD, 0, angle});
    // Must come before TryShoot, which takes the shots' headings from the stored angle.
    SetHandAngle(angle);
    TryShoot();
}

void Advertising2Player::SetHandAngle(float angle) {
    _handAngle = angle;
    if (leftGun) leftGun->SetLocalEulerAngles({0, angle - STRAIGHT, 0});
    if (rightGun) rightGun->SetLocalEulerAngles({0, STRAIGHT - angle, 0});
}

void Advertising2Player::TryShoot() {
    // With an interval of 0.2, a pair fired at 5.0 holds back the next until after 5.2.
    if (_lastShootTime >= 0 && Time::Now() - _lastShootTime <= shootInterval) return;
    FireFrom(*leftHandTransform, _handAngle - STRAIGHT);
    FireFrom(*rightHandTransform, STRAIGHT - _handAngle);
    _lastShootTime = Time::Now();
    if (const Ref<AudioSource> voice = object().Find<AudioSource>())
        voice->PlayOneShot(AudioClip::Load(shootSound));
}

void Advertising2Player::FireFrom(const SceneObject& hand, float turn) {
    const Ref<SceneObject> shot =
        Template::Load(bullet)->Instantiate(hand.position(), object().rotation());
    // Turned first, so that the step ahead of the hand follows the shot's own heading and not the
    // runner's.
    shot->Rotate({0, turn, 0});
    shot->Translate(shot->forward() * MUZZLE);
    // The player's speed overrides the one in the bullet's template.
    shot->FindOrAdd<Advertising2PlayerBullet>()->moveSpeed = playerBulletMoveSpeed;
}

}  // namespace tarnwick
