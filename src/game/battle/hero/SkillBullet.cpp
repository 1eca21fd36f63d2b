/*
 * Runs the shared start and end of a pooled bullet's flight. Begin sets the row, pool key, time,
 * animation and scale anew and marks the bullet as flying. RemoveSelf ends that flight once,
 * calling the subclass hooks around the explosion and the return to the pool.
 */
#include "game/battle/hero/SkillBullet.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/battle/enemies/EnemyBehaviour.h"
#include "game/battle/hero/HeroBulletData.h"
#include "game/battle/runtime/AutoPushEffectToPool.h"
#include "game/battle/runtime/BattleAssets.h"
#include "game/battle/runtime/BattlePaths.h"
#include "game/core/GameManager.h"

namespace tarnwick {

void SkillBullet::Begin(int bulletId, const std::string& path) {
    bulletData = &GameManager::inst()->dicHeroBulletData.At(bulletId);
    prefabPath = path;
    createTime = Time::Now();
    _flying = true;
    if (const auto animator = object().Find<Animator>()) {
        animator->ResetTrigger("Show");
        animator->SetTrigger("Show");
    }
    if (!bulletData->lstSoundName.empty())
        BattleAssets::inst()->PlaySound(Random::Pick(bulletData->lstSoundName));
    const float scale = bulletData->bulletScale;
    // A negative scale in the row means the size taken in OnWake. The scale is set either way, as
    // a reused bullet may still have that of its last flight.
    object().SetLocalScale(scale >= 0 ? Vec3(scale) : _initScale);
}

void SkillBullet::RemoveSelf() {
    // The flag is cleared before the hooks run, so a second call, even from inside a hook, does
    // nothing and the bullet is not pooled twice.
    if (!std::exchange(_flying, false)) return;
    StopAllRoutines();
    OnRemoving();
    CreateExplosion();
    OnExploded();
    BattleAssets::inst()->PushGameObjectToPool(prefabPath, object());
    OnRemoved();
}

void SkillBullet::CreateExplosion() const {
    if (bulletData->explosionName.empty()) return;
    AutoPushEffectToPool::Play(
        Format(BattleDefine::HERO_BULLET_PREFAB_PATH, bulletData->explosionName),
        object().position());
    if (!bulletData->explosionSoundName.empty())
        BattleAssets::inst()->PlaySound(bulletData->explosionSoundName);
}

float SkillBullet::age() const { return Time::Now() - createTime; }

void SkillBullet::AddHitBuffs(SceneObject& enemy,
                              const Shared<BattleObjectInfoBase>& creater) const {
    for (const int buffId : bulletData->hitBuffIds)
        enemy.Get<EnemyBehaviour>()->CreateBuff(creater, buffId);
}

void SkillBullet::Spin(float elapsed) {
    if (bulletData->rotateSpeedY != 0 && elapsed >= bulletData->startRotateTime)
        object().Rotate({0, bulletData->rotateSpeedY * Time::FIXED_STEP, 0});
}

}  // namespace tarnwick
