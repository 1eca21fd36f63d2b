/*
 * Checks the equipment rules on the model and EquipTool, with no screen involved. Tests write
 * pieces as short strings: Get turns them into pieces and hands them to the model, while Slots and
 * Bag read the result back in the same notation. Restart loads the model again from Prefs, so what
 * is compared after it is what was really saved. Tests about cost first swap in a small price
 * table, which keeps refunds easy to add up by hand.
 */
#include "engine/core/Text.h"
#include "game/core/Message.h"
#include "game/equipment/EquipDefine.h"
#include "game/equipment/EquipModel.h"
#include "game/equipment/EquipTool.h"
#include "game/items/ItemModel.h"
#include "support/game/Drops.h"
#include "support/game/ModelTest.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The Prefs keys that the model saves under; tests also write damaged text to them directly.
constexpr const char* SLOTS = "EquipEquipInfoList";
constexpr const char* BAG = "UnequipEquipInfoList";

class EquipTest : public ModelTest {
protected:
    static EquipModel& model() { return *EquipModel::inst(); }
    static int Held(const std::string& itemId) { return ItemModel::inst()->GetItemCount(itemId); }

    // "1001@5 1002", where "@5" is a level above 1 and "-" an empty slot.
    static std::string Brief(const EquipList& pieces) {
        List<std::string> words;
        for (const auto& piece : pieces) {
            words.Add(piece ? piece->itemId : "-");
            if (piece && piece->equipLv != 1) words.back() += Format("@{0}", piece->equipLv);
        }
        return Text::Join(words, " ");
    }
    static std::string Slots() { return Brief(model().lstEquippedEquipInfo); }
    static std::string Bag() { return Brief(model().lstUnequippedEquipInfo); }

    // Returns the pieces in the order written, whatever order the bag takes: "2011@4 2011@3" gives
    // level 4 at index 0 and level 3 at index 1. Levels are set before the model receives the
    // pieces.
    static EquipList Get(const std::string& brief) {
        EquipList pieces;
        for (const std::string& word : Text::Words(brief)) {
            const auto halves = Text::Split(word, '@');
            pieces.Add(EquipInfo::CreateDefaultEquipInfo(halves[0], halves[0]));
            if (halves.Count() > 1) pieces.back()->equipLv = ParseInt(halves[1]);
        }
        model().GetNewEquips(pieces);
        return pieces;
    }

    // The step to level n costs n of the material and 100n coins, up to the last row, 5.
    static void UsePlainPrices() {
        // Rows 0 and 1 are free, so that a row's index equals its level. Reaching level 4 from 1
        // then costs 2 + 3 + 4 = 9 of the material and 900 coins.
        model().lstEquipUpgradeData = {{0, 0, 0}, {1, 0, 0}};
        for (int n = 2; n <= 5; ++n) model().lstEquipUpgradeData.Add({n, n, 100 * n});
        game().SetCoin(0);
    }

    // The pieces that the page is asked to put on from now.
    const EquipList& ListenForPutOn() {
        // The returned list is the live one: take it before the merge and read it afterwards.
        Message::AddListener(MsgType::READY_PUT_ON_EQUIP, &_listener,
                             [this](Shared<EquipInfo> piece) { _toPutOn.Add(piece); });
        return _toPutOn;
    }

    Owner _listener;
    EquipList _toPutOn;
};

