/*
 * Works out a hero's attributes from its defaults, level, stars, equipment, talents and pets, and
 * in an expedition from the number of heroes unlocked too. The helpers gather a source into a list
 * of typed bonuses; `AttributeShares` then filters the list by type and either sums or compounds
 * it. `GetBaseAttribute` joins the sources in one of these two ways, and the attack, super skill,
 * hit-point and defence totals multiply a fixed value by a ratio. Nothing is cached here: a query
 * reads the models as they stand, while the hero's record comes from the caller.
 */
#include "game/battle/hero/AttributeTool.h"

#include "game/battle/hero/AttributeShares.h"
#include "game/battle/hero/PassiveSkills.h"
#include "game/data/GameConfig.h"
#include "game/equipment/EquipModel.h"
#include "game/equipment/EquipTool.h"
#include "game/heroes/HeroDefine.h"
#include "game/heroes/HeroModel.h"
#include "game/items/TalentModel.h"
#include "game/modes/ExpeditionModel.h"
#include "game/pets/PetModel.h"

namespace tarnwick {
namespace {

using enum AttributeType;
using Bonuses = List<AttributeBonus>;

constexpr float DEFAULT_CRIT = 0.15f;
constexpr float DEFAULT_CRIT_DAMAGE_RATIO = 1.5f;
// A level-up in battle heals this much at the reference hit points, and a share of the rest.
constexpr float LEVEL_UP_HEAL = 200;
constexpr float LEVEL_UP_HEAL_REFERENCE_HP = 600;
constexpr float LEVEL_UP_HEAL_SHARE = 0.05f;

const HeroData& RowOf(const HeroInfo& hero) {
    return HeroModel::inst()->dicHeroData.At(hero.heroId);
}

// Every hero of the table, locked or not, with the given record in the place of its saved one.
List<const HeroInfo*> Roster(const HeroInfo& heroInfo) {
    // The swap lets a caller ask about a record that is not saved, such as one at a higher level,
    // with the shared bonuses counted to match. The pointers are borrowed from the model and the
    // caller, so the list must not outlive them.
    const HeroModel& model = *HeroModel::inst();
    List<const HeroInfo*> roster;
    for (const auto& [heroId, row] : model.dicHeroData) {
        roster.Add(heroId == heroInfo.heroId ? &heroInfo : model.dicHeroInfo.At(heroId).Get());
    }
    return roster;
}

// The hero's own level extras, then those that any hero gives to all.
Bonuses LevelBonuses(const HeroInfo& heroInfo) {
    Bonuses bonuses;
    const HeroData& own = RowOf(heroInfo);
    // Attributes 2 and 4 serve this hero alone; 1 and 3 are shared, and as the roster includes
    // this hero, its own count as well.
    if (heroInfo.heroLv >= HeroDefine::HERO_ATTRIBUTE2_UNLOCK_LEVEL)
        bonuses.Add({own.attributeType2, own.attributeValue2});
    if (heroInfo.heroLv >= HeroDefine::HERO_ATTRIBUTE4_UNLOCK_LEVEL)
        bonuses.Add({own.attributeType4, own.attributeValue4});
    for (const HeroInfo* hero : Roster(heroInfo)) {
        const HeroData& row = RowOf(*hero);
        if (hero->heroLv >= HeroDefine::HERO_ATTRIBUTE1_UNLOCK_LEVEL)
            bonuses.Add({row.attributeType1, row.attributeValue1});
        if (hero->heroLv >= HeroDefine::HERO_ATTRIBUTE3_UNLOCK_LEVEL)
            bonuses.Add({row.attributeType3, row.attributeValue3});
    }
    return bonuses;
}

// The hero's own stars, then those by which any hero gives to all.
Bonuses StarBonuses(const HeroInfo& heroInfo) {
    Bonuses bonuses;
    const auto addStars = [&](const HeroInfo& hero, bool forAll) {
        for (int star = 1; star <= hero.heroStar; ++star) {
            // The two passes split the stars: one listed as for all heroes is skipped in the first
            // and taken in the second, so none counts twice for this hero.
            if (GameConfig::inst()->dicAllHeroAttributeStar.Contains(star) != forAll) continue;
            const auto& row = HeroModel::inst()->GetHeroAwakeAttributeData(hero.heroId, star);
            bonuses.Add({row.starUpAttributeType, row.starUpAttributeValue});
        }
    };
    addStars(heroInfo, false);
    for (const HeroInfo* hero : Roster(heroInfo)) addStars(*hero, true);
    return bonuses;
}

Bonuses ExtrasOf(const EquipData& row) {
    return {{row.extraAttributeType1, row.extraAttributeValue1},
            {row.extraAttributeType2, row.extraAttributeValue2},
            {row.extraAttributeType3, row.extraAttributeValue3}};
}

Bonuses EquipBonuses() {
    // A talent of 0.1 makes this 1.1. It goes into the base attribute alone; the extras are taken
    // as the table has them.
    const float enhance = 1 + AttributeTool::GetTalentAttribute(EQUIP_BASE_ENHANCE);
    Bonuses bonuses;
    for (const Shared<EquipInfo>& piece : EquipModel::inst()->lstEquippedEquipInfo) {
        if (!piece) continue;
        const EquipData& row = piece->data();
        bonuses.Add(
            {row.baseAttributeType, EquipTool::GetEquipBaseAttr(row, piece->equipLv, enhance)});
        bonuses.AddRange(ExtrasOf(row));
    }
    return bonuses;
}

// A pet need not be in battle, or even unlocked, for these.
Bonuses PetBonuses() {
    const PetModel& model = *PetModel::inst();
    Bonuses bonuses;
    for (const auto& [petId, pet] : model.dicPetData) {
        // Each star reached counts, not just the last, if the configuration lists it: with stars 2
        // and 4 listed, a pet at star 5 gives both rows.
        for (int star = 1; star <= model.dicPetInfo.At(petId)->petStar; ++star) {
            if (!GameConfig::inst()->dicAddHeroAttributePetStar.Contains(star)) continue;
            const PetAwakeAttributeData& row = model.GetAwakeAttributeData(petId, star);
            bonuses.Add({row.starUpAttributeType, row.starUpAttributeValue});
        }
    }
    return bonuses;
}

Bonuses HeroCountBonuses() {
    const int heroCount = HeroModel::inst()->GetHeroUnlockNum();
    Bonuses bonuses;
    for (const auto& row : ExpeditionModel::inst()->lstHeroCountAttributeData) {
        // Thresholds add up: with rows for 3, 5 and 10 heroes, owning 6 gives the first two.
        if (row.heroCount <= heroCount) bonuses.Add({row.attributeType, row.attributeValue});
    }
    return bonuses;
}

int AwakeGain(const HeroAwakeAttributeData& row, int ranks, AttributeType type) {
    switch (type) {
        // Rank gains repeat per rank, the star gain comes once: 3 ranks of 10 and a star of 50
        // make 80.
        case ATK_FIXED_VALUE: return ranks * row.rankUpAddAtk + row.starUpAddAtk;
        case HP_FIXED_VALUE: return ranks * row.rankUpAddHp + row.starUpAddHp;
        case SUPER_SKILL_FIXED_VALUE:
            return ranks * row.rankUpAddSuperSkill + row.starUpAddSuperSkill;
        default: return 0;
    }
}

// The ratio has a default of 1, so a fixed 200 with ratio bonuses of 0.1 and 0.2 gives 200 * 1.3 =
// 260.
float Scaled(const HeroInfo& hero, AttributeType fixed, AttributeType ratio, bool isExpedition) {
    return AttributeTool::GetBaseAttribute(hero, fixed, isExpedition) *
           AttributeTool::GetBaseAttribute(hero, ratio, isExpedition);
}

}  // namespace

float AttributeTool::GetBaseAtk(const HeroInfo& heroInfo, bool isExpedition) {
    return Scaled(heroInfo, ATK_FIXED_VALUE, ATK_RATIO, isExpedition);
}

float AttributeTool::GetBaseSuperSkill(const HeroInfo& heroInfo, bool isExpedition) {
    return Scaled(heroInfo, SUPER_SKILL_FIXED_VALUE, SUPER_SKILL_RATIO, isExpedition);
}

float AttributeTool::GetBaseHp(const HeroInfo& heroInfo, bool isExpedition) {
    return Scaled(heroInfo, HP_FIXED_VALUE, HP_RATIO, isExpedition);
}

float AttributeTool::GetBaseDef(const HeroInfo& heroInfo, bool isExpedition) {
    return Scaled(heroInfo, DEF_FIXED_VALUE, DEF_RATIO, isExpedition);
}

float AttributeTool::GetBaseAttribute(const HeroInfo& heroInfo, AttributeType type,
                                      bool isExpedition) {
    if (!IsAdd2Attribute(type)) {
        return GetDefaultAtrribute(heroInfo, type) + GetHeroLvAttribute(heroInfo, type) +
               GetHeroLvExtraAttribute(heroInfo, type) + GetHeroAwakeAttribute(heroInfo, type) +
               GetHeroAwakeExtraAttribute(heroInfo, type) + GetEquipAttribute(type) +
               GetTalentAttribute(type) + GetPetAttribtute(type) +
               (isExpedition ? GetExpeditionHeroCountAttribute(type) : 0);
    }
    // The lists arrive already compounded, and compounding them again gives the same as taking all
    // bonuses together: 0.1 from equipment and 0.2 from pets make 1 - 0.9 * 0.8 = 0.28. Shares
    // from 0 to 1 thus keep the result in that range. Growth by level and awakening is left out,
    // as it is 0 for these types.
    AttributeShares shares;
    shares.Add(GetDefaultAtrribute(heroInfo, type));
    shares.Add(GetHeroLvExtraAttribute2(heroInfo, type));
    shares.Add(GetHeroAwakeExtraAttribute2(heroInfo, type));
    shares.Add(GetEquipAttribute2(type));
    // At most one talent answers for a type, so its plain value is already its share.
    shares.Add(GetTalentAttribute(type));
    shares.Add(GetPetAttribtute2(type));
    if (isExpedition) shares.Add(GetExpeditionHeroCountAttribute2(type));
    return shares.compound();
}

List<Shared<SelectSkillInfo>> AttributeTool::GetBasePassiveSkill(const HeroInfo& heroInfo,
                                                                 bool isExpedition) {
    const HeroData& row = RowOf(heroInfo);
    // The same bonus lists that feed the attributes are handed over here, each with its source.
    // From equipment only the extras go in, not the base attribute; pets and talents are not
    // consulted.
    PassiveSkills skills;
    skills.Add(row.passiveSkill1, SkillSource::HERO_PASSIVE_SKILL);
    skills.Add(row.passiveSkill2, SkillSource::HERO_PASSIVE_SKILL);
    skills.AddAmong(LevelBonuses(heroInfo), SkillSource::HERO_UPGRADE_UNLOCK_ATTRIBUTE);
    skills.AddAmong(StarBonuses(heroInfo), SkillSource::HERO_AWAKE_ATTRIBUTE);
    for (const Shared<EquipInfo>& piece : EquipModel::inst()->lstEquippedEquipInfo) {
        if (piece) skills.AddAmong(ExtrasOf(piece->data()), SkillSource::EQUIP);
    }
    if (isExpedition)
        skills.AddAmong(HeroCountBonuses(), SkillSource::EXPEDITION_HERO_COUNT_ATTRIBUTE);
    return skills.list;
}

// The 1 is added here because the defaults hold no entry for this type.
float AttributeTool::GetTimeRewardRatio() { return 1 + GetTalentAttribute(TIME_REWARD_ADD_RATIO); }

bool AttributeTool::IsAdd2Attribute(AttributeType type) {
    return type == DODGE || type == DAMAGE_REDUCTION_RATIO ||
           type == COLLIDE_DAMAGE_REDUCTION_RATIO || type == BULLET_DAMAGE_REDUCTION_RATIO ||
           type == TRAP_DAMAGE_REDUCTION_RATIO;
}

float AttributeTool::GetDefaultAtrribute(const HeroInfo& heroInfo, AttributeType type) {
    switch (type) {
        case ATK_RATIO:
        case SUPER_SKILL_RATIO:
        case HP_RATIO:
        case DEF_RATIO:
        case HP_RESTORE_RATIO:
        case ENERGY_ADD_RATIO:
        case DAMAGE_ADD_FOR_MONSTER_ON_GROUND_RATIO:
        case DAMAGE_ADD_FOR_MONSTER_IN_AIR_RATIO:
        case DAMAGE_ADD_FOR_SHORT_RANGE_MONSTER_RATIO:
        case DAMAGE_ADD_FOR_LONG_RANGE_MONSTER_RATIO: return 1;
        case BATTLE_LEVEL_UP_RESTORE_HP:
            // At 1000 hit points this is 200 + 400 * 0.05 = 220; at 400 it falls to 190. Asking
            // for the hit points here cannot loop, as they are built from `HP_FIXED_VALUE` and
            // `HP_RATIO`, whose defaults do not come back to this case. Expedition bonuses are
            // left out of them.
            return LEVEL_UP_HEAL +
                   (GetBaseHp(heroInfo, false) - LEVEL_UP_HEAL_REFERENCE_HP) * LEVEL_UP_HEAL_SHARE;
        case CRIT: return DEFAULT_CRIT;
        case CRIT_DAMAGE_RATIO: return DEFAULT_CRIT_DAMAGE_RATIO;
        default: return 0;
    }
}

float AttributeTool::GetHeroLvAttribute(const HeroInfo& heroInfo, AttributeType type) {
    const HeroData& row = RowOf(heroInfo);
    const auto grown = [&](int initial, int perLevel) {
        // Level 1 is the initial value: 100 with 5 a level is 145 at level 10.
        return static_cast<float>(initial + perLevel * (heroInfo.heroLv - 1));
    };
    switch (type) {
        case ATK_FIXED_VALUE: return grown(row.atkInit, row.atkUpgradeAdd);
        case SUPER_SKILL_FIXED_VALUE: return grown(row.superSkillInit, row.superSkillUpgradeAdd);
        case HP_FIXED_VALUE: return grown(row.hpInit, row.hpUpgradeAdd);
        case DEF_FIXED_VALUE: return grown(row.defInit, row.defUpgradeAdd);
        default: return 0;
    }
}

float AttributeTool::GetHeroAwakeAttribute(const HeroInfo& heroInfo, AttributeType type) {
    const HeroModel& model = *HeroModel::inst();
    int gain = 0;
    for (int star = 0; star <= heroInfo.heroStar; ++star) {
        // Stars already passed count with their full ranks, the present one with the ranks gained
        // so far: at star 2, rank 3, stars 0 and 1 are full and star 2 adds 3 ranks.
        const int ranks = star == heroInfo.heroStar ? heroInfo.heroRank
                                                    : model.GetHeroAwakeCostData(star).rankCount;
        gain += AwakeGain(model.GetHeroAwakeAttributeData(heroInfo.heroId, star), ranks, type);
    }
    return static_cast<float>(gain);
}

float AttributeTool::GetTalentAttribute(AttributeType type) {
    const TalentModel& model = *TalentModel::inst();
    // The two lists run in parallel: the same index must mean the same talent in both. The first
    // learnt talent of the type wins and later ones are ignored, so two of a type would not add
    // up.
    for (int index = 0; index < model.lstTalentData.Count(); ++index) {
        const TalentData& talent = model.lstTalentData[index];
        const int level = model.lstTalentInfo[index].talentLv;
        if (talent.attributeType == type && level >= 1) return talent.GetBonus(level);
    }
    return 0;
}

float AttributeTool::GetHeroLvExtraAttribute(const HeroInfo& heroInfo, AttributeType type) {
    // An empty or unmatched list gives 0, here and in the compounding twin.
    return AttributeShares(LevelBonuses(heroInfo), type).sum();
}

float AttributeTool::GetHeroLvExtraAttribute2(const HeroInfo& heroInfo, AttributeType type) {
    return AttributeShares(LevelBonuses(heroInfo), type).compound();
}

float AttributeTool::GetHeroAwakeExtraAttribute(const HeroInfo& heroInfo, AttributeType type) {
    return AttributeShares(StarBonuses(heroInfo), type).sum();
}

float AttributeTool::GetHeroAwakeExtraAttribute2(const HeroInfo& heroInfo, AttributeType type) {
    return AttributeShares(StarBonuses(heroInfo), type).compound();
}

float AttributeTool::GetEquipAttribute(AttributeType type) {
    return AttributeShares(EquipBonuses(), type).sum();
}

float AttributeTool::GetEquipAttribute2(AttributeType type) {
    return AttributeShares(EquipBonuses(), type).compound();
}

float AttributeTool::GetPetAttribtute(AttributeType type) {
    return AttributeShares(PetBonuses(), type).sum();
}

float AttributeTool::GetPetAttribtute2(AttributeType type) {
    return AttributeShares(PetBonuses(), type).compound();
}

float AttributeTool::GetExpeditionHeroCountAttribute(AttributeType type) {
    return AttributeShares(HeroCountBonuses(), type).sum();
}

float AttributeTool::GetExpeditionHeroCountAttribute2(AttributeType type) {
    return AttributeShares(HeroCountBonuses(), type).compound();
}

}  // namespace tarnwick
