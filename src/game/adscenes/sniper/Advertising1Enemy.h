#pragma once

#include <string>

#include "engine/data/JsonFields.h"
#include "engine/scene/Behaviour.h"

namespace tarnwick {

class Animator;
class BehaviourTree;

// A figure of the sniper scene that idles and patrols on the walkable ground until its first hit.
class Advertising1Enemy : public Behaviour {
public:
    void OnHit(Vec3 point);
    // Sets a trigger of its figure, once: the same name twice in a row does nothing.
    void ChangeAnimator(const std::string& name);
    bool isDead() const { return _isDead; }

    // World units a second.
    float moveSpeed = 2;
    // Seconds of rest after a patrol, and what is left of them.
    float patrolCd = 2;
    float leftPatrolCd = 0;
    // The template of what a hit shows.
    std::string hitEffect;
    // The behaviour tree that it runs.
    std::string behaviorTree;
    JSON_FIELDS(moveSpeed, patrolCd, leftPatrolCd, hitEffect, behaviorTree)

private:
    void OnWake() override;
    void OnUpdate() override;

    bool _isDead = false;
    std::string _lastAnimatorName;
    Ref<Animator> _animator;
    Ref<BehaviourTree> _behaviorTree;
};

}  // namespace tarnwick
