#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/core/GameManager.h"
#include "game/core/GameModel.h"
#include "playtest/Bot.h"
#include "support/game/PlayTest.h"

namespace tarnwick {
namespace {

using testing::IsSupersetOf;

// A new player, by touch alone: the hand choice, the tutorial battle, section 1, its results and
// home.
class FirstRunTest : public PlayTest {
protected:
    static BattleModel& battle() { return *BattleModel::inst(); }

    // Plays the tutorial in short spells, noting the steps of its lesson and the windows seen.
    void PlayTutorial() {
        driver.WaitUntil(
            [&] {
                Bot(driver).Fight(0.25);
                for (const std::string& window : driver.windows()) seen.insert(window);
                if (!BattleModel::inst() || !battle().IsTutorial()) return true;
                steps.insert(battle().battleGuideStep());
                return false;
            },
            300, "the end of the tutorial");
    }

    std::set<BattleGuideStep> steps;
    std::set<std::string> seen;
};

TEST_F(FirstRunTest, GoesFromTheHandChoiceThroughTheTutorialAndSectionOneToTheMainScreen) {
    EXPECT_EQ(driver.Start(), "BattleScene");
    ASSERT_EQ(TopWindow(), "HandDirectionSelectWindow");
    driver.Tap("btnLeft");
    driver.Wait(0.5);
    EXPECT_THAT(driver.windows(), testing::Not(testing::Contains("HandDirectionSelectWindow")));
    EXPECT_EQ(GameModel::inst()->handDirection(), HandDirection::LEFT);

    PlayTutorial();
    using enum BattleGuideStep;
    EXPECT_THAT(steps, IsSupersetOf({MOVE, ATTACK, BEFORE_ROLL, SUPER_SKILL}));
    EXPECT_FALSE(steps.contains(ROLL) || steps.contains(SUPER_SKILL2));
    EXPECT_TRUE(seen.contains("BattleGuideDialogWindow"));
    ASSERT_TRUE(BattleManager::inst());
    EXPECT_EQ(GameManager::inst()->Section, 1);

    const FightResult section = Bot(driver).Fight(900);
    EXPECT_EQ(section.outcome, "won");
    EXPECT_EQ(section.maps, GameManager::inst()->GetSectionMapCount(1));
    ASSERT_EQ(TopWindow(), "ResultWindow");
    driver.Wait(3);
    EXPECT_EQ(TextOf("txtSection"), "Chapter 1");
    EXPECT_EQ(TextOf("txtGrade"), "MAX");

    EXPECT_THAT(LeaveResults(), IsSupersetOf({"ResultWindow", "ResultPlayerUpgradeWindow"}));
    EXPECT_EQ(driver.scene(), "MainScene");
    EXPECT_THAT(driver.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace tarnwick