TEST_F(EquipTest, PiecesMoveBetweenSlotsAndBagAndAreSaved) {
    EXPECT_EQ(Slots(), "1001 - - - - - - -");
    EXPECT_FALSE(Prefs::HasKey(SLOTS) || Prefs::HasKey(BAG));

    Get("1012 4011 4011");
    EXPECT_TRUE(EquipTool::CanPutOnEquipmentToEmptySlot());
    model().EquipPutOn(model().lstUnequippedEquipInfo[0], 0);
    // The 1001 that the 1012 replaced went to the end of the bag, so index 1 is a 4011 here.
    model().EquipPutOn(model().lstUnequippedEquipInfo[1], 5);
    model().UpgradeEquip(model().lstEquippedEquipInfo[5], 7);
    EXPECT_THAT(Prefs::GetString(SLOTS),
                HasSubstr(R"([{"itemId":"1012","equipId":"1012","equipLv":1,"isNew":true,)"
                          R"("isViewed":false},null,)"));

    Restart();
    EXPECT_EQ(Slots(), "1012 - - - - 4011@7 - -");
    EXPECT_EQ(Bag(), "4011 1001");
    // The save above still held isNew as true; loading marks every piece as seen.
    EXPECT_FALSE(
        model().GetAllEquipInfoList().Any([](auto& p) { return p->isNew || !p->isViewed; }));
    EXPECT_FALSE(model().GetEquipedEquipInfo(EquipPart::BADGE));
    EXPECT_TRUE(model().GetEmptySlotParts().Contains(EquipPart::BADGE));
    EXPECT_EQ(model().GetEquippedEquipLogBrief(), "1012 1,4011 7");
    // Empty slots do not count: (1 + 7) / 2 = 4.
    EXPECT_EQ(model().GetEquippedEquipAverageLevel(), 4);
    EXPECT_THAT(model().GetLowestEquipUpgradeMaterialId(1, EquipPart::NONE), ElementsAre(101));

    model().EquipTakeOff(5);
    Restart();
    EXPECT_EQ(Bag(), "4011 1001 4011@7");
}

TEST_F(EquipTest, TheFirstRingOpensItsSlotsOnce) {
    int changes = 0;
    model().AddListener(EquipEvent::UNLOCKED_EQUIP_PART_CHANGE, &_listener, [&] { ++changes; });
    Get("2011");
    EXPECT_EQ(model().unlockedEquipPartFlag(), 1);
    Get("8013 7013");
    // The flag gains its second bit, 1 + 2 = 3. Two pieces arrive in one call, yet the change is
    // announced once.
    EXPECT_EQ(std::pair(model().unlockedEquipPartFlag(), changes), std::pair(3, 1));
}

TEST_F(EquipTest, ADamagedSaveLosesAndDoublesNoPiece) {
    const auto piece = [](const char* id, int level) {
        return "{" + Format(R"("itemId":"{0}","equipId":"{0}","equipLv":{1})", id, level) + "}";
    };
    // Nine entries for eight slots: a level below 1, an id that the tables lack, and a 2011 in the
    // ninth place, which has no slot.
    Prefs::SetString(SLOTS, Format("[{0},{1},null,null,null,null,null,null,{2}]", piece("1002", -3),
                                   piece("77", 9), piece("2011", 4)));
    Prefs::SetString(BAG, Format("[null,{0},{1}]", piece("88", 1), piece("3011", 2)));
    Restart();
    Get("4011");  // writes the bag alone
    Restart();
    EXPECT_EQ(Slots(), "1002 - - - - - - -");
    // The level -3 was raised to 1 and the 2011 without a slot moved to the bag. The second
    // restart shows that it is not then read from both saves.
    EXPECT_EQ(Bag(), "3011@2 2011@4 4011");
    // Counts the opening braces, one for each saved piece: the three in the bag plus 77 and 88,
    // which stay in the save though they are not shown.
    EXPECT_EQ(Text::Split(Prefs::GetString(BAG), '{').Count() - 1, 5);
    EXPECT_THAT(Prefs::GetString(BAG), HasSubstr(R"("equipId":"77","equipLv":9)"));

    Prefs::SetString(SLOTS, "[oops");
    Restart();
    EXPECT_TRUE(WasWarned(SLOTS));
    EXPECT_EQ(Slots(), "1001 - - - - - - -");
}

