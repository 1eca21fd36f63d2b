// What a hit does to an enemy or to the hero, and what heals on a level-up.
#include "engine/core/Random.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/battle/hero/BulletBrief.h"
#include "game/battle/hero/HeroBehaviour.h"
#include "game/battle/runtime/BattleDefine.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/BattleTool.h"
#include "game/core/Message.h"
#include "game/data/GameConfig.h"
#include "game/items/TalentDefine.h"
#include "game/items/TalentModel.h"
#include "game/modes/ExpeditionModel.h"
#include "game/pets/PetModel.h"

namespace tarnwick {
namespace {

using enum AttributeType;

// A hit that takes whole percents off the bosses' bar yields this much energy, and for each of
// them a little more with every map of the strip.
constexpr float BOSS_HIT_ENERGY = 20;
constexpr float BOSS_ENERGY_PER_PERCENT_AND_MAP = 0.5f;

// A hero or a pet, as far as the damage of its normal attack goes.
struct Shooter {
    // The casts are unchecked and rely on battleObjectType telling the real type of the unit.
    // Heroes get their bonds and caps this way, pets neither.
    float Attribute(AttributeType type) const {
        return unit.battleObjectType() == BattleObjectType::PET
                   ? BattleTool::GetPetBattleAttribute(static_cast<const BattlePetInfo&>(unit),
                                                       type)
                   : BattleTool::GetBattleAttribute(static_cast<const BattleHeroInfo&>(unit), type);
    }
    float Scaled(AttributeType fixed, AttributeType ratio) const {
        return Attribute(fixed) * Attribute(ratio);
    }

