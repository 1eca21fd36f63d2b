#pragma once

#include <string>

#include "engine/data/JsonFields.h"
#include "engine/scene/Behaviour.h"

namespace tarnwick {

class Advertising2Player2;
class Animator;
class ProgressBar;

// An enemy of the crowd runner: it stands or strolls until the squad enters its stretch, then
// chases it; hits push it back and drain its bar, and it falls with a burst of coins.
class Advertising2Enemy2 : public Behaviour {
public:
    void OnHit(Vec3 point, Vec3 direction, float pushSpeed, int damage);
    bool isWoken() const { return _moveToPlayer; }
    bool isKnockbacking() const { return _isKnockbacking; }

    Ref<Advertising2Player2> player;
    int mapId = 0;
    int hp = 3;
    float initMoveSpeed = 0;
    float moveSpeed = 3;
    float knockbackDistance = 0.8f;
    std::string hitEffect;
    std::string dieEffect1;
    std::string dieEffect2;
    std::string headBarTemplate = "ui://AdScenes/EnemyHeadBar";
    std::string flyCoin;
    JSON_FIELDS(player, mapId, hp, initMoveSpeed, moveSpeed, knockbackDistance, hitEffect,
                dieEffect1, dieEffect2, headBarTemplate, flyCoin)

private:
    void OnWake() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnStartMove(int map);
    Routine Knockback(Vec3 direction, float distance, float speed);
    void Die();

    bool _isKnockbacking = false;
    bool _moveToPlayer = false;
    Ref<SceneObject> _headBarPos;
    Ref<ProgressBar> _headBar;
    Ref<ProgressBar> _headBarMiddle;
    Ref<Animator> _animator;
    Ref<Collider> _capsule;
};

// A burst of coins that waits a moment, then flies into its target.
class Advertising2FlyCoin : public Behaviour {
public:
    void SetTarget(Ref<SceneObject> target) { _targetTransform = std::move(target); }

private:
    void OnStart() override;
    Routine Fly();

    Ref<SceneObject> _targetTransform;
};

}  // namespace tarnwick
