/*
 * Moves a super skill's bullet, hurts and pulls the enemies it touches, and bounces it off walls.
 * Movement runs in the fixed step, the end of its life is checked in the frame update, and the
 * trigger callbacks deal with contacts in between. The fixed step first saves the position and
 * clears the bounce flag, and the wall code relies on both to find the struck face and to bounce
 * no more than once a step. The hero's upgrades are looked up at each use and are added to the
 * values of the bullet's row.
 */
#include "game/battle/hero/HeroSuperSkillBulletBehaviour.h"

#include "engine/core/Arc.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/battle/enemies/EnemyBehaviour.h"
#include "game/battle/hero/HeroBulletData.h"
#include "game/battle/hero/Walls.h"
#include "game/battle/runtime/BattleTool.h"

namespace tarnwick {
namespace {

using enum SkillStrengthenBulletType;
using MoveType = PassiveBulletMoveType;

// Blocks whose faces lie this close to one plane are one wall.
constexpr float SAME_WALL = 0.05f;

}  // namespace

REGISTER_COMPONENT(HeroSuperSkillBulletBehaviour);

void HeroSuperSkillBulletBehaviour::Init(int bulletId, Shared<BattleHeroInfo> hero,
                                         const std::string& path) {
    HeroBulletBehaviourBase::Init(bulletId, std::move(hero), path);
    // The whole record of an earlier flight is cleared here, so an enemy hit then can be hit at
    // once in this one.
    _dicEnemyLastDamageTime.clear();
    _currVelocityY = 0;
    _wallBouncedCount = 0;
    _lastFace.reset();
    _lastPosition = object().position();
    _wallBouncing = false;
    if (bulletData->moveType == MoveType::PARABOLIC) {
        const Ref<SceneObject> target = BattleTool::GetEnemyById(targetId);
        if (!target) return Log::Error("抛物线移动需要目标怪物");
        AimArc(*target);
    }
    // The upgrade is a share on top of full size: 0.5 makes the scale 1.5. It replaces the scale
    // that the object had.
    if (const auto added = Upgrade(ADD_SCALE)) object().SetLocalScale(1 + *added);
}

// Empty both when the hero has no upgrade for this bullet and when it has some, but none of this
// type.
std::optional<float> HeroSuperSkillBulletBehaviour::Upgrade(SkillStrengthenBulletType type) const {
    const auto* upgrades = createrHeroBattleInfo->dicStrengthenBulletInfo.Find(bulletData->id);
    const float* value = upgrades ? upgrades->Find(type) : nullptr;
    return value ? std::optional(*value) : std::nullopt;
}

// So that it reaches the ground just where the target now stands.
void HeroSuperSkillBulletBehaviour::AimArc(const SceneObject& target) {
    const Vec3 start = object().position();
    // The arc moves over the ground at moveSpeed, so this is its time in the air: 12 units at
    // speed 6 take 2 seconds, and the launch speed is chosen to bring it down from its starting
    // height in that time.
    const float time = Math::GroundDistance(start, target.position()) / bulletData->moveSpeed;
    _currVelocityY = Math::ArcLaunchSpeed(start.y, time);
}

void HeroSuperSkillBulletBehaviour::OnUpdate() {
    if (!isFlying()) return;
    // Only a falling bullet can land, so an arc launched upwards from the floor is not ended at
    // once. Other ways of moving leave the vertical speed at 0 and never end by height.
    const bool landed = _currVelocityY < 0 && object().position().y <= 0;
    if (landed || age() >= bulletData->activeTimeMax + Upgrade(ADD_ACTIVE_TIME).value_or(0))
        RemoveSelf();
}

void HeroSuperSkillBulletBehaviour::OnFixedStep() {
    if (!isFlying()) return;
    _lastPosition = object().position();
    _wallBouncing = false;
    // Until startMoveTime the bullet stands still but spins already.
    if (age() >= bulletData->startMoveTime) Move();
    Spin(age());
}

void HeroSuperSkillBulletBehaviour::Move() {
    const Vec3 ahead = object().forward() * bulletData->moveSpeed;
    switch (bulletData->moveType) {
        case MoveType::NORMAL: return object().Translate(ahead * Time::FIXED_STEP);
        case MoveType::FOLLOW_CREATER: return Follow(CreaterObject());
        case MoveType::FOLLOW_TARGET: return Follow(BattleTool::GetEnemyById(targetId));
        case MoveType::PARABOLIC:
            // Gravity changes the speed before the step uses it. The forward part stays constant,
            // as the flight time in AimArc assumes.
            _currVelocityY += Math::GRAVITY * Time::FIXED_STEP;
            return object().Translate((ahead + Math::UP * _currVelocityY) * Time::FIXED_STEP);
        default: break;
    }
}

void HeroSuperSkillBulletBehaviour::Follow(const Ref<SceneObject>& leader) {
    // When the leader is gone, the bullet stays at the last place it reached.
    if (leader) object().SetPosition(leader->position());
}

void HeroSuperSkillBulletBehaviour::OnTriggerEnter(Collider& other) {
    // The first touch is handled like a lasting one, so damage need not wait for the next stay
    // callback. IsDue keeps the two from hitting twice.
    if (other.tag() == "Enemy") return OnTriggerStay(other);
    if (isFlying() && CanBounceOff(other)) ExcuteWallBounce(other);
}

void HeroSuperSkillBulletBehaviour::OnTriggerStay(Collider& other) {
    if (!isFlying() || other.tag() != "Enemy") return;
    TryDamageToEnemy(other.object());
    // The pull does not depend on the damage: it goes on between two hits and outside the damage
    // window.
    if (bulletData->adsorbSpeed > 0) Pull(other.object());
}

// The pull runs in the ground plane. Along the full direction to the bullet, which flies above
// the floor, every enemy it held would be lifted off the ground and left hanging there for good,
// out of the hero's shots and over its head.
void HeroSuperSkillBulletBehaviour::Pull(SceneObject& enemy) const {
    const Vec3 inwards = Math::Normalized(Math::OnGround(object().position() - enemy.position()));
    // An enemy straight below or above the bullet has no direction to be pulled in.
    if (inwards == Vec3(0)) return;
    enemy.Get<EnemyBehaviour>()->TryTranslate(inwards * bulletData->adsorbSpeed * Time::Delta());
}

bool HeroSuperSkillBulletBehaviour::IsDamageWindowOpen() const {
    const float from = bulletData->damageAffectStartTime;
    float to = bulletData->damageAffectEndTime;
    // An end of 0 is not lengthened, as that would turn a row without a window into one that
    // closes. With no window set, damage is open throughout; a window from 0.5 to 2 with 1 second
    // added runs from 0.5 to 3.
    if (to > 0) to += Upgrade(ADD_ACTIVE_TIME).value_or(0);
    return (from <= 0 && to <= 0) || (from <= age() && age() <= to);
}

bool HeroSuperSkillBulletBehaviour::IsDue(const SceneObject& enemy) const {
    const float* last = _dicEnemyLastDamageTime.Find(enemy.id());
    const float interval = bulletData->damageInterval;
    // An interval of 0 means one hit per enemy in the whole flight. With 0.5, an enemy hit at 3.0
    // can be hit again from 3.5 on.
    return !last || (interval != 0 && Time::Now() - *last >= interval);
}

void HeroSuperSkillBulletBehaviour::TryDamageToEnemy(SceneObject& enemy) {
    const HeroBulletData& row = *bulletData;
    // A row without damage stops here, so its bullet brings no buffs, further shots or healing
    // either. With lockTarget set, enemies other than the target are passed over.
    if (row.damageRatio == 0 || (row.lockTarget > 0 && enemy.id() != targetId)) return;
    if (!IsDamageWindowOpen() || !IsDue(enemy)) return;

    EnemyBehaviour& struck = *enemy.Get<EnemyBehaviour>();
    const int damage = BattleTool::GetSuperSkillDamage(*createrHeroBattleInfo, row.damageRatio,
                                                       row.wallBounceCorrection, _wallBouncedCount);
    struck.ReduceBlood(createrHeroBattleInfo, DamageSource::SUPER_SKILL, damage, row.knockback,
                       row.knockbackValue, false);
    // Noted only for a hit that was dealt, so a touch refused above does not delay the next one.
    _dicEnemyLastDamageTime.Set(enemy.id(), Time::Now());
    AddHitBuffs(enemy, createrHeroBattleInfo);
    if (row.hitShootId > 0) StartShoot(row.hitShootId, enemy);
    // The upgrade counts on top of either ratio, so it heals even when the row itself gives
    // nothing.
    const float heal = (struck.IsBoss() ? row.hitBossRestoreHpRatio : row.hitEnemyRestoreHpRatio) +
                       Upgrade(ADD_HIT_ENEMY_RESTORE_HP_RATIO).value_or(0);
    if (heal > 0) ExcuteHitEnemyRestoreHp(heal);
}

bool HeroSuperSkillBulletBehaviour::CanBounceOff(const Collider& wall) const {
    // One step may touch several blocks of a wall, and only the first of them may turn the bullet.
    if (_wallBouncing || !Walls::BlocksBullet(wall.object())) return false;
    // Only a box has faces to bounce off; the bullet passes any other shape.
    if (!wall.object().Find<BoxCollider>()) return false;
    // The upgrade is a float but counts whole bounces: 2.9 allows 2, and no upgrade allows none.
    if (_wallBouncedCount >= Math::TruncateToInt(Upgrade(WALL_BOUNCE).value_or(0))) return false;
    // Put on a wall's face, it also touches the blocks beside, which must not turn it back in.
    return !_lastFace ||
           glm::dot(HitPointOn(wall) - _lastFace->point, _lastFace->normal) > SAME_WALL;
}

// From within a wall there is no telling which face was struck.
Vec3 HeroSuperSkillBulletBehaviour::HitPointOn(const Collider& wall) const {
    const Vec3 here = object().position();
    const Vec3 nearest = Math::WithY(wall.ClosestPointOnBounds(here), here.y);
    // The closest point equals the position itself when the bullet is inside the bounds. The place
    // where the step began is then used instead, and the bullet's own height is kept in both
    // cases.
    return nearest != here ? nearest
                           : Math::WithY(wall.ClosestPointOnBounds(_lastPosition), here.y);
}

void HeroSuperSkillBulletBehaviour::ExcuteWallBounce(Collider& wall) {
    // Taken before the bullet is moved, since HitPointOn works from its present position.
    const Vec3 hitPoint = HitPointOn(wall);
    const Vec3 before = Math::OnGround(object().forward());
    const Vec3 after =
        BattleTool::GetWallBounceDirection(before, hitPoint, *wall.object().Find<BoxCollider>());
    object().SetPosition(hitPoint);
    object().SetRotation(Math::LookRotation(after));
    // For a mirrored heading, the change of direction points straight out of the wall: from (0.6,
    // 0, 0.8) to (-0.6, 0, 0.8) it is (-1.2, 0, 0), which gives the normal (-1, 0, 0).
    _lastFace = {hitPoint, Math::Normalized(Math::Normalized(after) - Math::Normalized(before))};
    // If the heading did not change there is no normal to measure from, and so no face to
    // remember.
    if (_lastFace->normal == Vec3(0)) _lastFace.reset();
    _wallBouncing = true;
    // Later hits pass the raised count to the damage formula.
    ++_wallBouncedCount;
}

}  // namespace tarnwick
