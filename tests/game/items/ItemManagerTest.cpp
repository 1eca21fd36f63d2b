/*
 * Checks what happens to items without the player asking for it: heads handed out at the start, on
 * unlocking a hero or for a passed section, and timed heads and frames that run out. The tests
 * move the clock or restart the game and then look at both the bag and what the player wears.
 */
#include "game/battle/runtime/SectionData.h"
#include "game/heroes/HeroModel.h"
#include "game/items/DropTool.h"
#include "game/items/ItemModel.h"
#include "support/game/Drops.h"
#include "support/game/ModelTest.h"

namespace tarnwick {
namespace {

class ItemManagerTest : public ModelTest {
protected:
    static ItemModel& items() { return *ItemModel::inst(); }
};

TEST_F(ItemManagerTest, TheFirstHeadIsGivenWithoutANewTag) {
    EXPECT_EQ(items().GetItemCount("10001"), 1);
    EXPECT_FALSE(items().HasNewItem(ItemType::PLAYER_HEAD));
    HeroModel::inst()->UnlockNewHero("1001");
    EXPECT_TRUE(items().ItemIsNew("10002"));
}

TEST_F(ItemManagerTest, TheHeadOfAPassedSectionIsMadeUpForAtTheStart) {
    // Looks up the first normal section that awards a head, so the test does not depend on a fixed
    // section number.
    const int section =
        Must(game().GetSectionDatasByGroup(SectionGroup::NORMAL_MODE))
            .FindOrEmpty([](const SectionData* row) { return row->passGetPlayerHeadDropId != 0; })
            ->section;
    const int dropId = game().GetSectionData(section)->passGetPlayerHeadDropId;
    const std::string head = DropTool::RollDropInfos(dropId)[0]->dropItemId;

    ReachSection(section);
    Restart();
    // Standing at the section is not enough. It counts as passed once the next one is reached, and
    // the missing head is then handed out by the restart.
    EXPECT_EQ(items().GetItemCount(head), 0);
    ReachSection(section + 1);
    Restart();
    EXPECT_TRUE(items().ItemIsNew(head));
}

TEST_F(ItemManagerTest, TimedItemsExpireAndAreTakenOff) {
    Give("10101x1/2 10102x1/1 10201x1/6 10202x1");
    game().SetPlayerHead("10101");
    game().SetPlayerHeadFrame("10201");

    Clock::Advance(2);
    // Moving the clock is not enough by itself: frames must run before the bag is looked at. After
    // two seconds the head given for two is still worn.
    RunSeconds(1.1);
    EXPECT_EQ(game().GetPlayerHead(), "10101");
    Clock::Advance(1);
    RunSeconds(1.1);
    // Both timed heads are gone, leaving the first head, 10001, which the player then wears again.
    EXPECT_EQ(items().GetItemList(ItemType::PLAYER_HEAD).Count(), 1);
    EXPECT_EQ(game().GetPlayerHead(), "10001");
    EXPECT_EQ(game().GetPlayerHeadFrame(), "10201");

    RestartAfter(TimeSpan::FromDays(1));
    // Unlike a head, a frame has no default to fall back on, so the player is left with none. The
    // permanent 10202 stays.
    EXPECT_EQ(game().GetPlayerHeadFrame(), "");
    EXPECT_EQ(items().GetItemCount("10201"), 0);
    EXPECT_EQ(items().GetItemCount("10202"), 1);
}

}  // namespace
}  // namespace tarnwick