TEST_F(EquipTest, UpgradesStopAtTheMeansAndTheCapAndAResetPaysThemBack) {
    UsePlainPrices();
    const auto weapon = model().lstEquippedEquipInfo[0];
    Give("101x8");
    // There is material but no coin, so false asks about the material alone and true about the
    // coins as well.
    EXPECT_TRUE(EquipTool::HasCanUpgradeEquip(false));
    EXPECT_FALSE(EquipTool::HasCanUpgradeEquip(true));

    game().SetCoin(900);
    EquipTool::OnceUpgradeEquip(weapon);
    // Levels 2 and 3 cost 2 + 3 = 5 of the material and 500 coins. The 400 coins left would pay
    // for level 4, but 3 of the material are one short.
    EXPECT_EQ(
        std::tuple(weapon->equipLv, model().lastUpgradeEquipAddLv, Held("101"), game().GetCoin()),
        std::tuple(3, 2, 3, 400));

    Give("101x997 200x99600");
    EquipTool::UpgradeEquip(weapon);
    EXPECT_EQ(std::pair(weapon->equipLv, Held("101")), std::pair(4, 996));
    EquipTool::OnceUpgradeEquip(weapon);
    // The price table ends at row 5, yet levels go on to 20, where the cap stops them.
    EXPECT_EQ(weapon->equipLv, 20);
    EXPECT_FALSE(EquipTool::CanUpgrade(weapon, false));

    // Both counts are worked out before the call begins, while the weapon is still at level 20.
    // All that was given comes back: 8 + 997 of the material and 900 + 99600 coins.
    EquipTool::ResetEquip(weapon, "101", EquipTool::GetEquipLevelReturnMaterialCount(*weapon),
                          EquipTool::GetEquipLevelReturnCoinCount(*weapon));
    EXPECT_EQ(std::tuple(weapon->equipLv, Held("101"), game().GetCoin()),
              std::tuple(1, 1005, 100500));
}

TEST_F(EquipTest, MergesNeedThreeAlikeOrFromGoldenTwoOfAPart) {
    // The bag is not emptied between cases, so each uses parts of its own, told by the first
    // digit, lest leftovers complete a later merge. The 8018 fails even with three alike, being
    // the end of its chain.
    const std::pair<const char*, bool> cases[] = {
        {"2011 2011 2021", false}, {"3015 3015 3015", true},  {"4016 4027 6016", false},
        {"7016 7026", true},       {"8018 8018 8018", false},
    };
    for (const auto& [pieces, mergeable] : cases) {
        EXPECT_EQ(model().CanCompound(Get(pieces)[0]), mergeable) << pieces;
    }
    // Of all the pieces gathered above, 2011 is the one kind held exactly twice, one short of a
    // merge.
    EXPECT_THAT(model().GetPrepareCompoundEquipList(ItemQuality::WHITE, ItemQuality::RED, false),
                ElementsAre("2011"));
}

TEST_F(EquipTest, AMergeKeepsTheHighestLevelAndRefundsTheRest) {
    UsePlainPrices();
    const EquipList& toPutOn = ListenForPutOn();
    const EquipList sources = Get("2011@4 2011@3 2011@4");
    // One source is worn, which is why the result is later offered for putting on.
    model().EquipPutOn(sources[1], 3);
    const auto result = model().GetComppoundEquipInfo(sources);
    EquipTool::CompoundEquip(sources, result);
    EXPECT_THAT(toPutOn, ElementsAre(result));

    Restart();
    EXPECT_EQ(Slots() + " | " + Bag(), "1001 - - - - - - - | 2012@4");
    // One level 4 lives on in the result; the other pays back 2 + 3 + 4 = 9 and the level 3 pays 2
    // + 3 = 5, together 14 and 1400 coins.
    EXPECT_EQ(std::pair(Held("103"), game().GetCoin()), std::pair(14, 1400));
}

