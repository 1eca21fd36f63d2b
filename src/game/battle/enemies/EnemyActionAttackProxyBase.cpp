/*
 * Drives an enemy attack as a state machine: OnUpdate passes from phase to phase and calls the
 * virtual hooks that the kinds of attack override. The phases share attackTimer, which starts
 * again from zero at the ready phase and at the wind-up, so what it measures depends on
 * attackState. A kind has to leave the attacking phase itself, through BeginCompleteWait, or the
 * run stays there. OnEnd writes the cool-down into the enemy, where it outlasts the proxy.
 */
#include "game/battle/enemies/EnemyActionAttackProxyBase.h"

#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/battle/enemies/EnemyBehaviour.h"
#include "game/battle/runtime/BattleAssets.h"
#include "game/battle/runtime/BattleDefine.h"
#include "game/battle/runtime/BattleTool.h"
#include "game/data/GameConfig.h"

namespace tarnwick {
namespace {

constexpr int NO_ANIMATION = -1;
constexpr float ANIMATION_FRAME_RATE = 30;
constexpr float COOL_DOWN_SPREAD = 0.5f;

// An index of 2 gives "Attack2". NO_ANIMATION gives an empty name, which HasAttackAnimation takes
// to mean that there is nothing to play.
std::string StateNameOf(const EnemyAttackData& attack) {
    const int index = attack.attackAniamtorIndex;
    return index == NO_ANIMATION ? "" : Format("Attack{0}", index);
}

}  // namespace

EnemyActionAttackProxyBase::EnemyActionAttackProxyBase(EnemyBehaviour& enemy,
                                                       const EnemyAttackData& attack,
                                                       bool isAdditional)
    : enemyBehaviour(enemy),
      transform(enemy.object()),
      enemyAttackData(attack),
      isAdditionalAttack(isAdditional),
      attackAnimateStateName(StateNameOf(attack)) {}

float EnemyActionAttackProxyBase::CoolDownOfAbout(float seconds) {
    return seconds + Random::Range(-COOL_DOWN_SPREAD, COOL_DOWN_SPREAD);
}

// The count of attacks is not set back here, so a proxy serves for a single run.
void EnemyActionAttackProxyBase::OnStart() {
    if (attackState != AttackState::ATTACK_FAILED) AttackReady();
}

// Each phase that ends hands on to the next within the same tick.
TaskStatus EnemyActionAttackProxyBase::OnUpdate() {
    using enum AttackState;
    const EnemyAttackData& row = enemyAttackData;
    if (attackState == ATTACK_FAILED) return TaskStatus::FAILURE;
    if (attackState == ATTAKCK_READY) {
        AttackReadyUpdate();
        if (attackTimer >= row.attackReadyTime) AttackEnter();
    }
    if (attackState == WAIT_ATTACK && attackTimer >= attackWaitTime) AttackStart();
    if (attackState == ATTACKING) AttackUpdate();
    if (attackState == ATTACK_COMPLETE_WAIT) {
        // The test comes before the addition, so a rest of zero seconds is over in the tick in
        // which it begins.
        if (attackCompleteWaitTimer >= row.attackCompleteWaitTime) attackState = ATTACK_COMPLETE;
        attackCompleteWaitTimer += Time::Delta();
    }
    if (attackState == ATTACK_COMPLETE) {
        if (consecutiveAtkCount >= row.consecutiveAtkCountMax) return TaskStatus::SUCCESS;
        // With an interval of 2 s and 1.2 s gone since the wind-up began, the next attack is held
        // back for another 0.8 s. The last attack has already returned above, and waits for no
        // interval.
        if (IsNextAttackDue()) {
            ++consecutiveAtkCount;
            AttackReady();
            AttackReadyUpdate();
        }
    }
    attackTimer += Time::Delta();
    return TaskStatus::RUNNING;
}

// The interval counts from the start of the last wind-up.
bool EnemyActionAttackProxyBase::IsNextAttackDue() const {
    return attackTimer >= enemyAttackData.consecutiveAtkInterval;
}

void EnemyActionAttackProxyBase::OnFixedUpdate() {
    if (attackState == AttackState::ATTACKING) AttackFixedUpdate();
}

void EnemyActionAttackProxyBase::OnEnd() {
    const float haste =
        BattleTool::IsEnemyFrenzied() ? GameConfig::inst()->enemyFrenziedAttackCdReduceRatio : 0;
    // With a ratio of 0.25, a cool-down of 4 s becomes 3 s, and the spread then makes it 2.5 to
    // 3.5 s. The spread itself is not reduced.
    const auto coolDown = [&](float seconds) { return CoolDownOfAbout(seconds * (1 - haste)); };
    if (enemyAttackData.isNormalAttack) {
        enemyBehaviour.leftNormalAttackCd = coolDown(enemyBehaviour.GetEnemyData().attackCd);
    } else {
        enemyBehaviour.dicLeftAttackCd[enemyAttackData.attackId] =
            coolDown(enemyAttackData.attackCd);
    }
}

void EnemyActionAttackProxyBase::AttackReady() {
    attackTimer = 0;
    attackState = AttackState::ATTAKCK_READY;
    if (!enemyAttackData.attackReadyAudioName.empty())
        Routines::Start(this, WaitPlayAttackReadySound());
}

Routine EnemyActionAttackProxyBase::WaitPlayAttackReadySound() {
    co_await Seconds(enemyAttackData.attackReadyAudioDelayTime);
    PlayAttackSound(enemyAttackData.attackReadyAudioName);
}

void EnemyActionAttackProxyBase::AttackEnter() {
    attackTimer = 0;
    attackState = AttackState::WAIT_ATTACK;
}

void EnemyActionAttackProxyBase::AttackStart() { attackState = AttackState::ATTACKING; }

void EnemyActionAttackProxyBase::BeginCompleteWait() {
    attackCompleteWaitTimer = 0;
    attackState = AttackState::ATTACK_COMPLETE_WAIT;
}

bool EnemyActionAttackProxyBase::IsThisAttackAnimated() const {
    return consecutiveAtkCount == 1 || enemyAttackData.playAttackAnimatorEachAttack;
}

void EnemyActionAttackProxyBase::PlayReadyAnimation(float leastReadyTime) {
    if (isAdditionalAttack || !IsThisAttackAnimated()) return;
    if (enemyAttackData.attackReadyTime > leastReadyTime)
        enemyBehaviour.ChangeAniamtorState("Idle");
}

void EnemyActionAttackProxyBase::PlayAttackAnimation() {
    enemyBehaviour.ChangeAniamtorState(attackAnimateStateName, enemyAttackData.attackAnimatorSpeed);
}

float EnemyActionAttackProxyBase::WindUpTime() const {
    // 15 frames at a speed of 1.5 take 15 / 30 / 1.5 = 0.33 s. Without the early return, zero
    // frames at a speed of zero would give NaN, and no timer ever compares as having reached that.
    if (enemyAttackData.attackWaitTime == 0) return 0;
    return static_cast<float>(enemyAttackData.attackWaitTime) / ANIMATION_FRAME_RATE /
           enemyAttackData.attackAnimatorSpeed;
}

float EnemyActionAttackProxyBase::ProgressOf(const std::string& state) const {
    const Animator& animator = enemyBehaviour.animator();
    const AnimatorStateInfo current = animator.currentState();
    // While a state blends into itself, the current one is still the old play, whose time may be
    // past 1. Taking that at face value would end the new attack as soon as it began.
    const bool plays = current.IsName(state) && !animator.nextState().IsName(state);
    return plays ? current.normalizedTime : -1;
}

void EnemyActionAttackProxyBase::PlayAttackSound(const std::string& name) {
    if (name.empty()) return;
    BattleAssets::inst()->PlaySound(Format(BattleDefine::ENEMY_ATTACK_AUDIO_PATH, name));
}

}  // namespace tarnwick
