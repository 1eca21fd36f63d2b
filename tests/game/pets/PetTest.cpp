/*
 * Checks the pet rules without any screens: saving and mending records, summoning, growing,
 * resetting, and the attack, dodge and skills that result. PetModel holds the records, slots and
 * tables; PetTool says what a pet may do; the command objects carry it out and report success as a
 * bool. Tests change records or table rows in place, then compare means, records or saved text.
 * Restart loads everything anew from Prefs, so what follows it shows what was really saved.
 */
#include "game/battle/hero/SkillModel.h"
#include "game/items/ItemModel.h"
#include "game/pets/PetAttributeTool.h"
#include "game/pets/PetCommonds.h"
#include "game/pets/PetModel.h"
#include "game/pets/PetTool.h"
#include "support/game/Drops.h"
#include "support/game/ModelTest.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int FOX = 2001;
constexpr int BEE = 2003;

class PetTest : public ModelTest {
protected:
    static PetModel& pets() { return *PetModel::inst(); }
    static PetInfo& Pet(int petId) { return *pets().dicPetInfo.At(petId); }
    static int Held(const std::string& itemId) { return ItemModel::inst()->GetItemCount(itemId); }
    // Bundles item 113, item 114 and coins, in that order, so that one comparison shows whether an
    // action spent or paid back anything.
    static auto Means() { return std::tuple(Held("113"), Held("114"), game().GetCoin()); }

    // Takes all bonuses from a pet, for a test to give it its own.
    static PetData& BlankRow(int petId) {
        // Empties the entries in place and keeps their number, so SetStarBonus can still index
        // them. Call this first: it would wipe bonuses set earlier.
        for (auto& star : pets().dicPetAwakeAttributeData.At(petId)) star = {};
        return pets().dicPetData.At(petId) = PetData();
    }
    static void SetStarBonus(int petId, int star, AttributeType type, float value) {
        pets().dicPetAwakeAttributeData.At(petId)[star] = {petId, star, type, value};
    }
};

TEST_F(PetTest, RecordsAndSlotsAreSavedButTheMarksAreNot) {
    EXPECT_EQ(pets().GetUnlockedPetCount(), 0);
    EXPECT_FALSE(Prefs::HasKey("BattlePet"));
    pets().UnlockPet(FOX, true, false);
    EXPECT_TRUE(pets().HasUnlockedNotInBattlePet());
    pets().SetPetGoToBattle(FOX, 0);
    EXPECT_THAT(Prefs::GetString("PetInfo"),
                HasSubstr(R"("2001":{"petId":2001,"unlocked":true,"petLv":1,"petStar":0})"));
    // The first slot holds FOX, and -1 marks the empty second one.
    EXPECT_EQ(Prefs::GetString("BattlePet"), "[2001,-1]");

    ReachSection(4);
    Restart();
    // The saved text has no isNew or isViewed, so a loaded pet counts as already seen whatever it
    // was before.
    EXPECT_TRUE(Pet(FOX).unlocked && !Pet(FOX).isNew && Pet(FOX).isViewed);
    // FOX fills the first slot and section 4 does not open the second, so there is no empty place;
    // section 5 opens it.
    EXPECT_FALSE(pets().HasEmptyBattleGrid() || pets().HasUnlockedNotInBattlePet());
    ReachSection(5);
    Restart();
    EXPECT_TRUE(pets().battleGrid2Unlocked() && pets().HasEmptyBattleGrid());
}

TEST_F(PetTest, ADamagedSaveIsMendedAndUnknownPetsAreKept) {
    const std::string unknown = R"("7":{"petId":7,"unlocked":true,"petLv":500,"petStar":9})";
    Prefs::SetString("PetInfo",
                     "{" + unknown + R"(,"2001":{"petLv":999,"petStar":-2},"2003":null})");
    Prefs::SetString("BattlePet", "[7,2001,2003]");
    Restart();
    // The id missing from the record is taken from its key, level 999 is cut to the top level, and
    // star -2 is raised to 0.
    EXPECT_EQ(std::tuple(Pet(FOX).petId, Pet(FOX).petLv, Pet(FOX).petStar),
              std::tuple(FOX, pets().GetPetLvMax(), 0));
    EXPECT_EQ(pets().GetUnlockedPetCount(), 0);
    // The saved team has three entries and is cut to two. Pet 7 has no place in the game and
    // leaves its slot empty, while FOX keeps the second slot, which counts as unlocked.
    EXPECT_THAT(pets().lstBattlePet, ElementsAre(-1, FOX));
    EXPECT_TRUE(pets().battleGrid2Unlocked());
    // The unknown pet keeps its record unchanged, out-of-range level and star included, when the
    // save is written again.
    EXPECT_THAT(Prefs::GetString("PetInfo"), HasSubstr(unknown));

    // Text that cannot be parsed is treated like no save: first level, empty slots.
    for (const char* key : {"PetInfo", "BattlePet"}) Prefs::SetString(key, "oops");
    Restart();
    EXPECT_EQ(Pet(FOX).petLv, 1);
    EXPECT_THAT(pets().lstBattlePet, ElementsAre(-1, -1));
}