TEST_F(EquipTest, MergingAllGoesOnWithItsOwnResults) {
    UsePlainPrices();
    const EquipList& toPutOn = ListenForPutOn();
    Give("1001x7 2011x6 2012x3 4016x3");
    Get("1001@3");
    model().UpgradeEquip(model().lstEquippedEquipInfo[0], 2);

    const OnceCompoundPlan plan = model().GetOnceCompoundEquipInfo();
    // Nine 1001, counting the worn one, become three 1002 and then one 1003, which keeps the
    // highest level, 3. The 1002 made on the way appear in neither list, so the sources are 9 + 6
    // + 3 = 18. Merging all leaves the three 4016 alone.
    EXPECT_EQ(Brief(plan.results), "2012 2012 2013 1003@3");
    EXPECT_EQ(plan.sources.Count(), 18);
    EquipTool::OnceCompoundEquip(plan.results, plan.sources);
    EXPECT_EQ(Bag(), "4016 4016 4016 2012 2012 2013 1003@3");
    EXPECT_EQ(Brief(toPutOn), "1003@3");
    EXPECT_EQ(std::tuple(Held("101"), Held("103"), game().GetCoin()), std::tuple(2, 0, 200));
}

TEST_F(EquipTest, SortsByQualityWithUnwornPartsFirstOrByPart) {
    EquipList pieces = Get("1001 2021 2011 1011@5 3012");
    pieces.Sort(EquipModel::SortEquipByQuality);
    // Quality leads, so 3012 is first. A weapon is worn, which puts both weapons behind the 2011
    // and 2021, and level 5 puts 1011 before 1001.
    EXPECT_EQ(Brief(pieces), "3012 2011 2021 1011@5 1001");
    pieces.Sort(EquipModel::SortEquipByEquipPart);
    EXPECT_EQ(Brief(pieces), "1011@5 1001 2011 2021 3012");

    List<std::string> itemIds = {"2011", "1011", "3014", "1001"};
    itemIds.Sort(EquipModel::SortEquipItemIdByQuality);
    // Bare ids carry no level and what is worn plays no part, so 1001 comes straight after the
    // better 3014.
    EXPECT_THAT(itemIds, ElementsAre("3014", "1001", "1011", "2011"));
}

TEST_F(EquipTest, FollowsChainsOfMerges) {
    EXPECT_EQ(EquipTool::GetMaxQualityEquipId("1022"), "1028");
    EXPECT_TRUE(EquipTool::IsSameSerialEquip("1021", "1025") &&
                EquipTool::IsSameSerialEquip("1025", "1021"));
    EXPECT_FALSE(EquipTool::IsSameSerialEquip("1021", "1015") ||
                 EquipTool::IsSameSerialEquip("1021", "1011"));
    // Two of one quality are answered at once, whatever links the tables hold between them.
    model().dicEquipData.At("1021").compoundId = "1011";
    EXPECT_FALSE(EquipTool::IsSameSerialEquip("1011", "1021"));
    // The link to 1022 turns the chain into a loop, 1022 up to 1025 and back, which the search
    // must leave without an answer instead of circling.
    for (const char* brokenLink : {"", "1022"}) {
        model().dicEquipData.At("1025").compoundId = brokenLink;
        EXPECT_EQ(EquipTool::GetMaxQualityEquipId("1022"), "");
    }
}

// Offers and chests name the part of the piece they feature, necklaces and rings too.
TEST_F(EquipTest, EveryPartThatASlotTakesHasAName) {
    for (const EquipPart part : EquipDefine::LST_EQUIP_SLOT_PART) {
        EXPECT_NE(EquipTool::GetEquipPartDesc(part), "") << static_cast<int>(part);
    }
}

TEST(EquipDataTest, ShowsTheAttributesThatItHasByWeight) {
    // The weight of 9 belongs to an extra attribute with no type set, so it is passed over. Index
    // 2 leads with its 5, index 0 follows, and a place beyond them gives -1.
    const EquipData row = {
        .extraAttributeType2 = AttributeType::CRIT, .displayWeight1 = 9, .displayWeight2 = 5};
    EXPECT_EQ(row.GetAttrIndexByDisplayIndex(0), 2);
    EXPECT_EQ(row.GetAttrIndexByDisplayIndex(1), 0);
    EXPECT_EQ(row.GetAttrIndexByDisplayIndex(2), -1);
}

}  // namespace
}  // namespace tarnwick
