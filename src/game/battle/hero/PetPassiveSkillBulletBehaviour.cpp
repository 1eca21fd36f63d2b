/*
 * Ties the shared passive bullet to a pet: the pet's battle info is kept as the creator, supplies
 * the skill damage and is handed on to the copies that carry a chain of jumps.
 */
#include "game/battle/hero/PetPassiveSkillBulletBehaviour.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/battle/enemies/EnemyBehaviour.h"
#include "game/battle/hero/HeroBulletData.h"
#include "game/battle/runtime/BattleTool.h"

namespace tarnwick {

REGISTER_COMPONENT(PetPassiveSkillBulletBehaviour);

void PetBulletBehaviourBase::Init(int bulletId, Shared<BattlePetInfo> pet,
                                  const std::string& path) {
    createrPetBattleInfo = std::move(pet);
    Begin(bulletId, path);
}

void PetPassiveSkillBulletBehaviour::Init(int bulletId, Shared<BattlePetInfo> pet,
                                          const std::string& path) {
    PetBulletBehaviourBase::Init(bulletId, std::move(pet), path);
    // Runs last, because Launch reads the row that belongs to bulletId.
    Launch();
}

Shared<BattleObjectInfoBase> PetPassiveSkillBulletBehaviour::creater() const {
    return createrPetBattleInfo;
}

void PetPassiveSkillBulletBehaviour::Damage(EnemyBehaviour& enemy) const {
    enemy.ReduceBlood(creater(), DamageSource::PET_SKILL,
                      BattleTool::GetPetSkillDamage(*createrPetBattleInfo, bulletData->damageRatio),
                      bulletData->knockback, bulletData->knockbackValue, false);
}

void PetPassiveSkillBulletBehaviour::InitCopy(SceneObject& copy) const {
    // The same id, pet and path give the copy this bullet's row, damage and pool.
    copy.Get<PetBulletBehaviourBase>()->Init(bulletData->id, createrPetBattleInfo, prefabPath);
}

}  // namespace tarnwick
