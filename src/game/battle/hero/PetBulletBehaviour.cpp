/*
 * Gives a pet's normal bullet its data, upgrades and damage on top of the flight of NormalBullet.
 * Init takes the shooter and its row, may aim an arc at the target and then launches. Fly adds the
 * rise and fall of that arc to the base movement, and powers reports the upgrades for the base to
 * act on. DamageToEnemy turns a hit into damage and sets off the pet's skills around it.
 */
#include "game/battle/hero/PetBulletBehaviour.h"

#include "engine/core/Arc.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/battle/enemies/DamageSource.h"
#include "game/battle/enemies/EnemyBehaviour.h"
#include "game/battle/hero/PetBehaviour.h"
#include "game/battle/hero/SkillData.h"
#include "game/battle/runtime/AutoPushEffectToPool.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattlePaths.h"
#include "game/battle/runtime/BattlePetInfo.h"
#include "game/battle/runtime/BattleTool.h"
#include "game/pets/PetModel.h"

namespace tarnwick {

REGISTER_COMPONENT(PetBulletBehaviour);

using enum SkillStrengthenBulletType;

void PetBulletBehaviour::Init(const std::string& path, Shared<BattlePetInfo> shooter,
                              HeroBulletBallisticCurve ballisticCurve, bool isParallelBullet,
                              Ref<EnemyBehaviour> target, float extraDamageRatio) {
    prefabPath = path;
    createrBattlePetInfo = std::move(shooter);
    _petData = &PetModel::inst()->dicPetData.At(createrBattlePetInfo->petId);
    speed = _petData->bulletMoveSpeed;
    _harmlessTouches.clear();
    // An empty value means no arc, so one left from a pooled bullet's last flight has to go.
    _currVelocityY.reset();
    // Has to run before the target is moved into Launch, and needs the speed set above for the
    // flight time.
    if (target && createrBattlePetInfo->dicStrengthenBulletInfo.Contains(PARABOLIC))
        ThrowAt(target->object().position());
    Launch({.ballisticCurve = ballisticCurve,
            .isParallelBullet = isParallelBullet,
            .extraDamageRatio = extraDamageRatio},
           std::move(target), {.life = _petData->bulletActiveTimeMax});
}

// So that its bottom meets the ground at the target. A beam, laid along the bullet as it starts,
// is turned to the target too, but does not fly and so takes no arc.
void PetBulletBehaviour::ThrowAt(Vec3 target) {
    const Vec3 way = Math::OnGround(target - holder().position());
    holder().SetRotation(Math::LookRotation(way));
    // The flight time comes from the ground distance: 6 units at a speed of 12 leave 0.5 seconds
    // to rise and come down.
    if (!isLineBullet) _currVelocityY = Math::ArcLaunchSpeed(Bottom(), Math::Length(way) / speed);
}

float PetBulletBehaviour::Bottom() const { return _collider->bounds().min.y; }

void PetBulletBehaviour::Fly() {
    NormalBullet::Fly();
    // The base step may have ended the flight, so the running state is read after it.
    if (!_currVelocityY || !IsRunning()) return;
    holder().Translate(Math::UP * (*_currVelocityY * Time::FIXED_STEP));
    // Landing counts only on the way down; a bullet whose bottom starts below height 0 may still
    // rise.
    if (*_currVelocityY < 0 && Bottom() < 0) return Explode();
    *_currVelocityY += Math::GRAVITY * Time::FIXED_STEP;
}

NormalBullet::Powers PetBulletBehaviour::powers() const {
    const BattlePetInfo& pet = *createrBattlePetInfo;
    const auto& held = pet.dicStrengthenBulletInfo;
    // Jumps and bounces are numbers of upgrades, while the other powers are simply held or not.
    return {.jumps = pet.UpgradeCount(CATAPULT),
            .bounces = pet.UpgradeCount(WALL_BOUNCE),
            .pierces = held.Contains(THROUGH),
            .homes = held.Contains(TRACE),
            .returns = held.Contains(BACK_TO_PLAYER),
            .passesWalls = held.Contains(THROUGH_WALL),
            .beamPassesWalls = held.Contains(THROUGH_WALL)};
}

Ref<SceneObject> PetBulletBehaviour::Home() const {
    return BattleManager::inst()->GetPet(*createrBattlePetInfo);
}

void PetBulletBehaviour::CreateExplosion() const {
    if (_petData->bulletExplosionResourceName.empty()) return;
    AutoPushEffectToPool::Play(
        Format(BattleDefine::PET_BULLET_PREFAB_PATH, _petData->bulletExplosionResourceName),
        object().position());
}

void PetBulletBehaviour::OnBeamJumpsFrom(const SceneObject& enemy) {
    _harmlessTouches.Add(enemy.id());
}

void PetBulletBehaviour::DamageToEnemy(SceneObject& enemyObject, bool isCatapulz) {
    const Ref<PetBehaviour> pet = BattleManager::inst()->GetPetBehaviour(*createrBattlePetInfo);
    // An entry made by OnBeamJumpsFrom excuses one touch, after which the enemy can be hurt again.
    // Removal is tried before the pet is checked, so the entry is used up even if the pet is gone.
    if (_harmlessTouches.Remove(enemyObject.id()) || !pet) return;
    const int hits = ++pet->hitEnemyCurWave;
    pet->TryTriggerSkills(SkillTriggerType::BULLET_HIT_ENEMY, enemyObject);
    pet->TryTriggerSkills(SkillTriggerType::PER_WAVE_SPECIFY_HIT, enemyObject,
                          [hits](const SkillEffectData& effect) {
                              // The count belongs to the pet, so its bullets add to it together.
                              // An effect with the value 10 answers to the tenth hit alone.
                              return effect.triggerRandomValue == static_cast<float>(hits);
                          });
    if (!isCatapulz) pet->TryTriggerSkills(SkillTriggerType::BULLET_LAST_HIT_ENEMY, enemyObject);

    EnemyBehaviour& enemy = *enemyObject.Get<EnemyBehaviour>();
    const EnemyData& kind = enemy.GetEnemyData();
    // The skills above come first, so a buff they put on the pet can already count for this hit. A
    // crit attribute of 0.25 makes about one hit in four critical.
    const bool isCrit = Random::Value() <= BattleTool::GetPetBattleAttribute(*createrBattlePetInfo,
                                                                             AttributeType::CRIT);
    const int damage =
        BattleTool::GetPetBulletDamage(*createrBattlePetInfo, kind.atkRangeType, kind.moveWay,
                                       bulletBrief, isCrit, bulletBrief.extraDamageRatio);
    enemy.ReduceBlood(createrBattlePetInfo, DamageSource::PET_BULLET, damage, KnockBackParam::NONE,
                      0, isCrit);
    if (isCrit) pet->TryTriggerSkills(SkillTriggerType::CRIT_DAMAGE_TO_ENEMY, enemyObject);
}

}  // namespace tarnwick
