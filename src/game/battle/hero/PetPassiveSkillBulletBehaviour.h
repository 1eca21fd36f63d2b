#pragma once

#include "game/battle/hero/PassiveBullet.h"

namespace tarnwick {

struct BattlePetInfo;

// A bullet of a pet's skill.
class PetBulletBehaviourBase : public SkillBullet {
public:
    // Once it is placed and turned, and has its target.
    virtual void Init(int bulletId, Shared<BattlePetInfo> pet, const std::string& path);

    Shared<BattlePetInfo> createrPetBattleInfo;
};

extern template class PassiveBullet<PetBulletBehaviourBase>;

// The one kind of it: it strikes with the pet's skill damage.
class PetPassiveSkillBulletBehaviour : public PassiveBullet<PetBulletBehaviourBase> {
public:
    void Init(int bulletId, Shared<BattlePetInfo> pet, const std::string& path) override;

private:
    Shared<BattleObjectInfoBase> creater() const override;
    void Damage(EnemyBehaviour& enemy) const override;
    void InitCopy(SceneObject& copy) const override;
};

}  // namespace tarnwick
