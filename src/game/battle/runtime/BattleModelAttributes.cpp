// The attributes with which the weapon, the heroes and the pets enter a battle.
#include "game/battle/hero/AttributeTool.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/data/GameConfig.h"
#include "game/equipment/EquipDefine.h"
#include "game/equipment/EquipModel.h"
#include "game/heroes/HeroModel.h"
#include "game/pets/PetAttributeTool.h"
#include "game/pets/PetModel.h"

namespace tarnwick {
namespace {

using enum AttributeType;

// Taken over as they are outside battle: the first list for pets and heroes, the second for heroes.
constexpr AttributeType SHOOTER_ATTRIBUTES[] = {
    CRIT,
    CRIT_DAMAGE_RATIO,
    ATTACK_RATE_RATIO,
    DAMAGE_ADD_FOR_MONSTER_ON_GROUND,
    DAMAGE_ADD_FOR_MONSTER_ON_GROUND_RATIO,
    DAMAGE_ADD_FOR_MONSTER_IN_AIR,
    DAMAGE_ADD_FOR_MONSTER_IN_AIR_RATIO,
    DAMAGE_ADD_FOR_SHORT_RANGE_MONSTER,
    DAMAGE_ADD_FOR_SHORT_RANGE_MONSTER_RATIO,
    DAMAGE_ADD_FOR_LONG_RANGE_MONSTER,
    DAMAGE_ADD_FOR_LONG_RANGE_MONSTER_RATIO,
    BULLET_BACK_DAMAGE_ADD_RATIO,
    NORMAL_ENEMY_HEADSHOT_RATIO,
};
constexpr AttributeType HERO_ATTRIBUTES[] = {
    DODGE,
    DAMAGE_REDUCTION_RATIO,
    COLLIDE_DAMAGE_REDUCTION_RATIO,
    BULLET_DAMAGE_REDUCTION_RATIO,
    TRAP_DAMAGE_REDUCTION_RATIO,
    BATTLE_LEVEL_UP_RESTORE_HP,
    HP_RESTORE_ADD_FIXED_VALUE,
    HP_RESTORE_RATIO,
    ENERGY_ADD_RATIO,
    SUPER_SKILL_DAMAGE_ADD_RATIO,
    SUPER_SKILL_ENERGY_USE_REDUCTION_RATIO,
    ENEMY_BULLET_SPEED_SLOW_RATIO,
};

// What a hero with an empty weapon slot fights with.
EquipData BareHands() {
    // Sets the five weapon fields that InitSharedAttribute copies. If that method comes to copy
    // another one, it needs a value here too.
    EquipData weapon;
    weapon.weaponMoveEndWaitTime = 0;
    weapon.weaponAtkInterval = EquipDefine::DEFAULT_WEAPON_ATK_INTERVAL;
    weapon.weaponCorrectionFactor = EquipDefine::DEFAULT_WEAPON_CORRECTION_FACTOR;
    weapon.weaponKnockbackValue = EquipDefine::DEFAULT_WEAPON_KNOCKBACK_VALUE;
    weapon.weaponBulletSpeed = EquipDefine::DEFAULT_BULLET_SPEED;
    return weapon;
}

}  // namespace

void BattleModel::InitSharedAttribute() {
    // The first slot holds the weapon. The list must have that slot even when nothing is worn; its
    // entry is then null and BareHands steps in.
    const Shared<EquipInfo>& worn = EquipModel::inst()->lstEquippedEquipInfo.front();
    const EquipData weapon = worn ? worn->data() : BareHands();
    weaponMoveEndWaitTime = weapon.weaponMoveEndWaitTime;
    weaponAtkInterval = weapon.weaponAtkInterval;
    weaponCorrectionFactor = weapon.weaponCorrectionFactor;
    weaponKnockbackValue = weapon.weaponKnockbackValue;
    bulletSpeed = weapon.weaponBulletSpeed;
    // Comes from the game's configuration and not from the weapon, so changing weapons does not
    // alter it.
    enemyKnockbackSpeed = GameConfig::inst()->enemyKnockbackSpeed;
}

void BattleModel::InitHeroAttribute(BattleHeroInfo& hero) {
    // The hero must have an entry in HeroModel, because the lookup does not create one.
    const HeroInfo& saved = *HeroModel::inst()->dicHeroInfo.At(hero.heroId);
    // True for the first kind of expedition alone, so it is narrower than IsExpedition():
    // EXPEDITION2_BATTLE takes the ordinary values. The same flag goes into each lookup below,
    // which keeps the fixed values and the listed attributes on one basis.
    const bool expedition = battleType == BattleType::EXPEDITION_BATTLE;
    // The ratios start again from 1, so that those won in battle multiply those brought along.
    hero.dicBaseAttribute = {
        {ATK_FIXED_VALUE, AttributeTool::GetBaseAtk(saved, expedition)},
        {ATK_RATIO, 1},
        {SUPER_SKILL_FIXED_VALUE, AttributeTool::GetBaseSuperSkill(saved, expedition)},
        {SUPER_SKILL_RATIO, 1},
        {HP_FIXED_VALUE, AttributeTool::GetBaseHp(saved, expedition)},
        {HP_RATIO, 1},
        {DEF_FIXED_VALUE, AttributeTool::GetBaseDef(saved, expedition)},
        {DEF_RATIO, 1},
    };
    const auto takeOver = [&](AttributeType type) {
        hero.dicBaseAttribute.Set(type, AttributeTool::GetBaseAttribute(saved, type, expedition));
    };
    // The two lists must come after the assignment above, which replaces the whole map and would
    // wipe out what they add.
    std::ranges::for_each(SHOOTER_ATTRIBUTES, takeOver);
    std::ranges::for_each(HERO_ATTRIBUTES, takeOver);

    // Upgrades and missile settings return to their starting values, so calling this again for the
    // same record carries nothing over from earlier play.
    hero.upgrades() = {};
    hero.missileCreateInterval = GameConfig::inst()->missileInitCreateInterval;
    hero.missileCreateCount = GameConfig::inst()->missileInitCreateCount;
}

// Pets get attack and the shooter list, but no health, defence or super skill entries, so code
// that reads a unit's attributes cannot expect those of a pet. Unlike heroes, they have no
// separate expedition values.
void BattleModel::InitPetAttribute(BattlePetInfo& pet) {
    const PetInfo& saved = *PetModel::inst()->dicPetInfo.At(pet.petId);
    pet.dicBaseAttribute = {{ATK_FIXED_VALUE, PetAttributeTool::GetBaseAtk(saved)}, {ATK_RATIO, 1}};
    for (const AttributeType type : SHOOTER_ATTRIBUTES) {
        pet.dicBaseAttribute.Set(type, PetAttributeTool::GetBaseAttribute(saved, type));
    }
    // The strengthened bullets lie outside dicBaseAttribute, so rebuilding that map would leave
    // them in place.
    pet.dicStrengthenBulletInfo.clear();
}

}  // namespace tarnwick
