/*
 * Fires a bullet pattern within the phases of the base. Each attack of the run gets a new
 * BulletVolley, which is aimed during the ready phase, started after the wind-up and then asked
 * every tick to launch what is due. The attacking phase ends once the volley is spent and the
 * animation is over or need not be waited for; _animationComplete carries that second condition
 * from AttackEnter to AttackUpdate.
 */
#include "game/battle/enemies/EnemyActionAttackShootProxy.h"

#include "engine/core/Log.h"
#include "game/battle/enemies/AttackShootData.h"
#include "game/battle/enemies/EnemyAttackData.h"
#include "game/battle/enemies/EnemyBehaviour.h"
#include "game/battle/enemies/EnemyBulletBehaviour.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/core/GameManager.h"

namespace tarnwick {
namespace {

constexpr float LEAST_READY_TIME = 0.00001f;

}  // namespace

EnemyActionAttackShootProxy::EnemyActionAttackShootProxy(EnemyBehaviour& enemy,
                                                         const EnemyAttackData& attack,
                                                         bool isAdditional)
    : EnemyActionAttackProxyBase(enemy, attack, isAdditional),
      _shootData(GameManager::inst()->dicAttackShootData.Find(attack.linkId)) {
    if (!_shootData) {
        Log::Error("射击攻击数据不存在：{0}", attack.linkId);
        // This state keeps OnStart from calling AttackReady, so no phase gets to use the null row
        // or the volley that was never made.
        attackState = AttackState::ATTACK_FAILED;
        return;
    }
    for (const int index : _shootData->lstFirePosIndex) _firePoints.Add(enemy.lstFirePos[index]);
}

void EnemyActionAttackShootProxy::AttackReady() {
    EnemyActionAttackProxyBase::AttackReady();
    _updatedTargetPos = false;
    if (!isAdditionalAttack) PlayReadyAnimation(LEAST_READY_TIME);
    _volley = std::make_unique<BulletVolley>(*_shootData, _shootData->dontCreateBulletCount);
}

void EnemyActionAttackShootProxy::AttackReadyUpdate() {
    // The exchange gives false on the first tick of each attack, so that tick aims whatever the
    // row says. From the second tick on, a row that wants a single update stops here.
    if (std::exchange(_updatedTargetPos, true) && enemyAttackData.updateTargetPosOnceWhenReady)
        return;
    if (enemyAttackData.faceTargetWhenUpdateTargetPos)
        enemyBehaviour.Face(BattleManager::inst()->hero->position());
    _volley->Aim(_firePoints, transform);
}

void EnemyActionAttackShootProxy::AttackEnter() {
    // With no time to get ready, the bullets would leave from wherever their pool had them.
    if (!_updatedTargetPos) AttackReadyUpdate();
    EnemyActionAttackProxyBase::AttackEnter();
    const bool animated = HasAttackAnimation() && IsThisAttackAnimated();
    attackWaitTime = animated ? WindUpTime() : 0;
    // An additional attack keeps to the wind-up time but starts no animation, so it has no end to
    // wait for.
    _animationComplete = animated && isAdditionalAttack;
    if (animated && !isAdditionalAttack) PlayAttackAnimation();
}

void EnemyActionAttackShootProxy::AttackStart() {
    EnemyActionAttackProxyBase::AttackStart();
    _volley->Start();
}

void EnemyActionAttackShootProxy::AttackUpdate() {
    // Once true, this stays true. When the animator has moved on to another state, ProgressOf
    // gives -1 and the end could no longer be seen.
    _animationComplete = _animationComplete || !HasAttackAnimation() || IsAttackAnimationOver();
    _volley->LaunchDue(transform.id(), enemyBehaviour.GetEnemyData().enemyType,
                       {this, [this](EnemyBulletBehaviour& bullet) {
                            enemyBehaviour.lstCreatedBullet.Add(bullet);
                            // Bound to the enemy and not to this proxy, so the callback does not
                            // depend on the run still going on.
                            bullet.destroyCallback.Add(&enemyBehaviour,
                                                       &EnemyBehaviour::OnCreatedBulletDestroyed);
                        }});
    // One animation may serve several volleys, of which only the last waits for its end.
    const bool moreToCome = !enemyAttackData.playAttackAnimatorEachAttack &&
                            consecutiveAtkCount < enemyAttackData.consecutiveAtkCountMax;
    if (_volley->IsSpent() && (_animationComplete || moreToCome)) BeginCompleteWait();
}

void EnemyActionAttackShootProxy::OnEnd() {
    EnemyActionAttackProxyBase::OnEnd();
    if (!_volley) return;
    _volley->RemoveBullets();
    _volley->RemoveMarkers();
}

}  // namespace tarnwick
