/*
 * Checks how drop tables turn into item records, both when rolled at random and when listed in a
 * preview. A test writes its own rows under ids kept for the purpose, then rolls the table 2000
 * times and compares the distinct outcomes, or their shares, with what the rows allow. An outcome
 * is the text of the whole rolled list, so the order and the splitting of records count as well as
 * the totals. The last test needs no table: it passes fixed lists through the functions that swap
 * random offers for ones that suit the player.
 */
#include "game/items/DropTool.h"

#include "engine/core/Text.h"
#include "game/items/ItemModel.h"
#include "support/game/Drops.h"
#include "support/game/ModelTest.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Rolls drops of its own, over the shipped lists of one item each.
class DropToolTest : public ModelTest {
protected:
    static constexpr int DROP = 900'001;
    static constexpr int CHILD = 900'002;
    static constexpr int LIST = 900'003;
    // Shares are checked to within 4% of the rolls, here 80. For a chance of 0.75 the standard
    // deviation is about 19 rolls, so a correct roll hardly ever falls outside, while a wrong
    // weight does.
    static constexpr int ROLLS = 2000;

    static void Define(int dropId, const List<DropData>& rows) {
        // Starts from an empty table, so a second call with the same id in one test replaces the
        // earlier rows. Rows are then filed by group and keep their order within it.
        auto& groups = game().dicDropData.Set(dropId, {});
        for (const DropData& row : rows) groups[row.group].Add(row);
    }

    // How often each outcome came up.
    static Map<std::string, int> Tally(float ratio = 1, bool openGifts = false) {
        Map<std::string, int> outcomes;
        for (int roll = 0; roll < ROLLS; ++roll) {
            ++outcomes[TextOf(DropTool::RollDropInfos(DROP, ratio, openGifts))];
        }
        return outcomes;
    }

    // Writes each entry as id, lowest and highest count, with "!" for a key item: "101x2-3!" is
    // two to three of 101, marked as key.
    static std::string Preview() {
        List<std::string> entries;
        for (const PreviewDropInfo& item : DropTool::GetAllCanDropItems(DROP)) {
            entries.Add(Format("{0}x{1}-{2}{3}", item.dropItemId, item.dropItemCountMin,
                               item.dropItemCountMax, item.isKeyItem ? "!" : ""));
        }
        return Text::Join(entries, " ");
    }
};

TEST_F(DropToolTest, RollsAllOfGroupZeroAndOneRowOfEachOther) {
    Define(DROP, {{.dropId2 = 101},
                  {.dropId2 = 102},
                  {.group = 1, .groupValue = 1, .dropId2 = 103},
                  {.group = 1, .groupValue = 3, .dropId2 = 104},
                  {.group = 2, .groupValue = 0, .dropId2 = 105}});
    // Rows without a group fall into group 0, and both are given. Group 1 gives one row by weight,
    // 104 in 3 of 4 rolls, so about 1500 of 2000. Group 2 holds a single row of weight 0, which is
    // never drawn, so 105 must not show up.
    const auto outcomes = Tally();
    EXPECT_THAT(outcomes.Keys(), UnorderedElementsAre("101x1 102x1 103x1", "101x1 102x1 104x1"));
    EXPECT_NEAR(outcomes.At("101x1 102x1 104x1"), ROLLS * 0.75, ROLLS * 0.04);
}

