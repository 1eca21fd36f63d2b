/*
 * Checks how a hero's attributes are put together from level slots, stars and ranks, gains shared
 * by other heroes and pets, equipment, talents and expedition rows, and how an attribute is put
 * into words. The fixture blanks the rows of two heroes and empties the equipment slots, so that a
 * test fills in just the sources it is about. The hero under test is a local copy whose level and
 * star are set directly, while the other hero is changed inside HeroModel, where AttributeTool
 * looks for shared gains.
 */
#include "game/battle/hero/AttributeTool.h"

#include "game/battle/hero/SkillModel.h"
#include "game/data/GameText.h"
#include "game/equipment/EquipModel.h"
#include "game/heroes/HeroModel.h"
#include "game/items/TalentModel.h"
#include "game/modes/ExpeditionModel.h"
#include "game/pets/PetModel.h"
#include "support/game/ModelTest.h"

namespace tarnwick {
namespace {

using enum AttributeType;

// Two heroes that give nothing until a test says so, and no equipment.
class AttributeToolTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        for (const char* heroId : {OWN, OTHER}) {
            Row(heroId) = {};
            // Six blank rows keep the star indices 0 to 5 valid, so a test can fill one of them
            // and leave the rest giving nothing.
            Stars(heroId).assign(6, {});
        }
        for (Shared<EquipInfo>& slot : EquipModel::inst()->lstEquippedEquipInfo) slot = nullptr;
        ExpeditionModel::inst()->lstHeroCountAttributeData.clear();
    }

    static HeroData& Row(const char* heroId) { return HeroModel::inst()->dicHeroData.At(heroId); }
    static List<HeroAwakeAttributeData>& Stars(const char* heroId) {
        return HeroModel::inst()->dicHeroAwakeAttributeData.At(heroId);
    }
    static HeroInfo& Other() { return *HeroModel::inst()->GetHeroInfo(OTHER); }
    // Puts piece 1001 at this level into the first slot and returns its blanked table row. The row
    // is a reference into the model, so fields set on it afterwards count; a second call would
    // blank the same row again.
    static EquipData& Wear(int level) {
        const auto piece = EquipInfo::CreateDefaultEquipInfo("1001", "1001");
        piece->equipLv = level;
        EquipModel::inst()->lstEquippedEquipInfo[0] = piece;
        return EquipModel::inst()->dicEquipData.At("1001") = {};
    }
    float Base(AttributeType type, bool isExpedition = false) const {
        return AttributeTool::GetBaseAttribute(_hero, type, isExpedition);
    }

    static constexpr const char* OWN = "1003";
    static constexpr const char* OTHER = "1001";
    // A copy, as a window that previews a gain has.
    HeroInfo _hero{OWN};
};

TEST_F(AttributeToolTest, LevelsOpenOwnAndSharedSlots) {
    for (const auto& [heroId, unit] : {std::pair(OWN, 1.f), std::pair(OTHER, 100.f)}) {
        HeroData& row = Row(heroId);
        row.attributeType1 = row.attributeType2 = DEF_FIXED_VALUE;
        row.attributeType3 = row.attributeType4 = DEF_FIXED_VALUE;
        row.attributeValue1 = unit;
        row.attributeValue2 = 2 * unit;
        row.attributeValue3 = 4 * unit;
        row.attributeValue4 = 8 * unit;
    }
    // The units 1, 2, 4, 8 and their hundredfold show in the sum which slots are open. At {40, 20}
    // the hero's first two slots give 1 + 2 and the other hero's first gives 100, so 103. At {80,
    // 80} the own slots give 15 and the other's first and third give 100 + 400; the second and
    // fourth are not shared. Each hero's slots open by that hero's own level.
    const int cases[][3] = {{19, 19, 0},   {39, 1, 1},    {40, 20, 103},
                            {79, 59, 107}, {80, 80, 515}, {1, 60, 500}};
    for (const auto& [ownLevel, otherLevel, expected] : cases) {
        _hero.heroLv = ownLevel;
        Other().heroLv = otherLevel;
        EXPECT_EQ(Base(DEF_FIXED_VALUE), expected) << ownLevel << " " << otherLevel;
    }
}

TEST_F(AttributeToolTest, HitPointsGrowByLevelRankAndStar) {
    Row(OWN).hpInit = 500;
    Row(OWN).hpUpgradeAdd = 50;
    HeroModel::inst()->lstHeroAwakeCostData[0].rankCount = 4;
    Stars(OWN)[0] = {.rankUpAddHp = 10, .starUpAddHp = 20};
    Stars(OWN)[1] = {.rankUpAddHp = 20,
                     .starUpAddHp = 100,
                     .starUpAttributeType = HP_RATIO,
                     .starUpAttributeValue = 0.25f};
    // Level 3, star 1, rank 2. Two level-ups make 500 + 2 * 50 = 600; star 0, complete, gives four
    // ranks of 10 and another 20, so 60; star 1 gives 100 and two ranks of 20, so 140.
    // HP_FIXED_VALUE stops at that 800, and GetBaseHp then applies the ratio of 0.25 to reach
    // 1000.
    _hero = {OWN, 3, 1, 2};
    EXPECT_EQ(Base(HP_FIXED_VALUE), 600 + 60 + 140);
    EXPECT_EQ(AttributeTool::GetBaseHp(_hero, false), 1000);
    EXPECT_FLOAT_EQ(Base(BATTLE_LEVEL_UP_RESTORE_HP), 220);
}

