#pragma once

#include <string>

#include "engine/data/JsonFields.h"
#include "engine/scene/Behaviour.h"

namespace tarnwick {

class Animator;
class RigidBody;

// The twin-gun runner: it runs where the drag points, aims both guns at the nearest one or two
// enemies and fires a pair at a time, and on release lets go a blast whose radius grew with every
// kill of the run. One touch of an enemy ends it.
class Advertising2Player : public Behaviour {
public:
    void StartMove();
    void MoveAndTryShoot(Vec3 direction, const SceneObject& enemies);
    void StopMove();
    void UseSuperSkill();
    bool isDead() const { return _isDead; }
    bool isMoving() const { return _moveing; }
    float superSkillRangeNow() const { return _superSkillRange; }

    void OnTriggerEnter(Collider& other) override;

    // World units a second.
    float moveSpeed = 6;
    // Seconds between pairs of shots.
    float shootInterval = 0.2f;
    std::string bullet;
    float playerBulletMoveSpeed = 22;
    std::string superSkillBullet;
    // World units of radius that each kill adds.
    float superSkillRangeAddPerEnemy = 0.5f;
    Ref<SceneObject> superSkillRange;
    Ref<SceneObject> leftHandTransform;
    Ref<SceneObject> rightHandTransform;
    // What shows each hand's aim: turned about the upright axis as its shots are.
    Ref<SceneObject> leftGun;
    Ref<SceneObject> rightGun;
    std::string shootSound;
    // Put on the runner where it falls, and left there: seen from above, a fallen runner under
    // its chasers is hard to tell from one that stands still.
    std::string dieEffect;
    JSON_FIELDS(moveSpeed, shootInterval, bullet, playerBulletMoveSpeed, superSkillBullet,
                superSkillRangeAddPerEnemy, superSkillRange, leftHandTransform, rightHandTransform,
                leftGun, rightGun, shootSound, dieEffect)

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnKillEnemy(int);
    void SetHandAngle(float angle);
    void TryShoot();
    void FireFrom(const SceneObject& hand, float turn);
    void ShowRange();

    bool _moveing = false;
    float _lastShootTime = -1;
    bool _isDead = false;
    float _superSkillRange = 1;
    // The hands' roll now, in degrees: 90 aims straight ahead.
    float _handAngle = 90;
    Ref<RigidBody> _rigidBody;
    Ref<Animator> _animator;
};

}  // namespace tarnwick