TEST_F(DropToolTest, RangesIncludeBothEndsAndZeroGivesNothing) {
    game().dicDropData2[LIST] = {
        {.dropItemId = "101", .dropItemCountMin = 0, .dropItemCountMax = 2}};
    // The same range of 0 to 2 is set once on the list's entry and once on the row itself. Both
    // must give the same three outcomes, a count of 0 leaving no record at all.
    for (const DropData& row : List<DropData>{
             {.dropId2 = LIST}, {.dropId2 = 101, .multiItemMin = 0, .multiItemMax = 2}}) {
        Define(DROP, {row});
        EXPECT_THAT(Tally().Keys(), UnorderedElementsAre("", "101x1", "101x2"));
    }
    // Drawing a row twice gives two records of 101, not one of two. The row with id -1 adds
    // nothing to any outcome.
    Define(DROP, {{.dropId2 = 101, .dropTimesMin = 0, .dropTimesMax = 2}, {.dropId2 = -1}});
    EXPECT_THAT(Tally().Keys(), UnorderedElementsAre("", "101x1", "101x1 101x1"));
    // CHILD has no table in this test, and rolling an undefined drop gives an empty list.
    EXPECT_THAT(DropTool::RollDropInfos(CHILD), testing::IsEmpty());
}

TEST_F(DropToolTest, DropOnceDrawsNoItemTwiceAndLeavesTheTableWhole) {
    game().dicDropData2[LIST] = {{.dropItemId = "101"}, {.dropItemId = "102"}};
    // Three draws from a list of two: the third finds nothing left, so a roll ends with two items
    // in either order. Tally repeats the roll, so if drawn entries were taken out of the stored
    // list, later rolls would come out shorter and add other outcomes.
    DropData row{.dropId2 = LIST, .dropTimesMin = 3, .dropTimesMax = 3, .dropOnce = 1};
    Define(DROP, {row});
    EXPECT_THAT(Tally().Keys(), UnorderedElementsAre("101x1 102x1", "102x1 101x1"));

    // With repeats allowed, three draws from two items give 2 x 2 x 2 = 8 ordered outcomes.
    row.dropOnce = 0;
    Define(DROP, {row});
    EXPECT_EQ(Tally().Count(), 8);
}

TEST_F(DropToolTest, AChildDropReplacesTheListAndIsMultiplied) {
    Define(CHILD, {{.dropId2 = 102, .multiItemMin = 2, .multiItemMax = 2}});
    Define(DROP, {{.childDropId = CHILD,
                   .dropId2 = 101,
                   .dropTimesMin = 2,
                   .dropTimesMax = 2,
                   .multiItemMin = 3,
                   .multiItemMax = 3}});
    // The child's 2 is multiplied by the row's 3, and the row is drawn twice, hence two records of
    // 6. The row's own 101 is never rolled.
    EXPECT_THAT(Tally().Keys(), ElementsAre("102x6 102x6"));
    // The preview reads the same row differently: it lists 101 with the row's range and 102 with
    // the child's own 2, not multiplied.
    EXPECT_EQ(Preview(), "101x3-3 102x2-2");
}

TEST_F(DropToolTest, ARatioRoundsUpWithTheChanceOfItsFraction) {
    Define(DROP, {{.dropId2 = 101, .multiItemMin = 3, .multiItemMax = 3}});
    EXPECT_THAT(Tally(2).Keys(), ElementsAre("101x6"));
    // 3 x 1.5 is 4.5, which becomes 4 or 5.
    EXPECT_THAT(Tally(1.5f).Keys(), UnorderedElementsAre("101x4", "101x5"));
    // 3 x 0.1 is 0.3, so 7 rolls in 10 round down to 0. Such a record stays in the list as
    // "101x0", unlike a count of 0 drawn from a range.
    EXPECT_NEAR(Tally(0.1f).At("101x0"), ROLLS * 0.7, ROLLS * 0.04);
}

TEST_F(DropToolTest, OpensGiftsInTheirPlaceOnlyWhenAsked) {
    Define(500, {{.dropId2 = 102}, {.dropId2 = 501}});
    Define(501, {{.dropId2 = 103}});
    Define(DROP, {{.dropId2 = 101},
                  {.dropId2 = 500, .multiItemMin = 2, .multiItemMax = 2},
                  {.dropId2 = 104}});
    EXPECT_THAT(Tally().Keys(), ElementsAre("101x1 500x2 104x1"));
    // Gift 500 has a count of 2, so it is opened twice, and gift 501 inside it is opened too. The
    // contents stand between 101 and 104, where the gift was.
    EXPECT_THAT(Tally(1, true).Keys(), ElementsAre("101x1 102x1 103x1 102x1 103x1 104x1"));
}