TEST_F(AttributeToolTest, EverySourceAddsOrCompounds) {
    for (const auto& [type, alone, onExpedition] :
         {std::tuple(CRIT, 0.55f, 0.65f), std::tuple(DODGE, 0.3439f, 0.40951f)}) {
        // Of the other hero's stars only the third is for all; of a pet's, the second and fifth.
        Other().heroStar = 3;
        Stars(OTHER).assign(6, {.starUpAttributeType = type, .starUpAttributeValue = 0.1f});
        auto& [petId, petStars] = *PetModel::inst()->dicPetAwakeAttributeData.begin();
        petStars.assign(6, {.starUpAttributeType = type, .starUpAttributeValue = 0.1f});
        PetModel::inst()->dicPetInfo.At(petId)->petStar = 4;
        EquipData& worn = Wear(1);
        worn.baseAttributeType = worn.extraAttributeType3 = type;
        worn.baseAttributeValue = worn.extraAttributeValue3 = 0.1f;
        // Only the row that begins with 1 is to apply here; the 0.5 of the other is large enough
        // to show if it were added too.
        ExpeditionModel::inst()->lstHeroCountAttributeData = {{1, type, 0.1f}, {2, type, 0.5f}};

        // Four gains of 0.1 count. Crit adds them to the 0.15 it has besides, which makes 0.55,
        // while dodge compounds them: 1 - 0.9^4 = 0.3439. The expedition brings a fifth, so 0.65
        // and 1 - 0.9^5 = 0.40951.
        EXPECT_NEAR(Base(type), alone, 1e-5);
        EXPECT_NEAR(Base(type, true), onExpedition, 1e-5);
    }
}

TEST_F(AttributeToolTest, OnlyTheFirstLearnedTalentCountsAndEnhancesOnlyGrowth) {
    TalentModel::inst()->lstTalentData = {
        {EQUIP_BASE_ENHANCE, 9, 9}, {EQUIP_BASE_ENHANCE, 0.3f, 0.1f}, {EQUIP_BASE_ENHANCE, 9, 9}};
    // Level 0 means not learned, so the first talent is passed over and the second, at level 3,
    // gives 0.3 + 2 * 0.1 = 0.5. The third is learned but comes too late; its nines would give a
    // wrong pick away.
    TalentModel::inst()->lstTalentInfo = {{0}, {3}, {1}};
    EquipData& worn = Wear(5);
    worn.baseAttributeType = ATK_FIXED_VALUE;
    worn.baseAttributeValue = 100;
    worn.baseAttributeValueUpgradeAdd = 10;
    // Four level-ups of 10 make 40, which the talent raises by half to 60. The base of 100 is not
    // enhanced.
    EXPECT_FLOAT_EQ(AttributeTool::GetBaseAtk(_hero, false), 160);
}

TEST_F(AttributeToolTest, ListsPassiveSkillsBySourceWithoutTheUnknown) {
    for (const int skillId : {1, 2, 3, 4, 5}) SkillModel::inst()->dicSkillData.Set(skillId, {});
    Row(OWN).passiveSkill1 = 1;
    Row(OTHER).attributeType1 = PASSIVE_SKILL;
    Row(OTHER).attributeValue1 = 2;
    Other().heroLv = 20;
    Stars(OWN)[1] = {.starUpAttributeType = PASSIVE_SKILL, .starUpAttributeValue = 3};
    _hero.heroStar = 1;
    EquipData& worn = Wear(1);
    worn.extraAttributeType1 = worn.extraAttributeType2 = PASSIVE_SKILL;
    // Skill 77 is given no row, so it must drop out without taking skill 4, in the next slot, with
    // it.
    worn.extraAttributeValue1 = 77;
    worn.extraAttributeValue2 = 4;
    ExpeditionModel::inst()->lstHeroCountAttributeData = {{1, PASSIVE_SKILL, 5}};

    const auto skills = AttributeTool::GetBasePassiveSkill(_hero, true);
    ASSERT_EQ(skills.Count(), 5);
    // Each source grants the skill whose id is also that source's SkillSource number, so one loop
    // checks both the order and the source.
    for (int index = 0; index < skills.Count(); ++index) {
        EXPECT_EQ(skills[index]->skillId, index + 1);
        EXPECT_EQ(skills[index]->skillSource, static_cast<SkillSource>(index + 1));
    }
    EXPECT_EQ(AttributeTool::GetBasePassiveSkill(_hero, false).Count(), 4);
}

TEST_F(AttributeToolTest, DescribesAttributes) {
    SkillModel::inst()->dicSkillData.Set(7, {._skillDesc = "闪避率"});
    const std::string attack = GameText::ATTRIBUTE_ATK();
    const std::string forAll = "[color=#ffcc00]" + GameText::ALL_HERO() + "[/color]";
    // A fixed value just below 30 still reads 30, and 7.5% loses its half, yet 0.53, which a float
    // holds as slightly less, must not fall to 52%. Types without a text give an empty string,
    // with no prefix for all heroes either, and an unknown type shows its number as its name.
    const std::tuple<AttributeType, float, bool, std::string> cases[] = {
        {ATK_FIXED_VALUE, 29.99999f, false, attack + " +30"},
        {ATK_RATIO, 0.075f, false, attack + " +7%"},
        {ATK_RATIO, 0.53f, true, forAll + attack + " +53%"},
        {PASSIVE_SKILL, 7, true, forAll + GameText::ATTRIBUTE_DODGE()},
        {PASSIVE_SKILL, 8, false, ""},
        {SUPER_SKILL, 1, true, ""},
        {static_cast<AttributeType>(77), 1, false, "77 +77"},
    };
    for (const auto& [type, value, allHeroes, expected] : cases) {
        EXPECT_EQ(AttributeTool::GetAttributeDesc(type, value, allHeroes), expected);
    }
}

}  // namespace
}  // namespace tarnwick
