#include "playtest/Bot.h"
#include "support/game/PlayTest.h"

namespace tarnwick {
namespace {

// A new player, by touch alone: the hand choice, the tutorial battle, section 1, its results and
// home.
class FirstRunTest : public PlayTest {};

TEST_F(FirstRunTest, GoesFromTheHandChoiceThroughTheTutorialAndSectionOneToTheMainScreen) {
    EXPECT_EQ(driver.Start(), "BattleScene");
    EXPECT_EQ(TopWindow(), "HandDirectionSelectWindow");

    const FightResult tutorial = Bot(driver).Fight(300);
    EXPECT_EQ(tutorial.outcome, "won");
    EXPECT_EQ(driver.scene(), "BattleScene");

    const FightResult section = Bot(driver).Fight(900);
    EXPECT_EQ(section.outcome, "won");
    EXPECT_GT(section.maps, 1);

    EXPECT_THAT(LeaveResults(),
                testing::IsSupersetOf({"ResultWindow", "ResultPlayerUpgradeWindow"}));
    EXPECT_EQ(driver.scene(), "MainScene");
    EXPECT_THAT(driver.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace tarnwick
