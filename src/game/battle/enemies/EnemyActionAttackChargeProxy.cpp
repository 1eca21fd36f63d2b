/*
 * Carries out a charge over the ground, a jump or a burrow through the phases of the attack proxy.
 * Getting ready picks a target and shows the warning, the start works out speed and time, fixed
 * steps move the enemy, and updates watch for the end. The movement follows the enemy's facing and
 * not the target itself, so a new target takes effect only through Face. Height, touch, head bar
 * and rotation are changed on the way, and OnEnd puts them back when the charge is cut short.
 */
#include "game/battle/enemies/EnemyActionAttackChargeProxy.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "game/battle/enemies/AttackAlarmEffects.h"
#include "game/battle/enemies/EnemyAttackAlarmBehaviour.h"
#include "game/battle/enemies/EnemyBehaviour.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/core/GameManager.h"

namespace tarnwick {
namespace {

using enum AttackChargeDirectionType;
using enum AttackChargeType;

constexpr const char* ANIMATOR_STATE_DOWN = "Down";
constexpr const char* ANIMATOR_STATE_UP = "Up";
constexpr float BURROW_HEIGHT = -5;
constexpr float LEAST_READY_TIME = 0.000001f;
// A burrower can be touched for the half of each animation that it spends above the ground.
constexpr float HALF_WAY = 0.5f;

// One of the two axis directions that lead towards the hero.
Vec3 PickAxisTowards(Vec3 way) {
    // For a way of (3, 0, -4) it gives right or backward at even odds, whichever is the longer. A
    // zero counts as positive.
    if (Random::Range(0, 2) == 0) return way.x >= 0 ? Math::RIGHT : -Math::RIGHT;
    return way.z >= 0 ? Math::FORWARD : -Math::FORWARD;
}

}  // namespace

EnemyActionAttackChargeProxy::EnemyActionAttackChargeProxy(EnemyBehaviour& enemy,
                                                           const EnemyAttackData& attack,
                                                           bool isAdditional)
    : EnemyActionAttackProxyBase(enemy, attack, isAdditional),
      _chargeData(GameManager::inst()->dicAttackChargeData.Find(attack.linkId)) {
    if (_chargeData) return;
    Log::Error("冲锋攻击数据不存在：{0}", attack.linkId);
    // Failed from the outset, since the other methods use _chargeData without a check.
    attackState = AttackState::ATTACK_FAILED;
}

// Nothing is returned for a direction that the attack cannot use, and the caller then keeps its
// last target.
std::optional<Vec3> EnemyActionAttackChargeProxy::PickTarget() const {
    const BattleManager& manager = *BattleManager::inst();
    const AttackChargeDirectionType type = _chargeData->chargeDirectionType;
    if (type == FORWARD_ATTACK_TARGET) return manager.hero->position();
    if (Is(BURROW) && type == RANDOM) return manager.RandomCanThroughPosition();
    // Compares by order, so the fixed directions must stay together in the enum, from
    // WORLD_FORWARD to RANDOM_FOUR_DIRECTION.
    if (Is(BURROW) && type >= WORLD_FORWARD && type <= RANDOM_FOUR_DIRECTION) {
        Log::Error("钻地攻击不支持方向类型：{0}", static_cast<int>(type));
        return std::nullopt;
    }

    const Vec3 from = transform.position();
    const float distance =
        Random::Range(_chargeData->chargeDistance1, _chargeData->chargeDistance2);
    // From the origin with a distance of 6, WORLD_LEFT gives (-6, 0, 0). A burrower does not get
    // this far with any of the directions handled below.
    const auto along = [&](Vec3 direction) { return from + direction * distance; };
    switch (type) {
        case RANDOM: return along(Math::YawDirection(static_cast<float>(Random::Range(0, 360))));
        case WORLD_FORWARD: return along(Math::FORWARD);
        case WORLD_BACKWARD: return along(-Math::FORWARD);
        case WORLD_LEFT: return along(-Math::RIGHT);
        case WORLD_RIGHT: return along(Math::RIGHT);
        case RANDOM_FOUR_DIRECTION: return along(PickAxisTowards(manager.hero->position() - from));
        default: Log::Error("未处理的冲锋方向类型：{0}", static_cast<int>(type));
    }
    return std::nullopt;
}

void EnemyActionAttackChargeProxy::UpdateTargetPos() {
    _targetPos = PickTarget().value_or(_targetPos);
    // Turning is part of aiming, because the charge later runs along the enemy's forward.
    enemyBehaviour.Face(_targetPos);
}

float EnemyActionAttackChargeProxy::DistanceLeft() const {
    return Math::GroundDistance(transform.position(), _targetPos);
}

bool EnemyActionAttackChargeProxy::CheckAttackChargeValid() const {
    // A burrower passes below what stands in the way, and a charge not aimed at the hero sets off
    // whether its way is clear or not.
    if (Is(BURROW) || _chargeData->chargeDirectionType != FORWARD_ATTACK_TARGET) return true;
    return enemyBehaviour.IsWayClear(Math::OnGround(_targetPos - transform.position()),
                                     DistanceLeft());
}

void EnemyActionAttackChargeProxy::AttackReady() {
    EnemyActionAttackProxyBase::AttackReady();
    // Before the check and the warning, as both measure from the target.
    UpdateTargetPos();
    if (!CheckAttackChargeValid()) {
        attackState = AttackState::ATTACK_FAILED;
        return;
    }
    PlayReadyAnimation(LEAST_READY_TIME);
    if (_chargeData->attackAlarmId > 0) ShowAttackAlarm();
}

void EnemyActionAttackChargeProxy::AttackReadyUpdate() {
    // With the flag set, the target chosen in AttackReady stands. Otherwise PickTarget runs again
    // on each update, and a random direction is drawn anew each time.
    if (enemyAttackData.updateTargetPosOnceWhenReady || attackTimer <= 0) return;
    UpdateTargetPos();
    UpdateAttackAlarm();
}

void EnemyActionAttackChargeProxy::AttackEnter() {
    EnemyActionAttackProxyBase::AttackEnter();
    // Only an attack that plays its own animation has a wind-up to wait for. A burrower's way down
    // is timed by UpdateBurrow instead.
    attackWaitTime = 0;
    if (Is(BURROW)) {
        enemyBehaviour.ChangeAniamtorState(ANIMATOR_STATE_DOWN,
                                           enemyAttackData.attackAnimatorSpeed);
        _chargePhase = BurrowPhase::GOING_DOWN;
    } else if (!isAdditionalAttack && HasAttackAnimation() && IsThisAttackAnimated()) {
        PlayAttackAnimation();
        attackWaitTime = WindUpTime();
    }
    // A knock that turned the body would bend the charge, since each step goes along its forward.
    transform.Get<RigidBody>()->constraints |= RigidBody::FREEZE_ROTATION_Y;
    PlayAttackSound(_chargeData->chargeAudioName);
}

// Works out whichever of speed and time the row leaves open. Over 12 units, a fixed speed of 8
// gives 1.5 seconds and a fixed time of 0.5 gives a speed of 24; any other type takes both from
// the row. A zero that would be divided by returns false, and the attack fails.
bool EnemyActionAttackChargeProxy::ReckonSpeedAndTime() {
    const float distance = Math::Distance(transform.position(), _targetPos);
    _chargeSpeed = _chargeData->chargeSpeed;
    _chargeTime = _chargeData->chargeTime;
    if (_chargeData->chargeSpeedType == AttackChargeSpeedType::FIXED_SPEED) {
        if (_chargeSpeed == 0) return false;
        _chargeTime = distance / _chargeSpeed;
    } else if (_chargeData->chargeSpeedType == AttackChargeSpeedType::FIXED_TIME) {
        if (_chargeTime == 0) return false;
        _chargeSpeed = distance / _chargeTime;
    }
    return true;
}

void EnemyActionAttackChargeProxy::AttackStart() {
    EnemyActionAttackProxyBase::AttackStart();
    if (!ReckonSpeedAndTime()) {
        attackState = AttackState::ATTACK_FAILED;
        return;
    }
    // A burrower sets this again once it is underground.
    _chargeStartTime = Time::Now();
    // So a jump lands after two seconds, whatever the row's time.
    _velocityY = -Math::GRAVITY;
    if (_chargeData->playMoveAnimatorWhenMoveStart) {
        enemyBehaviour.ChangeAniamtorState("Move", enemyBehaviour.GetEnemyData().moveAnimatorSpeed);
    }
}

void EnemyActionAttackChargeProxy::AttackFixedUpdate() {
    // This only turns the enemy. Speed and time stay as they were reckoned at the start, so a hero
    // who runs away does not make the charge longer.
    if (_chargeData->updateTargetPosWhenCharging) UpdateTargetPos();
    // A burrower stays where it is while it digs in or comes up.
    if (Is(BURROW) && _chargePhase != BurrowPhase::UNDERGROUND) return;
    Vec3 step = transform.forward() * _chargeSpeed * Time::FIXED_STEP;
    if (Is(JUMP)) {
        // The arc is back on the floor after two seconds whatever the row's time; a longer jump
        // left to gravity would sink through the floor and spend the rest of its time below it,
        // where no shot can reach it. It lands and slides on instead.
        step.y = std::max(_velocityY * Time::FIXED_STEP, -transform.position().y);
        // Changed after the step is taken. The upward speed reaches zero after one second, and
        // after two it is as great downwards as it was upwards at the start.
        _velocityY += Math::GRAVITY * Time::FIXED_STEP;
    }
    enemyBehaviour.TryTranslate(step);
}

bool EnemyActionAttackChargeProxy::IsTimeUp() const {
    return Time::Now() >= _chargeStartTime + _chargeTime;
}

void EnemyActionAttackChargeProxy::AttackUpdate() {
    if (Is(BURROW)) {
        UpdateBurrow();
    } else if (IsTimeUp()) {
        FinishCharge();
    }
    // Only the current length shrinks as the enemy closes in; initAlarmLength keeps the full
    // length from the last placing.
    if (const auto chevrons = Chevrons()) chevrons->alarmLength = DistanceLeft();
}

void EnemyActionAttackChargeProxy::UpdateBurrow() {
    if (_chargePhase == BurrowPhase::GOING_DOWN) {
        const float progress = ProgressOf(ANIMATOR_STATE_DOWN);
        // The tests do not exclude each other, so a long frame that goes from 0.4 to 1 ends touch
        // and moves to the next phase in the same call.
        if (progress >= HALF_WAY) enemyBehaviour.SetTouchable(false);
        if (progress < 1) return;
        _chargePhase = BurrowPhase::UNDERGROUND;
        // The charge time counts from here, so the way down takes nothing from the distance
        // covered.
        _chargeStartTime = Time::Now();
        enemyBehaviour.ShowHeadBar(false);
        SetHeight(BURROW_HEIGHT);
    } else if (_chargePhase == BurrowPhase::UNDERGROUND) {
        if (!IsTimeUp()) return;
        _chargePhase = BurrowPhase::COMING_UP;
        enemyBehaviour.ChangeAniamtorState(ANIMATOR_STATE_UP);
        enemyBehaviour.ShowHeadBar(true);
        // Back at floor level before the animation plays, so that the enemy is seen to rise there.
        SetHeight(0);
    } else {
        const float progress = ProgressOf(ANIMATOR_STATE_UP);
        if (progress >= HALF_WAY) enemyBehaviour.SetTouchable(true);
        // The charge is over only when the animation is, later than its reckoned time.
        if (progress >= 1) FinishCharge();
    }
}

// A jump shorter than its two-second arc would end in the air, and the enemy would hang there,
// out of the hero's reach and touching nothing, for the rest of its life.
void EnemyActionAttackChargeProxy::FinishCharge() {
    SetHeight(0);
    // Taken away before the wait begins, so the warning does not outlast the charge.
    RemoveAttackAlarm();
    BeginCompleteWait();
}

void EnemyActionAttackChargeProxy::OnEnd() {
    EnemyActionAttackProxyBase::OnEnd();
    // A jump or burrow cut short would leave the enemy in the air or 5 under the floor, where it
    // walks on unhurt by any shot and unseen; whatever ends the charge sets it back on the floor.
    SetHeight(0);
    if (attackState != AttackState::ATTACK_FAILED) enemyBehaviour.SetDefaultConstraints();
    // Done whatever the phase, because a burrower stopped underground has had both touch and head
    // bar turned off.
    enemyBehaviour.SetTouchable(true);
    enemyBehaviour.ShowHeadBar(true);
    RemoveAttackAlarm();
}

void EnemyActionAttackChargeProxy::SetHeight(float height) {
    transform.SetPosition(Math::WithY(transform.position(), height));
}

void EnemyActionAttackChargeProxy::ShowAttackAlarm() {
    _alarmBehaviour = EnemyAttackAlarmBehaviour::Create(_chargeData->attackAlarmId);
    if (!_alarmBehaviour) return;
    // The marker may go before the charge does, and the reference must not outlive it.
    _alarmBehaviour->onDestroyCallback.Add(this, [this] { _alarmBehaviour = nullptr; });
    UpdateAttackAlarm();
}

void EnemyActionAttackChargeProxy::UpdateAttackAlarm() {
    if (!_alarmBehaviour) return;
    if (const auto chevrons = Chevrons()) {
        // Both lengths are set while the target can still move, so the warning starts out full at
        // its latest distance.
        chevrons->initAlarmLength = chevrons->alarmLength = DistanceLeft();
    }
    _alarmBehaviour->Place(transform, &_targetPos);
}

void EnemyActionAttackChargeProxy::RemoveAttackAlarm() {
    // Called by FinishCharge and again by OnEnd, and the second call finds nothing once the
    // callback has cleared the reference.
    if (_alarmBehaviour) _alarmBehaviour->RemoveSelf();
}

// Null without a warning, and also for one of another kind, which has no length to update.
Ref<AttackAlarm5Effect> EnemyActionAttackChargeProxy::Chevrons() const {
    return _alarmBehaviour ? _alarmBehaviour->object().Find<AttackAlarm5Effect>() : nullptr;
}

}  // namespace tarnwick