TEST_F(PetTest, SummoningTakesEveryShardAndConvertsTheSpareOnes) {
    Give("13003x9");
    EXPECT_FALSE(PetSummonCommond(BEE).Excute() || Pet(BEE).unlocked);
    // Makes 13 with the nine that were refused and not taken: ten for the pet and three to convert
    // into item 114.
    Give("13003x4");
    EXPECT_TRUE(PetSummonCommond(BEE).Excute() && Pet(BEE).unlocked && !Pet(BEE).isNew);
    EXPECT_EQ(Held("13003"), 0);
    EXPECT_EQ(Held("114"), 3 * pets().dicPetData.At(BEE).petDebrisConvertStarUpMaterialCount);
}

TEST_F(PetTest, ALevelUpNamesItsFirstObstacleAndThenSpendsNothing) {
    using enum PetUpCheckResult;
    EXPECT_EQ(PetTool::CanUpgrade(Pet(FOX), true), PET_LOCKED);
    pets().UnlockPet(FOX, false, true);
    Give("113x5");
    // Coins are 0 in the first four cases, yet three of them name another obstacle, which fixes
    // the order of the checks. A pet at 5 may not pass a player at 5, and one at 20 without a star
    // is stuck. In the last case coins suffice, but five of item 113 do not.
    const std::tuple<int, int, int, PetUpCheckResult> cases[] = {
        // pet's level, player's level, coins
        {80, 80, 0, LV_MAX},        {5, 5, 0, PLAYER_LV_LIMIT},        {20, 21, 0, PET_STAR_LIMIT},
        {1, 2, 0, COIN_NOT_ENOUGH}, {5, 6, 9999, MATERIAL_NOT_ENOUGH},
    };
    for (const auto& [level, playerLevel, coins, obstacle] : cases) {
        Pet(FOX).petLv = level;
        game().SetPlayerLv(playerLevel);
        game().SetCoin(coins);
        EXPECT_EQ(PetTool::CanUpgrade(Pet(FOX), true), obstacle) << level;
        // With false the coins are left out of account, so the case that lacked nothing else can
        // now go up, and no other.
        EXPECT_EQ(PetTool::CanUpgrade(Pet(FOX), false) == CAN_UP, obstacle == COIN_NOT_ENOUGH);
        EXPECT_FALSE(PetUpgradeCommond(FOX).Excute());
        // A refused command takes nothing, not even the part of the price that was there.
        EXPECT_EQ(Means(), std::tuple(5, 0, coins));
    }
}

TEST_F(PetTest, GrowsToTheTopAndAResetPaysEverythingBack) {
    pets().UnlockPet(FOX, false, true);
    // Lifts the limit set by the player's level, so that only the pet's own limits steer the
    // growth.
    game().SetPlayerLv(game().GetPlayerMaxLv());
    Give("113x9000 114x9000 200x9000000");
    const auto before = Means();
    EXPECT_EQ(PetTool::CanAwake(Pet(FOX), true), PetUpCheckResult::PET_LV_LIMIT);
    EXPECT_FALSE(PetAwakeCommond(FOX).Excute());

    while (PetTool::CanUpgradeOrAwake(Pet(FOX), true)) {
        // Tries a level first and a star when that is refused. If the tool says yes while both
        // commands refuse, the ASSERT ends what would be an endless loop.
        ASSERT_TRUE(PetUpgradeCommond(FOX).Excute() || PetAwakeCommond(FOX).Excute());
    }
    EXPECT_FALSE(PetAwakeCommond(FOX).Excute());
    Restart();
    EXPECT_EQ(std::pair(Pet(FOX).petLv, Pet(FOX).petStar), std::pair(pets().GetPetLvMax(), 5));
    // Growth must have cost something, or the refund check below would pass for nothing.
    EXPECT_NE(Means(), before);

    EXPECT_TRUE(PetResetCommond(FOX).Excute());
    EXPECT_EQ(std::tuple(Pet(FOX).unlocked, Pet(FOX).petLv, Pet(FOX).petStar),
              std::tuple(true, 1, 0));
    EXPECT_EQ(Means(), before);
}

