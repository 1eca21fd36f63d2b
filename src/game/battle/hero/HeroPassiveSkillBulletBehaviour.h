#pragma once

#include "game/battle/hero/HeroBulletBehaviourBase.h"
#include "game/battle/hero/PassiveBullet.h"

namespace tarnwick {

extern template class PassiveBullet<HeroBulletBehaviourBase>;

// A missile, blast, pool or bolt of a hero's passive skill. Unlike a pet's it may change its speed,
// spin and circle its hero.
class HeroPassiveSkillBulletBehaviour : public PassiveBullet<HeroBulletBehaviourBase> {
public:
    void Init(int bulletId, Shared<BattleHeroInfo> hero, const std::string& path) override;

private:
    void Fly() override;
    Shared<BattleObjectInfoBase> creater() const override;
    void Damage(EnemyBehaviour& enemy) const override;
    void InitCopy(SceneObject& copy) const override;
    void RampSpeed();

    // Counted in fixed steps.
    float _bulletActiveTime = 0;
};

}  // namespace tarnwick
