// What a skill effect does to an enemy, and the rings of bullets that skills fire.
#include "game/battle/enemies/DamageSource.h"
#include "game/battle/enemies/EnemyBehaviour.h"
#include "game/battle/hero/HeroBulletData.h"
#include "game/battle/hero/HeroPassiveSkillBulletBehaviour.h"
#include "game/battle/hero/HeroSkillShootController.h"
#include "game/battle/hero/PetPassiveSkillBulletBehaviour.h"
#include "game/battle/hero/SkillData.h"
#include "game/battle/runtime/BattleAssets.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattlePaths.h"
#include "game/battle/runtime/BattleTool.h"
#include "game/core/GameManager.h"

namespace tarnwick {
namespace {

// Where the bullets of a ring begin, before each is turned to its place in it.
struct BulletStart {
    Vec3 position;
    Quat rotation;
    // Stays 0, with a zero position below, for rings that are not aimed at an enemy.
    int targetId = 0;
    Vec3 targetPos{0};
};

// The bullets of one CREATE_BULLET effect, spread evenly over a circle.
struct BulletRing {
    // The effect's first value is the bullet's id and the third the number of bullets. The second
    // is left to HandleCreateBulletSkillToPosition, which turns the whole ring by it.
    BulletRing(const SkillEffectData& effect, const char* pathPattern)
        : row(GameManager::inst()->dicHeroBulletData.At(
              Math::TruncateToInt(effect.skillEffectValue1))),
          path(Format(pathPattern, row.resourceName)),
          count(Math::TruncateToInt(effect.skillEffectValue3)) {}

    // The step is in whole degrees, so a ring of seven does not quite close.
    Vec3 TurnOf(int index) const { return {0, 360 / count * index, 0}; }