TEST_F(PetTest, AttributesAddOwnAndTeamBonuses) {
    using enum AttributeType;
    PetData& fox = BlankRow(FOX);
    PetData& bee = BlankRow(BEE);
    fox.attack = 100;
    fox.upgradeAttack = 10;
    fox.lvExtraAttributeType2 = DODGE;
    fox.lvExtraAttributeValue2 = 0.1f;
    bee.lvExtraAttributeType1 = bee.lvExtraAttributeType2 = ATK_RATIO;
    bee.lvExtraAttributeValue1 = bee.lvExtraAttributeValue2 = 0.5f;
    SetStarBonus(FOX, 1, DODGE, 0.2f);
    SetStarBonus(BEE, 1, ATK_FIXED_VALUE, 1000);
    SetStarBonus(BEE, 3, ATK_FIXED_VALUE, 20);

    // Level 9 is just short of BEE's first bonus at 10, so FOX has its plain 100.
    Pet(BEE).petLv = 9;
    EXPECT_FLOAT_EQ(PetAttributeTool::GetBaseAtk(Pet(FOX)), 100);
    Pet(BEE).petLv = 30;
    Pet(BEE).petStar = 3;
    // From BEE, FOX gets the star 3 bonus and one of the two ratios: (100 + 20) * 1.5 = 180.
    EXPECT_FLOAT_EQ(PetAttributeTool::GetBaseAtk(Pet(FOX)), 120 * 1.5f);
    // For itself BEE counts everything: 1000 + 20 from its stars, times 1 + 0.5 + 0.5.
    EXPECT_FLOAT_EQ(PetAttributeTool::GetBaseAtk(Pet(BEE)), 1020 * 2);

    // A preview counts in the place of the saved record, for its team bonuses too.
    EXPECT_FLOAT_EQ(PetAttributeTool::GetBaseAtk({BEE, true, 9, 2}), 1000);
    const PetInfo grown = {FOX, true, 30, 1};
    // 29 level-ups of 10 on top of 100 give 390, BEE's star adds 20, and its ratio makes that 615.
    EXPECT_FLOAT_EQ(PetAttributeTool::GetBaseAtk(grown), 410 * 1.5f);
    // Dodge chances combine as misses do, not as a sum: 1 - 0.9 * 0.8 = 0.28.
    EXPECT_NEAR(PetAttributeTool::GetBaseAttribute(grown, DODGE), 0.28f, 1e-6f);
}

TEST_F(PetTest, StartingSkillsComeFromTheRowTheTeamAndTheStars) {
    // Indexing creates an empty entry for each id, so that these skills exist. 999999 gets none
    // and is left out of the result.
    for (const int skillId : {7, 8, 9}) SkillModel::inst()->dicSkillData[skillId];
    BlankRow(FOX).passiveSkill3 = 7;
    BlankRow(BEE);
    pets().dicPetData.At(FOX).passiveSkill1 = 999999;
    for (const int petId : {FOX, BEE}) {
        pets().dicPetData.At(petId).lvExtraAttributeType1 = AttributeType::PASSIVE_SKILL;
        pets().dicPetData.At(petId).lvExtraAttributeValue1 = 8;
        SetStarBonus(petId, 3, AttributeType::PASSIVE_SKILL, 9);
        // Level 10 opens the first level bonus and nothing beyond it.
        Pet(petId).petLv = 10;
        Pet(petId).petStar = 3;
    }
    List<std::string> skills;
    for (const auto& skill : PetAttributeTool::GetBasePassiveSkill(Pet(FOX))) {
        skills.Add(Format("{0}/{1}", skill->skillId, static_cast<int>(skill->skillSource)));
    }
    // Skill 8 appears twice, once from each pet's level bonus, but 9 once, although both pets have
    // it at star 3: a star's skill stays with its own pet. The second number tells the source: 101
    // the row, 102 a level bonus, 103 a star.
    EXPECT_THAT(skills, ElementsAre("7/101", "8/102", "8/102", "9/103"));
}

}  // namespace
}  // namespace tarnwick
