/*
 * Follows items from a drop list into the model that keeps them: currencies into balances,
 * equipment and pets into their own models, the rest into the bag. Further tests cover how equal
 * records are merged, with particular care over whose record is changed, since the lists hold
 * shared records. The last two drive the converter that turns surplus pets and shards into
 * crystals, item 114, first over the incoming drops and then over the shards already held.
 */
#include "game/equipment/EquipModel.h"
#include "game/items/ItemModel.h"
#include "game/items/ItemTool.h"
#include "game/items/PetConverter.h"
#include "game/pets/PetModel.h"
#include "support/game/Drops.h"
#include "support/game/ModelTest.h"

namespace tarnwick {
namespace {

class ItemGrantTest : public ModelTest {
protected:
    // Reads the bag alone, so 0 for a currency, a piece of equipment or a pet means that it went
    // elsewhere.
    static int Held(const std::string& itemId) { return ItemModel::inst()->GetItemCount(itemId); }

    // The first is owned, the other two are not.
    static PetConverter ThreePets() {
        // The last two numbers are the crystals paid for a surplus pet and for one surplus shard:
        // for pet 2001, 20 and 2.
        return PetConverter({{2001, true, "13001", 20, 2},
                             {2002, false, "13002", 30, 3},
                             {2003, false, "13003", 40, 4}});
    }
};

TEST_F(ItemGrantTest, PaysEachCurrencyIntoItsOwnBalance) {
    const auto balances = [] {
        return List<int>{game().GetCoin(), game().GetDiamond(), game().GetPower(),
                         game().GetFreeReviveCount(), game().GetExpeditionHornCount()};
    };
    const List<int> before = balances();
    Give("200x100 205x50 201x1 206x2 207x4 204x5 208x2 209x3");
    // Several items feed one balance: 200 and 205 are coins, 100 + 50 = 150, and 201, 206 and 207
    // are diamonds, 1 + 2 + 4 = 7.
    EXPECT_THAT(balances(), testing::ElementsAre(before[0] + 150, before[1] + 7, before[2] + 5,
                                                 before[3] + 2, before[4] + 3));
    EXPECT_EQ(Held("200"), 0);
}

TEST_F(ItemGrantTest, PiecesAndPetsGoToTheirOwnModels) {
    Give("1002x2 12001x1");
    EXPECT_EQ(EquipModel::inst()->GetEquipCount("1002"), 2);
    const PetInfo& pet = *PetModel::inst()->dicPetInfo.At(2001);
    EXPECT_TRUE(pet.unlocked && pet.isNew && !pet.isViewed);
    EXPECT_EQ(Held("1002") + Held("12001") + Held("114"), 0);

    // Every unit that does not unlock its pet is paid in crystals.
    const auto crystalsPer = [](int petId) {
        // The rate is read from the pet's row, so the expected sums follow the shipped data.
        return PetModel::inst()->dicPetData.At(petId).petConvertStarUpMaterialCount;
    };
    Give("12001x2");
    EXPECT_EQ(Held("114"), 2 * crystalsPer(2001));
    // The first of the three unlocks pet 2002, and only the other two are paid.
    Give("12002x3");
    EXPECT_TRUE(PetModel::inst()->dicPetInfo.At(2002)->unlocked);
    EXPECT_EQ(Held("114"), 2 * crystalsPer(2001) + 2 * crystalsPer(2002));
}

TEST_F(ItemGrantTest, ReportsTheLevelsThatExperienceGained) {
    // Exactly what levels 1 and 2 ask for, so the player ends at the very start of level 3.
    const int twoLevels = game().GetExperienceMax(1) + game().GetExperienceMax(2);
    EXPECT_EQ(ItemTool::GiveItem(DropInfo::Create("210", twoLevels)).upgradeLv, 2);
    EXPECT_EQ(game().GetPlayerLv(), 3);
}

TEST_F(ItemGrantTest, MergesIntoTheCallersFirstRecordAndSkipsUnknownItems) {
    const DropList drops = Drops("101x2 999x1 102x1 101x3");
    const GiveItemResult result = ItemTool::GetAllDropItems(drops);
    EXPECT_EQ(TextOf(result.lstDropInfo), "101x5 102x1");
    // The same record, not an equal one: the caller's first 101 is itself raised from 2 to 5. The
    // caller's list still has its four entries.
    EXPECT_EQ(result.lstDropInfo[0], drops[0]);
    EXPECT_EQ(drops.Count(), 4);
    EXPECT_EQ(Held("101"), 5);
}

TEST_F(ItemGrantTest, MergingLosesNoTimeOfAHeadOrFrame) {
    // The number after the slash is a time in seconds. For heads and frames times add up, 3600 +
    // 60 = 3660, and one permanent record makes the result permanent, whichever comes first. Other
    // items add only their counts and keep the time as it is.
    for (const auto& [drops, merged] : Map<std::string, std::string>{
             {"10201x1/3600 10201x1/60", "10201x2/3660"},
             {"10201x1/3600 10201x1", "10201x2"},
             {"10101x1 10101x1/3600", "10101x2"},
             {"101x1/60 101x1/60", "101x2/60"},
         }) {
        EXPECT_EQ(TextOf(ItemTool::MergeDropInfos(Drops(drops))), merged);
    }
}

TEST_F(ItemGrantTest, CollectingPickupsLeavesTheirRecordsAlone) {
    const auto pickup = DropInfo::Create("101", 2);
    DropList collected;
    // The list must take a copy of the first pickup. If it held the pickup itself, the later
    // merges would double that one record, 2, 4, 8, instead of reaching 6.
    for (int time = 0; time < 3; ++time) ItemTool::MergeNewDropToDropInfos(collected, pickup);
    EXPECT_EQ(TextOf(collected), "101x6");
    EXPECT_EQ(pickup->dropItemCount, 2);
}

TEST_F(ItemGrantTest, RollsAGiftOnceForEachOfItsCount) {
    const DropList given = ItemTool::GiveItem(DropInfo::Create("310", 40)).lstDropInfo;
    int total = 0;
    // Adds up whole stacks by id, so it relies on each id appearing once in the merged result; a
    // repeated id would be counted twice and push the total over 40.
    for (const auto& drop : given) total += Held(drop->dropItemId);
    EXPECT_EQ(total, 40);
    // Forty separate rolls spread over several items. One roll multiplied by 40 would give a
    // single item.
    EXPECT_GT(given.Count(), 3);
    EXPECT_EQ(Held("310"), 0);
}

TEST_F(ItemGrantTest, SurplusPetsAndShardsBecomeCrystals) {
    struct Case {
        std::string drops, converted;
        bool showsTip;
    };
    // An unowned pet keeps one unit, and what is over is paid: 12002x3 leaves one and 2 x 30 = 60
    // crystals, also when the units come as separate records. Shards are paid once their pet is
    // owned, or arrives in the same drops even after them: 13002x20 gives 20 x 3 = 60. The tip is
    // due for converted shards, not for pets.
    for (const Case& each : List<Case>{
             {"12001x3", "114x60", false},
             {"12002x3 12003x1", "12002x1 114x60 12003x1", false},
             {"12002x1 12002x1", "12002x1 114x30", false},
             {"13001x20 13002x5", "114x40 13002x5", true},
             {"13002x20 12002x1", "114x60 12002x1", true},
         }) {
        // A converter remembers what it has converted, so each case needs a fresh one.
        PetConverter pets = ThreePets();
        DropList drops = Drops(each.drops);
        pets.ConvertDrops(drops);
        EXPECT_EQ(TextOf(drops), each.converted);
        EXPECT_EQ(pets.convertedDebris(), each.showsTip) << each.drops;
    }
}

TEST_F(ItemGrantTest, ANewPetTradesInItsHeldShards) {
    Give("13002x7 13003x4");
    PetConverter pets = ThreePets();
    DropList drops = Drops("12002x1");
    pets.ConvertDrops(drops);
    // Takes no list: it works from what ConvertDrops has just learned, and so must follow it. Pet
    // 2002 is new, so its 7 held shards pay 7 x 3 = 21 crystals, while those of 2003, still not
    // owned, stay.
    pets.ConvertHeldDebris();
    EXPECT_EQ(Held("13002"), 0);
    EXPECT_EQ(Held("13003"), 4);
    EXPECT_EQ(Held("114"), 21);
    EXPECT_TRUE(pets.convertedDebris());
}

}  // namespace
}  // namespace tarnwick