    // Must stay declared before path: members are initialised in the order of declaration, and
    // path is built from the row's resourceName. Being a reference, it also needs the table entry
    // to outlive the ring.
    const HeroBulletData& row;
    std::string path;
    // With 0 the firing loops do not run, so TurnOf never divides by it.
    int count;
};

// Bullets start at one common height, whatever the height of the object they come from.
Vec3 AtBulletHeight(const SceneObject& object) {
    return Math::WithY(object.position(), BattleTool::SKILL_BULLET_HEIGHT);
}

// A bullet shown on its target begins over the enemy and takes the enemy's rotation. Any other
// begins at the shooter and looks towards the enemy. Both carry the enemy's id and its position at
// this moment.
BulletStart AimAt(const SceneObject& enemy, const SceneObject& shooter, const HeroBulletData& row) {
    if (row.moveType == PassiveBulletMoveType::SHOW_ON_TARGET_POSITION)
        return {AtBulletHeight(enemy), enemy.rotation(), enemy.id(), enemy.position()};
    return {AtBulletHeight(shooter), Math::LookRotation(enemy.position() - shooter.position()),
            enemy.id(), enemy.position()};
}

// Empty when the pool is missing, which it has reported.
template <class Bullet, class Unit>
Ref<SceneObject> Launch(const BulletRing& ring, const Shared<Unit>& unit,
                        const BulletStart& start) {
    // The path serves as the key of the pool, and the bullet is told the same path in Init.
    const Ref<SceneObject> object = BattleAssets::inst()->GetGameObjectFromPool(ring.path);
    if (!object) return nullptr;
    object->SetPosition(start.position);
    object->SetRotation(start.rotation);
    const Ref<Bullet> bullet = object->Get<Bullet>();
    // Id and position are set for every launch, even when they are zero, since a pooled bullet may
    // still hold those of its last flight. They are written before Init so that they are in place
    // when it runs.
    bullet->targetId = start.targetId;
    bullet->targetPos = start.targetPos;
    bullet->Init(ring.row.id, unit, ring.path);
    return object;
}

template <class Bullet, class Unit>
void FireRing(const BulletRing& ring, const Shared<Unit>& unit, bool aimsAtSelf,
              const Ref<SceneObject>& enemy) {
    // A ring that needs an enemy and has none is dropped. A ring around the shooter itself goes
    // ahead, which is why callers may pass null.
    if (!aimsAtSelf && !enemy) return;
    const SceneObject& shooter = *BattleManager::inst()->GetBattleObject(*unit);
    const BulletStart start = aimsAtSelf ? BulletStart{AtBulletHeight(shooter), shooter.rotation()}
                                         : AimAt(*enemy, shooter, ring.row);
    // All bullets share one start and are turned after launch. The first has a turn of 0 and keeps
    // the aim; in a ring of four the others stand at 90, 180 and 270 degrees.
    for (int index = 0; index < ring.count; ++index) {
        if (const auto bullet = Launch<Bullet>(ring, unit, start))
            bullet->Rotate(ring.TurnOf(index));
    }
}

}  // namespace

// Each enemy gets the effect in full, so a CREATE_BULLET effect fires one complete ring per enemy
// in the list.
void BattleTool::HandleSkillEffectToEnemys(Shared<BattleHeroInfo> hero,
                                           const SkillEffectData& effect, const Enemies& enemies) {
    for (const Ref<SceneObject>& enemy : enemies)
        HandleSkilleffectToSingleEnemy(hero, effect, enemy);
}

// Chooses the handler by effect type; types meant for the hero itself fall through without effect.
void BattleTool::HandleSkilleffectToSingleEnemy(Shared<BattleHeroInfo> hero,
                                                const SkillEffectData& effect,
                                                Ref<SceneObject> enemy) {
    using enum SkillEffectType;
    switch (effect.skillEffectType) {
        case BUFF: return HandleAddBuffSkillToEnemy(hero, effect, enemy);
        case DAMAGE: return HandleDamageSkillToEnemy(hero, effect, enemy);
        case CREATE_BULLET: return HandleCreateBulletSkillToEnemy(hero, effect, enemy);
        case SHOOT: return HandleShootSkill(*hero, effect, enemy);
        default: break;
    }
}

// The same choice for a pet, which has no SHOOT effect and fires its bullets through a handler of
// its own.
void BattleTool::HandlePetSkillEffectToSingleEnemy(Shared<BattlePetInfo> pet,
                                                   const SkillEffectData& effect,
                                                   Ref<SceneObject> enemy) {
    using enum SkillEffectType;
    switch (effect.skillEffectType) {
        case BUFF: return HandleAddBuffSkillToEnemy(pet, effect, enemy);
        case DAMAGE: return HandleDamageSkillToEnemy(pet, effect, enemy);
        case CREATE_BULLET: return HandleCreateBulletPetSkillToEnemy(pet, effect, enemy);
        default: break;
    }
}

// Takes the common base type so that heroes and pets share one path. The real type then decides
// the damage formula and the source reported to the enemy.
void BattleTool::HandleDamageSkillToEnemy(Shared<BattleObjectInfoBase> attacker,
                                          const SkillEffectData& effect, Ref<SceneObject> enemy) {
    if (!enemy) return;
    const auto hurt = [&](DamageSource source, int damage) {
        enemy->Get<EnemyBehaviour>()->ReduceBlood(attacker, source, damage, KnockBackParam::NONE, 0,
                                                  false);
    };
    const float rate = effect.skillEffectValue1;
    // An attacker that is neither hero nor pet does no damage.
    if (const auto hero = attacker.As<BattleHeroInfo>()) {
        hurt(DamageSource::SKILL, GetSkillDamage(*hero, rate));
    } else if (const auto pet = attacker.As<BattlePetInfo>()) {
        hurt(DamageSource::PET_SKILL, GetPetSkillDamage(*pet, rate));
    }
}

void BattleTool::HandleAddBuffSkillToEnemy(Shared<BattleObjectInfoBase> creater,
                                           const SkillEffectData& effect, Ref<SceneObject> enemy) {
    if (!enemy) return;
    EnemyBehaviour& body = *enemy->Get<EnemyBehaviour>();
    // The creator goes along with each buff.
    body.CreateBuff(creater, Math::TruncateToInt(effect.skillEffectValue1));
    // One effect can carry two buffs. The second value is an optional id, and 0 or less means
    // there is none.
    if (effect.skillEffectValue2 > 0)
        body.CreateBuff(creater, Math::TruncateToInt(effect.skillEffectValue2));
}

// The shot's id comes from the first value. The enemy is passed on as the specified target without
// a check for null.
void BattleTool::HandleShootSkill(const BattleHeroInfo& hero, const SkillEffectData& effect,
                                  Ref<SceneObject> enemy) {
    BattleManager::inst()->GetHero(hero)->Get<HeroSkillShootController>()->StartShoot(
        Math::TruncateToInt(effect.skillEffectValue1), {.specifiedTarget = std::move(enemy)});
}

// Fires from a given point instead of from a unit, so the bullets have no target id or target
// position.
void BattleTool::HandleCreateBulletSkillToPosition(Shared<BattleHeroInfo> hero,
                                                   const SkillEffectData& effect, Vec3 position,
                                                   Quat rotation) {
    const BulletRing ring(effect, BattleDefine::HERO_BULLET_PREFAB_PATH);
    // Turns the ring as a whole: with a second value of 45 and four bullets they leave at 45, 135,
    // 225 and 315 degrees, relative to the given rotation.
    const Vec3 firstTurn{0, effect.skillEffectValue2, 0};
    for (int index = 0; index < ring.count; ++index) {
        // Here the turn goes into the start rotation, so it is already set when Init runs;
        // FireRing turns its bullets afterwards.
        const Quat turned = rotation * Math::Euler(firstTurn + ring.TurnOf(index));
        Launch<HeroPassiveSkillBulletBehaviour>(ring, hero, {position, turned});
    }
}

// A range type of HERO puts the ring around the hero and the enemy is not looked at; with any
// other type the ring is aimed at the enemy.
void BattleTool::HandleCreateBulletSkillToEnemy(Shared<BattleHeroInfo> hero,
                                                const SkillEffectData& effect,
                                                Ref<SceneObject> enemy) {
    FireRing<HeroPassiveSkillBulletBehaviour>({effect, BattleDefine::HERO_BULLET_PREFAB_PATH}, hero,
                                              effect.skillRangeType == SkillTargetType::HERO,
                                              enemy);
}

// Differs from the hero's version in the bullet class, the prefab path and the range type that
// stands for the shooter itself.
void BattleTool::HandleCreateBulletPetSkillToEnemy(Shared<BattlePetInfo> pet,
                                                   const SkillEffectData& effect,
                                                   Ref<SceneObject> enemy) {
    FireRing<PetPassiveSkillBulletBehaviour>({effect, BattleDefine::PET_BULLET_PREFAB_PATH}, pet,
                                             effect.skillRangeType == SkillTargetType::PET, enemy);
}

}  // namespace tarnwick
