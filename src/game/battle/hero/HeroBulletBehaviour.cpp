/*
 * Launches the bullets of a hero's normal attack and settles what they do to the enemies they
 * strike. Init stores the shooter's record, then either explodes the bullet on the spot or
 * launches it with a short delay before it moves and traces. The record drives the rest: the
 * bullet's powers, its chance of a critical hit and its damage are read from it, so it has to be
 * set before any of them is asked for. On a hit the shooter's held effects run first, and the
 * enemy loses blood after them.
 */
#include "game/battle/hero/HeroBulletBehaviour.h"

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/battle/enemies/DamageSource.h"
#include "game/battle/enemies/EnemyBehaviour.h"
#include "game/battle/hero/HeldEffects.h"
#include "game/battle/hero/Walls.h"
#include "game/battle/runtime/AutoPushEffectToPool.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattlePaths.h"
#include "game/battle/runtime/KnockBackParam.h"
#include "game/data/GameConfig.h"
#include "game/equipment/EquipModel.h"

namespace tarnwick {
namespace {

constexpr float LIFE_TIME = 25;
constexpr float BEAM_LIFE_TIME = 0.2f;
constexpr float START_DELAY = 0.01f;
constexpr const char* SLOW_STARTER_NAME = "PlayerBulletNine";
constexpr float SLOW_START_DELAY = 0.1f;
// After so many jumps a hit no longer pushes.
constexpr float JUMPS_TO_LOSE_KNOCKBACK = 3;

}  // namespace

REGISTER_COMPONENT(HeroBulletBehaviour);

// The record is stored before the wall check, which looks the shooter up through it. A bullet born
// behind a wall explodes and returns here, so this call gives it no speed, life or target.
void HeroBulletBehaviour::Init(const std::string& path, Shared<BattleHeroInfo> shooter,
                               HeroBulletBallisticCurve ballisticCurve, bool isParallelBullet,
                               Ref<EnemyBehaviour> target, float extraDamageRatio) {
    prefabPath = path;
    createrHeroBattleInfo = std::move(shooter);
    if (IsBornBehindWall()) return Explode();
    speed = BattleModel::inst()->bulletSpeed;
    // Tracing waits for this delay too: with 0.1 for a slow starter and a configured trace time of
    // 0.3, the bullet moves from 0.1 and traces from 0.4.
    const float delay =
        holder().name.starts_with(SLOW_STARTER_NAME) ? SLOW_START_DELAY : START_DELAY;
    Launch({.ballisticCurve = ballisticCurve,
            .isParallelBullet = isParallelBullet,
            .extraDamageRatio = extraDamageRatio},
           std::move(target),
           {.life = isLineBullet ? BEAM_LIFE_TIME : LIFE_TIME,
            .move = delay,
            .trace = delay + GameConfig::inst()->traceBulletStartTraceTime});
}

// A bullet that can come back to the player also pierces, even when the record does not let it go
// through targets.
NormalBullet::Powers HeroBulletBehaviour::powers() const {
    const BattleHeroInfo& hero = *createrHeroBattleInfo;
    return {.jumps = hero.catapulzCountMax,
            .bounces = hero.wallBounceCount,
            .pierces = hero.bulletThroughTarget || hero.bulletCanBackToPlayer,
            .homes = hero.bulletCanTrace,
            .returns = hero.bulletCanBackToPlayer,
            .beamPassesWalls = hero.canThroughWall};
}

// The battle manager's own hero, whoever fired: unlike the wall check, this does not look the
// shooter up by its record.
Ref<SceneObject> HeroBulletBehaviour::Home() const { return BattleManager::inst()->hero; }

// A weapon is long enough to reach through a wall. The ray runs to the bullet's own shooter: to the
// main hero, an assistant's every shot would be lost whenever a wall stood between the two.
bool HeroBulletBehaviour::IsBornBehindWall() const {
    const Ref<SceneObject> shooter = BattleManager::inst()->GetHero(*createrHeroBattleInfo);
    // With no shooter to reach back to, the bullet counts as not behind a wall and is launched.
    if (!shooter) return false;
    const Vec3 way = shooter->position() - object().position();
    // The ray is just as long as the way to the shooter, so a wall standing beyond the shooter
    // does not count.
    return Physics::RaycastAll(object().position(), way, Math::Length(way))
        .Any([](const RayHit& hit) { return Walls::BlocksBullet(hit.object()); });
}

// The weapon comes from the first equipment slot, not from the shooter's record, so whoever fired
// shows the same effect. An empty slot, an unknown weapon or a weapon without an effect name shows
// nothing.
void HeroBulletBehaviour::CreateExplosion() const {
    const Shared<EquipInfo>& worn = EquipModel::inst()->lstEquippedEquipInfo[0];
    const EquipData* weapon = worn ? EquipModel::inst()->GetEquipData(worn->equipId) : nullptr;
    if (!weapon || weapon->weaponBulletExplosionName.empty()) return;
    Vec3 position = object().position();
    // Only a height above 0 replaces the bullet's own; 0 or less leaves the effect where the
    // bullet is.
    if (weapon->weaponBulletExplosionPosY > 0) position.y = weapon->weaponBulletExplosionPosY;
    AutoPushEffectToPool::Play(
        Format(BattleDefine::HERO_BULLET_PREFAB_PATH, weapon->weaponBulletExplosionName), position);
}

void HeroBulletBehaviour::DamageToEnemy(SceneObject& enemyObject, bool isCatapulz) {
    EnemyBehaviour& enemy = *enemyObject.Get<EnemyBehaviour>();
    const BattleHeroInfo& shooter = *createrHeroBattleInfo;
    // The effects run before the shooter's CRIT attribute and the damage are read, so a change
    // they make to either counts for this very hit.
    float critChance = TriggerHitEffects(SkillTriggerType::BULLET_HIT_ENEMY, enemy);
    // The last-hit effects add their chance on top of the ordinary ones, and are left out when
    // isCatapulz is set.
    if (!isCatapulz)
        critChance += TriggerHitEffects(SkillTriggerType::BULLET_LAST_HIT_ENEMY, enemy);
    critChance += BattleTool::GetBattleAttribute(shooter, AttributeType::CRIT);
    const bool isCrit = Random::Value() <= critChance;

    const EnemyData& kind = enemy.GetEnemyData();
    const int damage =
        BattleTool::GetHeroBulletDamage(shooter, kind.atkRangeType, kind.moveWay, bulletBrief,
                                        isCrit, bulletBrief.extraDamageRatio);
    // Each jump takes a third off the push: a knockback distance of 3 gives 3, 2 and 1 after 0, 1
    // and 2 jumps. From the third jump on, max holds it at 0, so it cannot turn into a pull.
    const float push = std::max(0.f, 1 - bulletBrief.catapulzCount / JUMPS_TO_LOSE_KNOCKBACK);
    enemy.ReduceBlood(createrHeroBattleInfo, DamageSource::BULLET, damage, KnockBackParam::SPECIAL,
                      enemy.GetKnockbackDistance() * push, isCrit);
}

float HeroBulletBehaviour::TriggerHitEffects(SkillTriggerType trigger, EnemyBehaviour& enemy) {
    const Shared<BattleHeroInfo>& shooter = createrHeroBattleInfo;
    float critChance = 0;
    ForHeldEffects(*shooter, trigger, [&](SkillEffectInfo& held, const SkillEffectData& effect) {
        // Asked before the kind of effect is looked at, so an effect that matches none of the
        // branches below goes through it as well.
        if (!TryTrigger(held)) return;
        const SkillTargetType on = effect.skillRangeType;
        const SkillEffectType type = effect.skillEffectType;
        // Has to stand before the general HERO branch, which would hand this effect on instead of
        // adding to the chance returned.
        if (on == SkillTargetType::HERO && type == SkillEffectType::ADD_FOLLOW_TARGET_HP_CRIT) {
            // Value 1 applies at full health and value 2 near death: with 0.1 and 0.5, an enemy at
            // a quarter of its health adds 0.4.
            critChance +=
                Math::Lerp(effect.skillEffectValue2, effect.skillEffectValue1, enemy.GetHpRatio());
        } else if (on == SkillTargetType::HERO) {
            BattleTool::HandleSkillEffectToHero(shooter, effect);
        } else if (on == SkillTargetType::TARGET_ENEMY) {
            BattleTool::HandleSkilleffectToSingleEnemy(shooter, effect, enemy.object());
        } else if (on == SkillTargetType::TRIGGER_EFFECT_PLAYER_BULLET &&
                   type == SkillEffectType::CREATE_BULLET) {
            BattleTool::HandleCreateBulletSkillToPosition(shooter, effect, object().position(),
                                                          object().rotation());
        }
    });
    return critChance;
}

}  // namespace tarnwick
