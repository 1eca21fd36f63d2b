/*
 * Drives a passive skill's bullet from set-up to removal. Launch resets the flight from the
 * bullet's row, then fixed steps turn it towards its target and move it forward. The trigger
 * callbacks turn contact into hits: entering strikes at once, staying strikes again after an
 * interval, and leaving ends the record that staying relies on. A hit runs through DoEffect, which
 * may also send a pooled copy on to another enemy.
 */
#include "game/battle/hero/PassiveBullet.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/battle/enemies/EnemyBehaviour.h"
#include "game/battle/hero/HeroBulletBehaviourBase.h"
#include "game/battle/hero/HeroBulletData.h"
#include "game/battle/hero/PetPassiveSkillBulletBehaviour.h"
#include "game/battle/hero/Walls.h"
#include "game/battle/runtime/BattleAssets.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleTool.h"

namespace tarnwick {
namespace {

// Squared distances on the ground: it has arrived; there is no direction to turn to.
constexpr float ARRIVED = 0.2f;
constexpr float ON_THE_SPOT = 0.000001f;

}  // namespace

template <class Base>
void PassiveBullet<Base>::Launch() {
    _dicObjTriggerTime.clear();
    _lastHitEnemy = 0;
    moveSpeed = row().moveSpeed;
    catapultCount = row().catapult;
    // Each flight starts a chain of its own. A pooled bullet that kept its last chain's list would
    // pass over every enemy on it that this flight never struck (the list is shared along the
    // chain, so it is let go, not emptied).
    lstCatapultId = nullptr;
    if (row().activeTimeMax != 0) this->StartRoutine(WaitRemoveSelf());
    initCallback.Send();
}

template <class Base>
Routine PassiveBullet<Base>::WaitRemoveSelf() {
    co_await Seconds(row().activeTimeMax);
    this->RemoveSelf();
}

template <class Base>
void PassiveBullet<Base>::OnFixedStep() {
    if (!this->isFlying()) return;
    if (row().traceRotateSpeedMax > 0 && this->age() >= row().startTraceTime) Trace();
    Fly();
}

template <class Base>
void PassiveBullet<Base>::Trace() {
    Ref<SceneObject> target = BattleTool::GetEnemyById(this->targetId);
    if (!target && row().autoFindTraceTarget) target = FindTraceTarget();
    if (!target) return;
    this->targetId = target->id();
    // The aim point follows the enemy over the ground but keeps its own height. Fly measures
    // arrival against it, so tracing also moves the place where the bullet stops.
    targetPos = Math::WithY(target->position(), targetPos.y);
    const Vec3 way = Math::OnGround(targetPos - object().position());
    if (Math::SqrLength(way) <= ON_THE_SPOT) return;
    // The turn is capped per step: 180 degrees a second with a step of 0.02 seconds would allow
    // 3.6 degrees.
    object().SetRotation(Math::RotateTowards(object().rotation(), Math::LookRotation(way),
                                             row().traceRotateSpeedMax * Time::FIXED_STEP));
}

// The nearest enemy; the one last struck only if it is alone.
template <class Base>
Ref<SceneObject> PassiveBullet<Base>::FindTraceTarget() const {
    const SceneObject& enemies = *BattleManager::inst()->enemys;
    Ref<SceneObject> nearest;
    float least = std::numeric_limits<float>::infinity();
    for (int index = 0; index < enemies.childCount(); ++index) {
        const Ref<SceneObject> enemy = enemies.ChildAt(index);
        if (enemy->id() == _lastHitEnemy && enemies.childCount() > 1) continue;
        const float distance = Math::SqrLength(enemy->position() - object().position());
        if (distance >= least) continue;
        least = distance;
        nearest = enemy;
    }
    return nearest;
}

template <class Base>
void PassiveBullet<Base>::Fly() {
    if (row().moveType == PassiveBulletMoveType::MOVE_TOWARDS_TARGET_POSITION &&
        Math::SqrLength(Math::OnGround(targetPos - object().position())) <= ARRIVED) {
        // The limit is a squared distance, so 0.2 stands for about 0.45 units. Zero speed lasts
        // until the next Launch, so the bullet rests here even if the aim point moves on.
        moveSpeed = 0;
    }
    if (moveSpeed != 0) object().Translate(object().forward() * moveSpeed * Time::FIXED_STEP);
}

template <class Base>
void PassiveBullet<Base>::OnTriggerEnter(Collider& other) {
    if (!this->isFlying()) return;
    SceneObject& body = other.body();
    if (body.tag == "Enemy") {
        // A locked bullet passes through other enemies without a hit and without noting them as
        // last struck.
        if (row().lockTarget > 0 && body.id() != this->targetId) return;
        _lastHitEnemy = body.id();
        DoEffect(body);
    } else if (!row().throughWall && Walls::BlocksBullet(other.object())) {
        this->RemoveSelf();
    }
}

template <class Base>
void PassiveBullet<Base>::OnTriggerStay(Collider& other) {
    if (_dicObjTriggerTime.empty() || !this->isFlying()) return;
    SceneObject& body = other.body();
    const Touch* touch = FindTouch(body.id());
    // With an interval of 0.5, an enemy struck at 2.0 is struck again at the first callback from
    // 2.5 on. DoEffect renews the time and so starts the next wait.
    if (touch && Time::Now() - touch->effectTime >= row().damageInterval) DoEffect(body);
}

template <class Base>
void PassiveBullet<Base>::OnTriggerExit(Collider& other) {
    _dicObjTriggerTime.RemoveIf([&](Touch each) { return each.enemyId == other.body().id(); });
}

template <class Base>
auto PassiveBullet<Base>::FindTouch(int enemyId) -> Touch* {
    return _dicObjTriggerTime.Find([&](Touch each) { return each.enemyId == enemyId; });
}

template <class Base>
bool PassiveBullet<Base>::CanDoDamageNow() const {
    const float from = row().damageAffectStartTime;
    const float to = row().damageAffectEndTime;
    // Two zeros mean no window. Otherwise both ends count: 0.5 to 1 includes an age of exactly 0.5
    // or 1.
    return (from == 0 && to == 0) || (from <= this->age() && this->age() <= to);
}

template <class Base>
void PassiveBullet<Base>::DoEffect(SceneObject& enemy) {
    // Decided once, because the removal below depends on it too: a hit outside the damage window
    // still gives buffs and may jump, but does not use the bullet up.
    const bool damages = row().damageRatio > 0 && CanDoDamageNow();
    if (damages) Damage(*enemy.Get<EnemyBehaviour>());
    this->AddHitBuffs(enemy, creater());
    if (Touch* touch = FindTouch(enemy.id())) {
        touch->effectTime = Time::Now();
    } else if (row().damageInterval > 0) {
        _dicObjTriggerTime.Add({enemy.id(), Time::Now()});
    }
    if (catapultCount > 0) Catapult(enemy);
    // Comes last, since the jump still reads this bullet's position, path and chain.
    if (damages && row().damageRemove > 0) this->RemoveSelf();
}

// A fresh copy carries the chain on. It may return to earlier enemies, but not straight back.
template <class Base>
void PassiveBullet<Base>::Catapult(const SceneObject& struck) {
    if (!lstCatapultId) lstCatapultId = MakeShared<List<int>>();
    List<int>& struckIds = *lstCatapultId;
    const Vec3 here = object().position();
    struckIds.Add(struck.id());
    Ref<SceneObject> next = BattleTool::GetNearestEnemy(here, &struckIds);
    if (!next) {
        // Nobody unstruck is left, so the chain starts over with just this enemy barred. With A
        // and B alone, striking A and then B makes the list {A, B}; it becomes {B}, and A is next.
        // Assigning through the reference changes the list for the whole chain.
        struckIds = {struck.id()};
        next = BattleTool::GetNearestEnemy(here, &struckIds);
    }
    if (!next) return;
    const Ref<SceneObject> copy = BattleAssets::inst()->GetGameObjectFromPool(this->prefabPath);
    if (!copy) return;
    copy->SetPosition(Math::WithY(here, BattleTool::SKILL_BULLET_HEIGHT));
    copy->SetRotation(Math::LookRotation(next->position() - here));
    PassiveBullet& bullet = *copy->Get<PassiveBullet>();
    bullet.targetPos = next->position();
    bullet.targetId = next->id();
    InitCopy(*copy);
    // A set-up ends in Launch, which takes the full count from the row and drops the list, so both
    // are set after it. A row count of 2 gives copies with 1 and then 0 jumps left.
    bullet.catapultCount = catapultCount - 1;
    bullet.lstCatapultId = lstCatapultId;
}

template class PassiveBullet<HeroBulletBehaviourBase>;
template class PassiveBullet<PetBulletBehaviourBase>;

}  // namespace tarnwick