TEST_F(DropToolTest, RowsOpenWithThePlayersLevelAndSection) {
    Define(DROP,
           {{.dropId2 = 101, .dropNeedLevel = 2}, {.dropId2 = 102, .dropNeedNormalSection = 3}});
    // The roll, the preview and the raw row list must agree on which rows are open, so all three
    // are checked at each stage.
    const auto expectOpen = [](const std::string& rolled, size_t rows) {
        EXPECT_EQ(TextOf(DropTool::RollDropInfos(DROP)), rolled);
        EXPECT_EQ(DropTool::GetAllCanDropItems(DROP).size(), rows);
        EXPECT_EQ(DropTool::GetAllDropDataLv2(DROP).size(), rows);
    };
    expectOpen("", 0);
    game().SetPlayerLv(2);
    // Level 2 is enough for a row that needs 2, but section 2 is still short of the 3 that the
    // other row needs.
    ReachSection(2);
    expectOpen("101x1", 1);
    ReachSection(3);
    expectOpen("101x1 102x1", 2);
}

TEST_F(DropToolTest, APreviewJoinsTheRangesOfOneItem) {
    game().dicDropData2[LIST] = {
        {.dropItemId = "101"}, {.dropItemId = "200", .dropItemCountMin = 5, .dropItemCountMax = 6}};
    Define(DROP, {{.dropId2 = 200, .multiItemMax = 2},
                  {.dropId2 = LIST, .multiItemMin = 2, .multiItemMax = 3, .isKeyItem = 1}});
    // Item 200 has 1-2 from its own row and 5-6 times 2-3, that is 10-18, from the list. Joined
    // they read 1-18, the gap between them not being shown. Item 101 is key through its row, but
    // 200 keeps the plain mark of the row that listed it first.
    EXPECT_EQ(Preview(), "200x1-18 101x2-3!");
}

TEST_F(DropToolTest, OffersAreAimedAtWhatThePlayerHas) {
    const DropList pieces = Drops("200x5 301x1 331x1 331x1");
    // Of two equal random pieces only the first becomes one the player wears; the second stays
    // random. The result is a new list, as the check of the input below shows.
    EXPECT_EQ(TextOf(DropTool::ReplaceRandomEquipToEquipedEquip(pieces)),
              "200x5 301x1 1024x1 331x1");
    EXPECT_EQ(TextOf(pieces), "200x5 301x1 331x1 331x1");
    EXPECT_EQ(TextOf(DropTool::ReplaceRandomEquipToEquipedEquip(Drops("340x1"))), "1003x1");

    const DropList mixed = Drops("101x5 11001x2 103x2 310x1 120x3 200x100");
    EXPECT_EQ(DropTool::ReplaceAllEquipUpItemToTargetPart(mixed, EquipPart::NONE), mixed);
    EXPECT_EQ(DropTool::ReplaceAllAwakeItemToTargetHero(mixed, "999"), mixed);
    // 101x5, 103x2 and 310x1 are all taken out and come back as one record of the hat's material,
    // 5 + 2 + 1 = 8, at the end of the list.
    EXPECT_EQ(TextOf(DropTool::ReplaceAllEquipUpItemToTargetPart(mixed, EquipPart::HAT)),
              "11001x2 120x3 200x100 103x8");
    // The same for hero 1002: 11001x2 and 120x3 become 11002x5, while the upgrade materials stay
    // as they were.
    EXPECT_EQ(TextOf(DropTool::ReplaceAllAwakeItemToTargetHero(mixed, "1002")),
              "101x5 103x2 310x1 200x100 11002x5");
}

}  // namespace
}  // namespace tarnwick
