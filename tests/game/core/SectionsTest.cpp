/*
 * Checks how the game tracks sections: the best one reached in each group, which are passed or
 * unlocked, and how that is stored as JSON in Prefs. Tests either write Prefs and call Restart to
 * have them read, or move progress on with ReachSection and SaveSectionPassInfo. Stored indexes
 * start at 0 and ids at 1, so index 3 is section 4; hero mode ids start at 2001. The last test
 * walks the shipped tables and checks their references.
 */
#include "engine/data/Prefs.h"
#include "game/battle/runtime/SectionData.h"
#include "game/battle/runtime/SectionMapBriefData.h"
#include "game/core/GameModel.h"
#include "game/data/GameConfig.h"
#include "game/data/PrefsKey.h"
#include "game/items/DropData.h"
#include "support/game/ModelTest.h"

namespace tarnwick {
namespace {

using enum SectionGroup;

class SectionsTest : public ModelTest {};

TEST_F(SectionsTest, SavingKeepsTheGroupsThatWereReadFirst) {
    EXPECT_FALSE(Prefs::HasKey(PrefsKey::SECTION_PASS_INFO));
    // The stored text names HERO_MODE alone. After another group is saved, it must still come
    // first, keep its 7 and gain zeros for the fields it lacked.
    Prefs::SetString(PrefsKey::SECTION_PASS_INFO, R"({"HERO_MODE":{"passMapCount":7}})");
    Restart();
    game().SaveSectionPassInfo(NEWBIE_GUIDE, 0, 2, 3);
    EXPECT_THAT(Prefs::GetString(PrefsKey::SECTION_PASS_INFO),
                testing::StartsWith(
                    R"({"HERO_MODE":{"currSectionIndex":0,"passMapCount":7,"passWaveCount":0},)"
                    R"("NEWBIE_GUIDE":{"currSectionIndex":0,"passMapCount":2,"passWaveCount":3},)"
                    R"("NORMAL_MODE":)"));
}

TEST_F(SectionsTest, StoredPositionsAreBroughtIntoTheirLists) {
    // An index of 99 is brought to the last section, index 9 and so id 10, and -3 is brought to 0.
    // The same goes for the selections: 50 becomes 9, and group 8 falls back to NORMAL_MODE.
    Prefs::SetString(
        PrefsKey::SECTION_PASS_INFO,
        R"({"NORMAL_MODE":{"currSectionIndex":99},"HERO_MODE":{"currSectionIndex":-3}})");
    Prefs::DeleteKey(PrefsKey::SELECT_SECTION_INDEX);
    Prefs::SetInt(PrefsKey::SELECT_SECTION_INDEX_HERO_MODE, 50);
    Prefs::SetInt(PrefsKey::SELECT_SECTION_GROUP, 8);
    Restart();
    EXPECT_EQ(game().GetBestSectionId(NORMAL_MODE), 10);
    EXPECT_EQ(game().GetSectionPassInfo(HERO_MODE).currSectionIndex, 0);
    EXPECT_EQ(Prefs::GetInt(PrefsKey::SELECT_SECTION_INDEX), 9);
    EXPECT_EQ(game().selectSectionIndexHeroMode(), 9);
    EXPECT_EQ(game().selectSectionGroup(), NORMAL_MODE);
}

TEST_F(SectionsTest, TheCurrentSectionIsPassedOnceAllItsMapsAre) {
    // The second entry shows map number 5, so the section counts as passed at 5 maps and not at 4,
    // although the list has three entries.
    game().dicSectionMapBriefData.At(game().GetSectionMapBriefId(4)) = {
        {.enemyWave = 1}, {.enemyWave = 2, .showMapNumber = 5}, {}};
    EXPECT_EQ(game().GetSectionWaveCount(4), 3);
    game().SaveSectionPassInfo(NORMAL_MODE, 3, 4, 0);
    // Section 3 lies before the current one and so is passed whatever the map count says.
    EXPECT_TRUE(game().SectionPassed(3));
    EXPECT_FALSE(game().SectionPassed(4));
    game().SaveSectionPassInfo(NORMAL_MODE, 3, 5, 0);
    EXPECT_TRUE(game().SectionPassed(4));
    EXPECT_FALSE(game().SectionPassed(5));
}

TEST_F(SectionsTest, TheBestSectionHeedsTheOpenCountAndTheHeroModeLock) {
    ReachSection(8);
    ReachSection(2003);
    GameConfig::inst()->openedSectionCount = 5;
    // The second argument decides whether the open count applies: 8 was reached, but only 5 are
    // open. Hero mode answers 0 until it is unlocked, even with progress stored.
    EXPECT_EQ(game().GetBestSectionId(NORMAL_MODE, false), 8);
    EXPECT_EQ(game().GetBestSectionId(NORMAL_MODE, true), 5);
    EXPECT_EQ(game().GetBestSectionId(HERO_MODE), 0);
    GameModel::inst()->UnlockHeroMode();
    EXPECT_EQ(game().GetBestSectionId(HERO_MODE), 2003);
    EXPECT_EQ(game().GetBestSectionData(HERO_MODE)->logicSequenceNumber(), 3);
}

TEST_F(SectionsTest, HeroModeIsShutWhileItIsAheadOfTheNormalMode) {
    // Hero progress at 6 is ahead of normal progress at 5, which shuts even the first hero
    // section. Once normal mode reaches 6, hero sections up to 2006 open.
    ReachSection(5);
    ReachSection(2006);
    EXPECT_TRUE(game().IsSectionUnlocked(0));
    EXPECT_TRUE(game().IsSectionUnlocked(5));
    EXPECT_FALSE(game().IsSectionUnlocked(6));
    EXPECT_FALSE(game().IsSectionUnlocked(2001));
    ReachSection(6);
    EXPECT_TRUE(game().IsSectionUnlocked(2006));
    EXPECT_FALSE(game().IsSectionUnlocked(2007));
    // An id that is in no table counts as locked. Asking for the best BOSS_CHALLENGE section also
    // logs an error, which is expected below.
    EXPECT_FALSE(game().IsSectionUnlocked(999));
    EXPECT_FALSE(game().IsSectionUnlocked(game().GetBestSectionId(BOSS_CHALLENGE)));
    ExpectErrors("BOSS_CHALLENGE");
}

TEST_F(SectionsTest, EveryShippedSectionHasItsStripsAndDrops) {
    EXPECT_EQ(game().dicGroupSectionData.Count(), SECTION_GROUP_COUNT);
    for (const auto& [id, row] : game().dicSectionData) {
        SCOPED_TRACE(id);
        // The two lists must be equally long.
        EXPECT_EQ(row.lstBattleMapDataSectionId.size(), row.lstBattleMapDataUnlockSection.size());
        for (int strip : row.lstMapBriefDataId) {
            // The last map holds the final door, and is never entered.
            EXPECT_EQ(game().dicSectionMapBriefData.At(strip).back().enemyWave, 0);
        }
        for (int drop : {row.dropId, row.showDropId, row.surpriseDropId, row.enemy20001DropId,
                         row.timeRewardDropId, row.passGetPlayerHeadDropId}) {
            // A drop id of 0 is allowed and needs no table entry.
            EXPECT_TRUE(drop == 0 || game().dicDropData.Contains(drop)) << drop;
        }
    }
}

}  // namespace
}  // namespace tarnwick
