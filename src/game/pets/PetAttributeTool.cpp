/*
 * Computes a pet's attributes by gathering bonuses from its level and stars, and from those other
 * pets give to all, then combining them with a default. Team puts the given record in the place of
 * the saved one, which is what makes previews work. Two lists, LevelBonuses and StarBonuses, feed
 * both the summing and the compounding getters; IsAdd2Attribute decides which pair
 * GetBaseAttribute uses. The lists are rebuilt on each call, so a changed record shows at once.
 */
#include "game/pets/PetAttributeTool.h"

#include "game/battle/hero/AttributeTool.h"
#include "game/battle/hero/PassiveSkills.h"
#include "game/data/GameConfig.h"
#include "game/data/GameText.h"
#include "game/pets/PetModel.h"

namespace tarnwick {

namespace {

using enum AttributeType;

constexpr float DEFAULT_CRIT = 0.15f;
constexpr float DEFAULT_CRIT_DAMAGE_RATIO = 1.5f;

// Every pet of the table, with the given record in the place of its saved one.
List<const PetInfo*> Team(const PetInfo& petInfo) {
    // The pointers are borrowed: the list must not outlive petInfo or the model's records. Each
    // pet of the table, other than the given one, is looked up in dicPetInfo and so needs a record
    // there.
    const PetModel& model = *PetModel::inst();
    List<const PetInfo*> team;
    for (const auto& [petId, row] : model.dicPetData) {
        team.Add(petId == petInfo.petId ? &petInfo : model.dicPetInfo.At(petId).Get());
    }
    return team;
}

// The pet's own level extras, then those that any pet gives to all.
List<AttributeBonus> LevelBonuses(const PetInfo& petInfo) {
    List<AttributeBonus> bonuses;
    // The unlock level itself counts: with a threshold of 20, a pet at level 20 gives the bonus
    // and one at 19 does not.
    const auto addFrom = [&](const PetInfo& pet, int level, AttributeType type, float value) {
        if (pet.petLv >= level) bonuses.Add({type, value});
    };
    const PetData& own = PetModel::inst()->dicPetData.At(petInfo.petId);
    addFrom(petInfo, PetDefine::PET_LV_EXTRA_ATTRIBUTE2_UNLOCK_LEVEL, own.lvExtraAttributeType2,
            own.lvExtraAttributeValue2);
    addFrom(petInfo, PetDefine::PET_LV_EXTRA_ATTRIBUTE4_UNLOCK_LEVEL, own.lvExtraAttributeType4,
            own.lvExtraAttributeValue4);
    // Team includes the given pet, so its extras 1 and 3 are counted here, once, and must not be
    // added above as well.
    for (const PetInfo* pet : Team(petInfo)) {
        const PetData& row = PetModel::inst()->dicPetData.At(pet->petId);
        addFrom(*pet, PetDefine::PET_LV_EXTRA_ATTRIBUTE1_UNLOCK_LEVEL, row.lvExtraAttributeType1,
                row.lvExtraAttributeValue1);
        addFrom(*pet, PetDefine::PET_LV_EXTRA_ATTRIBUTE3_UNLOCK_LEVEL, row.lvExtraAttributeType3,
                row.lvExtraAttributeValue3);
    }
    return bonuses;
}

// Walks the stars from 1 up to the pet's present one and keeps those that `counts` accepts. A pet
// with star 0 gives an empty list.
template <class F>
List<AttributeBonus> BonusesOfStars(const PetInfo& pet, F counts) {
    List<AttributeBonus> bonuses;
    for (int star = 1; star <= pet.petStar; ++star) {
        const auto& row = PetModel::inst()->GetAwakeAttributeData(pet.petId, star);
        if (counts(star)) bonuses.Add({row.starUpAttributeType, row.starUpAttributeValue});
    }
    return bonuses;
}

// The pet's own stars, then those by which any pet gives to all.
List<AttributeBonus> StarBonuses(const PetInfo& petInfo) {
    const auto isForAll = [](int star) {
        return GameConfig::inst()->dicAllPetAttributePetStar.Contains(star);
    };
    // The two filters are opposites, so no star counts twice. If only star 3 is for all, a pet
    // with star 4 keeps stars 1, 2 and 4 to itself and gives star 3 to the whole team, itself
    // included.
    List<AttributeBonus> bonuses = BonusesOfStars(petInfo, std::not_fn(isForAll));
    for (const PetInfo* pet : Team(petInfo)) bonuses.AddRange(BonusesOfStars(*pet, isForAll));
    return bonuses;
}

// Neither flag gives no heading at all; both give the joint one for heroes and pets.
std::string ScopeOf(bool allPets, bool addHeroes) {
    if (!allPets && !addHeroes) return "";
    const std::string scope = !addHeroes ? GameText::ALL_PET()
                              : allPets  ? GameText::ALL_HERO_AND_PET()
                                         : GameText::ALL_HERO();
    return "[color=#ffcc00]" + scope + "[/color]";
}

}  // namespace

// The ratio is a factor, not an addition: a fixed value of 140 with a ratio of 1.2 gives 168.
float PetAttributeTool::GetBaseAtk(const PetInfo& petInfo) {
    return GetBaseAttribute(petInfo, ATK_FIXED_VALUE) * GetBaseAttribute(petInfo, ATK_RATIO);
}

float PetAttributeTool::GetBaseAttribute(const PetInfo& petInfo, AttributeType type) {
    if (IsAdd2Attribute(type)) {
        // Each source takes its share of what the others leave, so the result stays below 1 while
        // every share does. With a default of 0, 0.2 from levels and 0.1 from stars, it is 1 - 1 *
        // 0.8 * 0.9 = 0.28, not 0.3.
        return 1 - (1 - GetDefaultAtrribute(type)) * (1 - GetPetLvExtraAttribute2(petInfo, type)) *
                       (1 - GetPetAwakeExtraAttribute2(petInfo, type));
    }
    return GetDefaultAtrribute(type) + GetPetLvAttribute(petInfo, type) +
           GetPetLvExtraAttribute(petInfo, type) + GetPetAwakeExtraAttribute(petInfo, type);
}

List<Shared<SelectSkillInfo>> PetAttributeTool::GetBasePassiveSkill(const PetInfo& petInfo) {
    PassiveSkills skills;
    const PetData& row = PetModel::inst()->dicPetData.At(petInfo.petId);
    for (const int skillId :
         {row.passiveSkill1, row.passiveSkill2, row.passiveSkill3, row.passiveSkill4}) {
        skills.Add(skillId, SkillSource::PET_PASSIVE_SKILL);
    }
    // LevelBonuses also holds what other pets give to all, whereas the stars below are taken from
    // this pet alone.
    skills.AddAmong(LevelBonuses(petInfo), SkillSource::PET_UPGRADE_UNLOCK_ATTRIBUTE);
    // A star's skill stays with its pet, whichever star it is.
    skills.AddAmong(BonusesOfStars(petInfo, [](int) { return true; }),
                    SkillSource::PET_AWAKE_ATTRIBUTE);
    return skills.list;
}

std::string PetAttributeTool::GetAttributeDesc(AttributeType type, float value, bool allPets,
                                               bool addHeroes) {
    const std::string line = AttributeTool::GetAttributeDesc(type, value, false);
    // An empty line normally means there is nothing to show. A passive skill is the exception: its
    // heading is returned even when the line is empty.
    if (line.empty() && type != PASSIVE_SKILL) return "";
    return ScopeOf(allPets, addHeroes) + line;
}

bool PetAttributeTool::IsAdd2Attribute(AttributeType type) {
    return AttributeTool::IsAdd2Attribute(type);
}

float PetAttributeTool::GetDefaultAtrribute(AttributeType type) {
    switch (type) {
        case CRIT: return DEFAULT_CRIT;
        case CRIT_DAMAGE_RATIO: return DEFAULT_CRIT_DAMAGE_RATIO;
        // Ratios start at 1 so that a pet without bonuses keeps its full value; from 0, GetBaseAtk
        // would give no attack.
        case ATK_RATIO:
        case DAMAGE_ADD_FOR_MONSTER_ON_GROUND_RATIO:
        case DAMAGE_ADD_FOR_MONSTER_IN_AIR_RATIO:
        case DAMAGE_ADD_FOR_SHORT_RANGE_MONSTER_RATIO:
        case DAMAGE_ADD_FOR_LONG_RANGE_MONSTER_RATIO: return 1;
        default: return 0;
    }
}

// Only the fixed attack grows with each level. The table's attack is that of level 1, hence the -
// 1: attack 100 with 10 per level gives 100 + 10 * 4 = 140 at level 5.
float PetAttributeTool::GetPetLvAttribute(const PetInfo& petInfo, AttributeType type) {
    if (type != ATK_FIXED_VALUE) return 0;
    const PetData& row = PetModel::inst()->dicPetData.At(petInfo.petId);
    return row.attack + row.upgradeAttack * static_cast<float>(petInfo.petLv - 1);
}

float PetAttributeTool::GetPetLvExtraAttribute(const PetInfo& petInfo, AttributeType type) {
    return AttributeShares(LevelBonuses(petInfo), type).sum();
}

float PetAttributeTool::GetPetLvExtraAttribute2(const PetInfo& petInfo, AttributeType type) {
    return AttributeShares(LevelBonuses(petInfo), type).compound();
}

float PetAttributeTool::GetPetAwakeExtraAttribute(const PetInfo& petInfo, AttributeType type) {
    return AttributeShares(StarBonuses(petInfo), type).sum();
}

float PetAttributeTool::GetPetAwakeExtraAttribute2(const PetInfo& petInfo, AttributeType type) {
    return AttributeShares(StarBonuses(petInfo), type).compound();
}

}  // namespace tarnwick
