/*
 * Takes an enemy off its behaviour tree and runs it along a path to leavePos, where it is removed.
 * Each init of the enemy starts the run anew, and its removal stops it.
 */
#include "game/battle/enemies/Enemy20001Leave.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/battle/enemies/EnemyBehaviour.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BirthEffect.h"

namespace tarnwick {

REGISTER_COMPONENT(Enemy20001Leave);

void Enemy20001Leave::OnWake() {
    _enemyBehaviour = object().Get<EnemyBehaviour>();
    _enemyBehaviour->onInit.Add(this, &Enemy20001Leave::OnEnemyInit);
    // The routine must not go on steering an enemy that has been taken away.
    _enemyBehaviour->onRemoveSelf.Add(this, [this] { StopAllRoutines(); });
}

void Enemy20001Leave::OnEnemyInit() {
    leavePos = Vec3(0);
    StartRoutine(Leave());
}

Routine Enemy20001Leave::Leave() {
    // Leaves the creator this frame to set leavePos, which OnEnemyInit has just cleared.
    co_await NextFrame();
    EnemyBehaviour& thief = *_enemyBehaviour;
    thief.RemoveBehaviorTree();
    thief.ChangeAniamtorState("Move");
    // Found once. The run ends when FollowPath has used the path up, so an empty one makes the
    // thief vanish at once.
    List<Vec3> path = BattleManager::inst()->FindPath(object().position(), leavePos);
    while (!thief.isDead && !path.empty()) {
        // It has no tree whose next trigger would set its legs going after a thaw.
        thief.animator().speed = thief.isStop ? 0 : 1;
        if (!thief.isStop) thief.FollowPath(path, Time::Delta());
        co_await NextFrame();
    }
    // One killed on the way gets neither the effects nor the removal below.
    if (thief.isDead) co_return;
    BirthEffect::PlayWarning(object().position(), BirthEffect::QUICK_SPEED);
    BirthEffect::PlayVeil(object().position(), BirthEffect::QUICK_SPEED);
    thief.RemoveSelf();
}

}  // namespace tarnwick
