// A unit's attributes in battle: what it came with, its buffs, and the bonds between the heroes.
#include "game/battle/hero/AttributeShares.h"
#include "game/battle/hero/AttributeTool.h"
#include "game/battle/hero/BuffContainer.h"
#include "game/battle/hero/HeroBehaviour.h"
#include "game/battle/hero/PetBehaviour.h"
#include "game/battle/runtime/BattleDefine.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/BattleTool.h"
#include "game/core/GameManager.h"
#include "game/heroes/HeroModel.h"
#include "game/modes/Expedition2Model.h"
#include "game/pets/PetModel.h"

namespace tarnwick {
namespace {

using enum AttributeType;

// Buffs that follow the hit points count only for a unit that has them.
AttributeShares SharesOf(const BuffList& buffs, AttributeType type, std::optional<float> hpRatio) {
    // Collects the shares of the buffs that raise this one attribute; the callers decide whether
    // to sum or to compound them.
    AttributeShares shares;
    for (const Shared<BuffInfo>& buff : buffs) {
        const BuffData& row = *buff->buffData;
        // The table keeps the attribute in a float column, so the enum is turned into a float and
        // compared exactly.
        if (row.buffValue1 != static_cast<float>(type)) continue;
        if (row.buffType == BuffType::ADD_FIXED_ATTRIBUTE) {
            shares.Add(row.buffValue2, buff->buffCount);
        } else if (row.buffType == BuffType::ADD_FOLLOW_HP_ATTRIBUTE && hpRatio) {
            // A straight line between two values: at full hit points the buff gives buffValue2, at
            // none buffValue3. With 0.1, 0.5 and a ratio of 0.25 it gives 0.1 + 0.75 * 0.4 = 0.4.
            shares.Add(row.buffValue2 + (1 - *hpRatio) * (row.buffValue3 - row.buffValue2),
                       buff->buffCount);
        }
    }
    return shares;
}

// Without a manager, or without a body for this hero, the shares are empty and the attribute rests
// on its base and its bonds.
AttributeShares BuffShares(const BattleHeroInfo& hero, AttributeType type) {
    const Ref<BattleManager> manager = BattleManager::inst();
    const Ref<HeroBehaviour> body = manager ? manager->GetHeroBehaviour(hero) : nullptr;
    return body ? SharesOf(body->GetAllBuffs(), type, hero.currHpRatio) : AttributeShares();
}

// A pet passes no hit point ratio, so SharesOf skips the buffs that follow the hit points.
AttributeShares BuffShares(const BattlePetInfo& pet, AttributeType type) {
    const Ref<BattleManager> manager = BattleManager::inst();
    const Ref<PetBehaviour> body = manager ? manager->GetPetBehaviour(pet) : nullptr;
    return body ? SharesOf(body->buffContainer.GetAllBuffs(), type, std::nullopt)
                : AttributeShares();
}

// Reads the bonds that InitActiveHeroFetters left on the hero; until that has filled the list,
// bonds add nothing.
AttributeShares BondShares(const BattleHeroInfo& hero, AttributeType type) {
    AttributeShares shares;
    for (const int fetterId : hero.lstActiveHeroFetterId) {
        const HeroFetterData& bond = HeroModel::inst()->dicHeroFetterData.At(fetterId);
        if (bond.fetterAttributeType == type) shares.Add(bond.fetterAttributeValue);
    }
    return shares;
}

// Plain attributes add up. The others combine as shares of what is left, so that parts below 1
// never reach 1 together: base 0.2 and buffs 0.5 make 1 - 0.8 * 0.5 = 0.6, not 0.7.
float Combine(const BattleObjectInfoBase& unit, AttributeType type, AttributeShares buffs,
              AttributeShares bonds) {
    const float base = unit.dicBaseAttribute.Get(type);
    if (!AttributeTool::IsAdd2Attribute(type)) return base + buffs.sum() + bonds.sum();
    return 1 - (1 - base) * (1 - buffs.compound()) * (1 - bonds.compound());
}

// The heroes among whom bonds count. A hero alone is no team.
List<std::string> HeroTeam(const BattleModel& battle) {
    // In this mode the whole saved order counts as the team, and the test for assistants below
    // does not apply.
    if (battle.battleType == BattleType::EXPEDITION2_BATTLE)
        return Expedition2Model::inst()->battleProgressInfo->lstHeroOrder;
    List<std::string> team;
    if (battle.lstAssistantHeroInfo.empty()) return team;
    for (const auto& hero : battle.AllHeroes()) team.Add(hero->heroId);
    return team;
}

float Scaled(const BattleHeroInfo& hero, AttributeType fixed, AttributeType ratio) {
    return BattleTool::GetBattleAttribute(hero, fixed) *
           BattleTool::GetBattleAttribute(hero, ratio);
}

// Stays at 1 unless both the battle switch and the cheat flag are on. It enters attack and super
// skill, not defence or hit points.
float DeveloperMultiplier() {
    const BattleModel& battle = *BattleModel::inst();
    return battle.gmMultiAttackOpen && GameManager::inst()->cheat ? battle.gmMultiAttack : 1;
}

}  // namespace

// The cap is looked up with the value itself as fallback, so a type without a cap passes
// unchanged. There is no lower limit here.
float BattleTool::GetBattleAttribute(const BattleHeroInfo& hero, AttributeType type) {
    const float value = Combine(hero, type, BuffShares(hero, type), BondShares(hero, type));
    return std::min(value, BattleDefine::DIC_ATTRIBUTE_VALUE_MAX.Get(type, value));
}

// Pets have no bonds, and the caps for heroes are not applied to them.
float BattleTool::GetPetBattleAttribute(const BattlePetInfo& pet, AttributeType type) {
    return Combine(pet, type, BuffShares(pet, type), {});
}

// The buffs' part alone, without base, bonds or cap. This one adds the shares; the variant ending
// in 2 compounds them, for the types that Combine compounds.
float BattleTool::GetHeroBuffAttribute(const BattleHeroInfo& hero, AttributeType type) {
    return BuffShares(hero, type).sum();
}

float BattleTool::GetHeroBuffAttribute2(const BattleHeroInfo& hero, AttributeType type) {
    return BuffShares(hero, type).compound();
}

float BattleTool::GetHeroFetterAttribute(const BattleHeroInfo& hero, AttributeType type) {
    return BondShares(hero, type).sum();
}

float BattleTool::GetHeroFetterAttribute2(const BattleHeroInfo& hero, AttributeType type) {
    return BondShares(hero, type).compound();
}

float BattleTool::GetPetBuffAttribute(const BattlePetInfo& pet, AttributeType type) {
    return BuffShares(pet, type).sum();
}

float BattleTool::GetPetBuffAttribute2(const BattlePetInfo& pet, AttributeType type) {
    return BuffShares(pet, type).compound();
}

// Works out the active bonds once and stores them on the heroes, where BondShares reads them. Call
// it again when the team changes, since nothing here keeps the lists up to date.
void BattleTool::InitActiveHeroFetters() {
    const BattleModel& battle = *BattleModel::inst();
    const List<std::string> team = HeroTeam(battle);
    // No team means the heroes' lists are left as they were, not cleared.
    if (team.empty()) return;
    const auto isInTeam = [&](const std::string& heroId) { return team.Contains(heroId); };
    List<int> active;
    for (const HeroFetterData& bond : HeroModel::inst()->lstHeroFetterData) {
        // A bond is active when all of its heroes are in the team; one missing hero is enough to
        // leave it out.
        if (std::ranges::all_of(bond.lstHeroId, isInTeam)) active.Add(bond.fetterId);
    }
    // Each hero gets the full list, including bonds that do not name it, so a bond strengthens the
    // whole team.
    for (const auto& hero : battle.AllHeroes()) hero->lstActiveHeroFetterId = active;
}

float BattleTool::GetHeroFinalAtk(const BattleHeroInfo& hero) {
    return Scaled(hero, ATK_FIXED_VALUE, ATK_RATIO) * DeveloperMultiplier();
}

float BattleTool::GetHeroFinalSuperSkill(const BattleHeroInfo& hero) {
    return Scaled(hero, SUPER_SKILL_FIXED_VALUE, SUPER_SKILL_RATIO) * DeveloperMultiplier();
}

float BattleTool::GetHeroFinalDef(const BattleHeroInfo& hero) {
    return Scaled(hero, DEF_FIXED_VALUE, DEF_RATIO);
}

// Each sold share is taken from what the earlier ones left: 1000 with two shares of 0.2 becomes
// 800, then 640.
float BattleTool::GetHeroFinalHp(const BattleHeroInfo& hero) {
    float hp = Scaled(hero, HP_FIXED_VALUE, HP_RATIO);
    for (const float sold : hero.lstReduceHpRatio) hp *= 1 - sold;
    return hp;
}

// The bonus is added to the rate, not taken off the interval. A weapon interval of 0.5 is a rate
// of 2; a bonus of 0.5 makes it 2.5, an interval of 0.4. The weapon interval must not be 0.
float BattleTool::GetHeroAtkInterval(const BattleHeroInfo& hero) {
    const float weaponRate = 1 / BattleModel::inst()->weaponAtkInterval;
    return 1 / (weaponRate + GetBattleAttribute(hero, ATTACK_RATE_RATIO));
}

float BattleTool::GetPetFinalAtk(const BattlePetInfo& pet) {
    const float perLevel = PetModel::inst()->dicPetData.At(pet.petId).battleUpgradeAttackRatio;
    const float growth = perLevel * static_cast<float>(BattleModel::inst()->currBattleLv - 1);
    return GetPetBattleAttribute(pet, ATK_FIXED_VALUE) *
           (GetPetBattleAttribute(pet, ATK_RATIO) + growth);
}

}  // namespace tarnwick