    // A reference, so a Shooter must not outlive its unit; the callers build one for a single
    // calculation.
    const BattleObjectInfoBase& unit;
    // The defaults let CheckTriggerHeadShot build a Shooter from the unit alone, just to read an
    // attribute.
    float attack = 0;
    float weaponFactor = 1;
    int parallelCount = 0;
    int dartleCount = 0;
    bool traces = false;
};

// What is left after losing that share so many times over.
float LeftAfter(float loss, int times) {
    // Losses compound: a loss of 0.3 taken twice leaves 0.7 * 0.7 = 0.49.
    return times == 0 ? 1 : std::pow(1 - loss, static_cast<float>(times));
}

// More bullets, and bullets that hit more often, each do less.
float UpgradeFactor(const Shooter& shooter, const BulletBrief& bullet) {
    const GameConfig& config = *GameConfig::inst();
    float factor = 1;
    if (bullet.isBack) {
        // The bonus for backward bullets works on what the correction leaves: a correction of 0.5
        // and a bonus of 0.2 give 0.5 * 1.2 = 0.6.
        factor = (1 - config.bulletBackCorrectionFactor) *
                 (1 + shooter.Attribute(BULLET_BACK_DAMAGE_ADD_RATIO));
    }
    // This loss hits only bullets marked as parallel, though its size follows from the shooter's
    // count. The dartle loss below applies to every bullet of the shooter.
    if (bullet.isParallelBullet)
        factor *= 1 - config.GetParallelBulletCorrectionFactor(shooter.parallelCount);
    // The bounce, through and catapult counts are read from the bullet, so the same bullet weakens
    // as its own counts rise. A count of 0 leaves the factor alone.
    return factor * (1 - config.GetDartleCorrectionFactor(shooter.dartleCount)) *
           LeftAfter(config.wallBounceCorrectionFactor, bullet.wallBounceCount) *
           LeftAfter(config.bulletThroughCorrectionFactor, bullet.throughCount) *
           LeftAfter(config.catapulzCorrectionFactor, bullet.catapulzCount);
}

// For the bullets that would have missed, had they not turned towards the enemy.
float TraceLoss(HeroBulletBallisticCurve curve) {
    // The loss depends on the direction in which the bullet was fired. BulletDamage asks for it
    // only when the shooter's bullets trace.
    const GameConfig& config = *GameConfig::inst();
    switch (curve) {
        case HeroBulletBallisticCurve::SLANTING: return config.traceBulletSlantingCorrectionFactor;
        case HeroBulletBallisticCurve::SIDE: return config.traceBulletSideCorrectionFactor;
        case HeroBulletBallisticCurve::BACK: return config.traceBulletBackCorrectionFactor;
        // The main bullets lose nothing for tracing.
        case HeroBulletBallisticCurve::MAIN: break;
    }
    return 0;
}

// The bonus is an amount of damage, not a factor: the fixed attribute times its ratio, so either
// of them at 0 gives no bonus.
float BonusAgainst(const Shooter& shooter, EnemyAtkRange atkRange) {
    switch (atkRange) {
        case EnemyAtkRange::SHORT_RANGE:
            return shooter.Scaled(DAMAGE_ADD_FOR_SHORT_RANGE_MONSTER,
                                  DAMAGE_ADD_FOR_SHORT_RANGE_MONSTER_RATIO);
        case EnemyAtkRange::LONG_RANGE:
            return shooter.Scaled(DAMAGE_ADD_FOR_LONG_RANGE_MONSTER,
                                  DAMAGE_ADD_FOR_LONG_RANGE_MONSTER_RATIO);
    }
    return 0;
}

// Works like the overload for the attack range. BulletDamage adds the two, so an enemy can draw
// one bonus from each.
float BonusAgainst(const Shooter& shooter, BattleObjectMoveWay moveWay) {
    switch (moveWay) {
        case BattleObjectMoveWay::ON_GROUND:
            return shooter.Scaled(DAMAGE_ADD_FOR_MONSTER_ON_GROUND,
                                  DAMAGE_ADD_FOR_MONSTER_ON_GROUND_RATIO);
        case BattleObjectMoveWay::FLY:
            return shooter.Scaled(DAMAGE_ADD_FOR_MONSTER_IN_AIR,
                                  DAMAGE_ADD_FOR_MONSTER_IN_AIR_RATIO);
    }
    return 0;
}

// The order matters. Upgrade and trace losses touch only the attack; the bonuses come after them
// but before weapon, crit and extra damage. Attack 100 at factor 0.5 with a bonus of 10, weapon 1,
// crit 2 and extra 0.5 gives (50 + 10) * 2 * 1.5 = 180.
int BulletDamage(const Shooter& shooter, EnemyAtkRange atkRange, BattleObjectMoveWay moveWay,
                 const BulletBrief& bullet, bool isCrit, float extraDamageRatio) {
    float damage = shooter.attack * UpgradeFactor(shooter, bullet);
    if (shooter.traces) damage *= 1 - TraceLoss(bullet.ballisticCurve);
    damage = damage + BonusAgainst(shooter, atkRange) + BonusAgainst(shooter, moveWay);
    damage *= shooter.weaponFactor;
    if (isCrit) damage *= shooter.Attribute(CRIT_DAMAGE_RATIO);
    // Rounding happens once, at the end and towards zero, so that no fractions are lost between
    // the steps.
    return Math::TruncateToInt((1 + extraDamageRatio) * damage);
}

}  // namespace

int BattleTool::GetHeroBulletDamage(const BattleHeroInfo& hero, EnemyAtkRange atkRange,
                                    BattleObjectMoveWay moveWay, const BulletBrief& bullet,
                                    bool isCrit, float extraDamageRatio) {
    // The attack already holds the hero's buffs, bonds and the developer multiplier; the weapon
    // factor is shared by the battle, not kept per hero.
    const Shooter shooter{
        .unit = hero,
        .attack = GetHeroFinalAtk(hero),
        .weaponFactor = BattleModel::inst()->weaponCorrectionFactor,
        .parallelCount = hero.parallelBulletCount,
        .dartleCount = hero.dartleCount,
        .traces = hero.bulletCanTrace,
    };
    return BulletDamage(shooter, atkRange, moveWay, bullet, isCrit, extraDamageRatio);
}

int BattleTool::GetPetBulletDamage(const BattlePetInfo& pet, EnemyAtkRange atkRange,
                                   BattleObjectMoveWay moveWay, const BulletBrief& bullet,
                                   bool isCrit, float extraDamageRatio) {
    using enum SkillStrengthenBulletType;
    // A pet keeps its upgrades as floats in a dictionary, filled by UpgradePetBullet. Counts are
    // therefore rounded to whole numbers, and tracing is on as soon as its key is there.
    const auto& upgrades = pet.dicStrengthenBulletInfo;
    const Shooter shooter{
        .unit = pet,
        .attack = GetPetFinalAtk(pet),
        .weaponFactor = PetModel::inst()->dicPetData.At(pet.petId).attackCorrectionFactor,
        .parallelCount = Math::RoundToInt(upgrades.Get(PARALLEL_BULLET)),
        .dartleCount = Math::RoundToInt(upgrades.Get(DARTLE)),
        .traces = upgrades.Contains(TRACE),
    };
    return BulletDamage(shooter, atkRange, moveWay, bullet, isCrit, extraDamageRatio);
}

// Skills scale with the final attack but skip the bullet factors: no upgrade losses, weapon
// factor, enemy bonuses or crit.
int BattleTool::GetSkillDamage(const BattleHeroInfo& hero, float skillDamageRate) {
    return Math::TruncateToInt(GetHeroFinalAtk(hero) * skillDamageRate);
}

int BattleTool::GetPetSkillDamage(const BattlePetInfo& pet, float skillDamageRate) {
    return Math::TruncateToInt(GetPetFinalAtk(pet) * skillDamageRate);
}

// Built on the super skill attributes instead of the attack. The caller gives the loss per bounce:
// 0.2 after two bounces leaves 0.64 of the damage.
int BattleTool::GetSuperSkillDamage(const BattleHeroInfo& hero, float damageRatio,
                                    float wallBounceCorrection, int wallBouncedCount) {
    return Math::TruncateToInt(GetHeroFinalSuperSkill(hero) * damageRatio *
                               (1 + GetBattleAttribute(hero, SUPER_SKILL_DAMAGE_ADD_RATIO)) *
                               LeftAfter(wallBounceCorrection, wallBouncedCount));
}

// Damage runs through dodge, frenzy, defence and then the percentages. A hit of 100 against
// defence 20, with a general reduction of 0.25 and a bullet reduction of 0.5, ends as 80 * 0.75 *
// 0.5 = 30.
int BattleTool::GetMonsterDamage(const BattleHeroInfo& hero, float damage, EnemyDamageType kinds,
                                 bool& isDodge) {
    // Written before the first return, so the caller can tell a dodge from a hit on every path.
    isDodge = Random::Value() <= GetBattleAttribute(hero, DODGE);
    if (isDodge) return 0;

    // The frenzy bonus comes before the defence, so defence takes its full amount off the raised
    // damage.
    if (IsEnemyFrenzied()) damage *= 1 + GameConfig::inst()->enemyFrenziedDamageAddRatio;
    damage -= GetHeroFinalDef(hero);
    // Defence can push the damage to zero or below. Stopping here keeps the reductions away from
    // such values and still lets the hit hurt by the minimum.
    if (damage <= BattleDefine::MONSTER_DAMAGE_MIN) return BattleDefine::MONSTER_DAMAGE_MIN;

    // Reductions multiply one after another, each on what the last one left.
    const auto reduceBy = [&](AttributeType type) { damage *= 1 - GetBattleAttribute(hero, type); };
    reduceBy(DAMAGE_REDUCTION_RATIO);
    // The kinds are tested one by one rather than as alternatives, so a hit of two kinds is
    // reduced twice.
    if (HasKind(kinds, EnemyDamageType::COLLIDE)) reduceBy(COLLIDE_DAMAGE_REDUCTION_RATIO);
    if (HasKind(kinds, EnemyDamageType::BULLET)) reduceBy(BULLET_DAMAGE_REDUCTION_RATIO);
    if (HasKind(kinds, EnemyDamageType::TRAP)) reduceBy(TRAP_DAMAGE_REDUCTION_RATIO);
    // The percentages may bring the damage under the minimum again, hence the second floor.
    return std::max(BattleDefine::MONSTER_DAMAGE_MIN, Math::TruncateToInt(damage));
}

// Enemies turn frenzied at the very moment the used time reaches the limit, and in no other battle
// type.
bool BattleTool::IsEnemyFrenzied() {
    const BattleModel& battle = *BattleModel::inst();
    return battle.battleType == BattleType::EXPEDITION_BATTLE &&
           battle.usedExpeditionBattleTime >= ExpeditionModel::inst()->hasExpeditionBattleTime;
}

bool BattleTool::CheckTriggerHeadShot(const BattleObjectInfoBase& attacker, float) {
    const float chance = Shooter{attacker}.Attribute(NORMAL_ENEMY_HEADSHOT_RATIO);
    // The first test keeps an attacker without this attribute from landing a headshot on a roll of
    // exactly 0.
    return chance > 0 && Random::Value() <= chance;
}

// Takes the hit points off first and then pays out energy for the whole percents of the bar that
// were crossed.
void BattleTool::ReduceBossHp(float reduceHp) {
    BattleModel& battle = *BattleModel::inst();
    const float before = battle.bossHp;
    battle.bossHp -= reduceHp;
    // A boss that came outside a boss wave has no bar.
    if (reduceHp <= 0 || battle.bossHpMax <= 0) return;

    // bossHp itself may fall below zero. Clamping this copy keeps overkill from paying for
    // percents the bar never had.
    const float after = std::max(battle.bossHp, 0.f);
    // The main hero's attribute multiplies the energy, whoever dealt the hit; at 0 nothing is
    // sent.
    const float energy = GetBossDropEnergy(before / battle.bossHpMax, after / battle.bossHpMax) *
                         GetBattleAttribute(*battle.mainHeroInfo, ENERGY_ADD_RATIO);
    if (energy > 0) Message::Send(MsgType::ADD_ENERGY, energy);
}

// Both ratios are cut to whole percents before subtracting, so what counts is the marks passed:
// 50.9 to 50.1 percent yields nothing, 50.1 to 49.9 yields one percent.
float BattleTool::GetBossDropEnergy(float oldHpRatio, float nowHpRatio) {
    const int percents =
        Math::TruncateToInt(oldHpRatio * 100) - Math::TruncateToInt(nowHpRatio * 100);
    if (percents < 1) return 0;
    // The map index starts at 0. On index 1 a hit across three percents gives 20 + 0.5 * (2 * 3) =
    // 23.
    const int mapNumber = BattleModel::inst()->currMapIndex + 1;
    return BOSS_HIT_ENERGY +
           BOSS_ENERGY_PER_PERCENT_AND_MAP * static_cast<float>(mapNumber * percents);
}

// The talent acts as a gate: at level 0 the heal is 0, even if buffs or bonds raise the attribute.
float BattleTool::GetBattleLevelUpRestoreHp(const BattleHeroInfo& hero) {
    const TalentInfo& talent =
        TalentModel::inst()->lstTalentInfo[TalentDefine::BATTLE_LEVEL_UP_RESTORE_HP_TALENT];
    return talent.talentLv > 0 ? GetBattleAttribute(hero, BATTLE_LEVEL_UP_RESTORE_HP) : 0;
}

void BattleTool::OnPlayerBattleLevelUpgrade() {
    const BattleModel& battle = *BattleModel::inst();
    // The pick with which a battle opens is no level-up.
    if (battle.currBattleLv < 2) return;
    // The fraction is dropped, so a heal below 1 does nothing.
    const int heal = Math::TruncateToInt(GetBattleLevelUpRestoreHp(*battle.mainHeroInfo));
    if (heal > 0) BattleManager::inst()->mainHero()->ReplyBloodValue(heal);
}

}  // namespace tarnwick
