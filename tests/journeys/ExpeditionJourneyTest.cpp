#include "engine/core/Text.h"
#include "engine/data/Prefs.h"
#include "game/core/GameManager.h"
#include "game/data/PrefsKey.h"
#include "game/modes/ExpeditionModel.h"
#include "journeys/FaultPlay.h"
#include "playtest/MapWalker.h"
#include "support/game/PlayTest.h"

// The expedition by touch alone, from the home page: a team, a whole floor of battles and stops,
// the portal, and a stop and restart in the middle that finds the run where it was.
namespace tarnwick {
namespace {

class ExpeditionJourneyTest : public PlayTest {
protected:
    static ExpeditionModel& run() { return *ExpeditionModel::inst(); }

    WalkResult Walk(int steps) { return FromJson<WalkResult>(Do(Format("walk {0}", steps))); }
};

TEST_F(ExpeditionJourneyTest, AFloorIsClimbedGridByGridAndARestartFindsTheRunWhereItWas) {
    FaultPlay::Fill(FaultPlay::SaveKind::RICH);
    driver.Start();
    const WalkResult first = Walk(4);
    ASSERT_EQ(first.visited.Count(), 4) << Text::Join(first.visited, " ");
    EXPECT_FALSE(run().lstHeroOrder.empty()) << "a team was chosen";
    const List<int> path = run().lstSelectGridIndex;
    const float used = run().usedExpeditionBattleTime;
    EXPECT_GT(used, 0) << "battles took time";

    driver.Stop();
    driver.Start();
    EXPECT_EQ(run().lstSelectGridIndex, path);
    EXPECT_EQ(run().usedExpeditionBattleTime, used);

    const WalkResult rest = Walk(8);
    EXPECT_TRUE(rest.visited.Contains("floor")) << Text::Join(rest.visited, " ");
    EXPECT_EQ(run().currFloorIndex, 1);
    EXPECT_GE(run().passedBestFloor, 1);
    List<std::string> kinds = first.visited;
    for (const std::string& kind : rest.visited) kinds.Add(kind);
    for (const char* kind : {"NORMAL_ENEMY", "ANGEL", "LIMIT_TIME_SURVIVE", "DEVIL"}) {
        EXPECT_TRUE(kinds.Contains(kind)) << kind << " in " << Text::Join(kinds, " ");
    }
    // The map's back button leads home.
    driver.Tap("btnClose");
    driver.Wait(1);
    EXPECT_THAT(driver.windows(), testing::IsEmpty());
    EXPECT_THAT(driver.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace tarnwick
