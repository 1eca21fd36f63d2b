/*
 * Moves a passive skill's bullet in fixed steps, adding a change of speed, a circling of its hero
 * and a spin to the flight of PassiveBullet, and supplies the damage and the set-up of copies.
 */
#include "game/battle/hero/HeroPassiveSkillBulletBehaviour.h"

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/battle/enemies/EnemyBehaviour.h"
#include "game/battle/hero/HeroBulletData.h"
#include "game/battle/runtime/BattleTool.h"

namespace tarnwick {

REGISTER_COMPONENT(HeroPassiveSkillBulletBehaviour);

void HeroPassiveSkillBulletBehaviour::Init(int bulletId, Shared<BattleHeroInfo> hero,
                                           const std::string& path) {
    HeroBulletBehaviourBase::Init(bulletId, std::move(hero), path);
    // The object may come from a pool, so its age starts again before the launch.
    _bulletActiveTime = 0;
    Launch();
}

void HeroPassiveSkillBulletBehaviour::Fly() {
    if (bulletData->moveSpeedChangeInterval > 0) RampSpeed();
    if (bulletData->moveType != PassiveBulletMoveType::AROUND_CREATER) {
        PassiveBullet::Fly();
    } else if (const Ref<SceneObject> hero = CreaterObject()) {
        // Once the hero has left the battle the bullet stops circling, but still spins and ages.
        object().RotateAround(hero->position(), Math::UP, moveSpeed * Time::FIXED_STEP);
    }
    Spin(_bulletActiveTime);
    _bulletActiveTime += Time::FIXED_STEP;
}

void HeroPassiveSkillBulletBehaviour::RampSpeed() {
    const HeroBulletData& row = *bulletData;
    // Going from 4 to 10 within 2 seconds gives a rate of 3 a second. The rate is kept positive
    // because MoveTowards finds the direction itself, so slowing down works too. Fly calls this
    // only with an interval above 0, which keeps the division valid.
    const float rate = std::abs(row.moveSpeed2 - row.moveSpeed) / row.moveSpeedChangeInterval;
    moveSpeed = Math::MoveTowards(moveSpeed, row.moveSpeed2, rate * Time::FIXED_STEP);
}

Shared<BattleObjectInfoBase> HeroPassiveSkillBulletBehaviour::creater() const {
    return createrHeroBattleInfo;
}

void HeroPassiveSkillBulletBehaviour::Damage(EnemyBehaviour& enemy) const {
    enemy.ReduceBlood(creater(), DamageSource::SKILL,
                      BattleTool::GetSkillDamage(*createrHeroBattleInfo, bulletData->damageRatio),
                      bulletData->knockback, bulletData->knockbackValue, false);
}

void HeroPassiveSkillBulletBehaviour::InitCopy(SceneObject& copy) const {
    // The copy starts from the same row, hero and pool path, with an age of its own.
    copy.Get<HeroBulletBehaviourBase>()->Init(bulletData->id, createrHeroBattleInfo, prefabPath);
}

}  // namespace tarnwick
