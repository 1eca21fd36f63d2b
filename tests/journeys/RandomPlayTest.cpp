#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/data/DateTime.h"
#include "game/core/GameManager.h"
#include "game/core/GameTool.h"
#include "game/ui/GameTipFrame2Window.h"
#include "game/ui/WindowManager.h"
#include "journeys/FaultPlay.h"
#include "support/game/PlayTest.h"
#include "widgets/Widgets.h"

// Random taps and drags from a new, a middling and a rich save, while the clock jumps and the
// services fail. TARNWICK_MONKEY_ACTIONS and TARNWICK_FAULT_SEED make the long run.
namespace tarnwick {
namespace {

using FaultPlay::SaveKind;
using Request = LocalConditions::Request;
using Outcome = LocalConditions::Outcome;

constexpr int ACTIONS_BETWEEN_MISHAPS = 50;

class RandomPlayTest : public PlayTest, public testing::WithParamInterface<SaveKind> {
protected:
    // One thing that goes wrong, or right again, before the next stretch of play.
    void Mishap(RandomStream& dice) {
        LocalConditions& conditions = driver.conditions();
        static constexpr Request REQUESTS[] = {Request::AD, Request::PURCHASE, Request::SIGN_IN};
        switch (dice.Range(0, 6)) {
            case 0: return Clock::Set(Clock::Now().AddDays(dice.Range(1, 9)));
            case 1: return Clock::Set(Clock::Now().AddHours(-dice.Range(1, 30)));
            case 2: conditions.networkUp = !conditions.networkUp; return;
            case 3: return conditions.SetNext(REQUESTS[dice.Range(0, 3)], Outcome::FAIL);
            case 4: return conditions.SetNext(REQUESTS[dice.Range(0, 3)], Outcome::CANCEL);
            default: return conditions.SetNext(Request::PURCHASE, Outcome::SUCCEED);
        }
    }
};

TEST_P(RandomPlayTest, LeavesNoErrorNoDebtAndNoWindowThatCannotBeClosed) {
    const uint64_t seed = FaultPlay::Seed() + static_cast<uint64_t>(GetParam());
    const int actions = FaultPlay::Count("TARNWICK_MONKEY_ACTIONS", 300);
    SCOPED_TRACE(Format("seed {0}, save {1}", seed, FaultPlay::NameOf(GetParam())));
    FaultPlay::Fill(GetParam());
    driver.Seed(seed);
    driver.Start();

    RandomStream dice(seed);
    List<std::string> seen;
    for (int done = 0; done < actions; done += ACTIONS_BETWEEN_MISHAPS) {
        SCOPED_TRACE(Format("after {0} actions", done));
        Mishap(dice);
        if (!driver.isRunning()) driver.Start();
        for (const std::string& window : driver.Monkey(ACTIONS_BETWEEN_MISHAPS))
            if (!seen.Contains(window)) seen.Add(window);
        ASSERT_THAT(driver.Errors(), testing::IsEmpty());
        ASSERT_THAT(FaultPlay::NegativeBalances(), testing::IsEmpty());
        ASSERT_EQ(FaultPlay::LeaveOpenWindows(driver), "");
    }
    std::cout << "windows seen: " << Text::Join(seen, " ") << '\n';
}

// The rich save is where random play and the kill test meet every mode: each has its button on the
// home page once the pop-ups of the start are answered, the season pass has rewards to claim, and
// the activity page has the second expedition open and a difficulty to sweep.
TEST_F(PlayTest, TheRichSaveHasEveryModeOpen) {
    FaultPlay::Fill(SaveKind::RICH);
    driver.Start();
    ASSERT_EQ(FaultPlay::LeaveOpenWindows(driver), "");
    List<std::string> closed;
    // The offers of materials share one place on the page, where the gold offer is on top.
    for (const std::string& button : Driver::ModeButtons())
        if (button != "btnPurchaseMaterial" && !driver.CanTap(button)) closed.Add(button);
    EXPECT_THAT(closed, testing::IsEmpty());
    EXPECT_TRUE(driver.Describe("btnMatchToken.imgRed").At("visible").AsBool());
    driver.Tap("btnActivity");
    driver.Wait(1);
    EXPECT_FALSE(driver.Describe("btnTimeLimitChallenge.imgLock").At("visible").AsBool());
    EXPECT_TRUE(
        driver.Describe("frmTimeLimitSurviveActivity.btnEnter.imgSweep").At("visible").AsBool());
    EXPECT_THAT(driver.Errors(), testing::IsEmpty());
}

// Random play backs out of what it meets by the ways out that a player takes: the windows that
// once stayed open for want of one are left too.
TEST_F(PlayTest, RandomPlayLeavesTheWindowsThatOnceStayedOpen) {
    FaultPlay::Fill(SaveKind::RICH);
    driver.Start();
    ASSERT_EQ(FaultPlay::LeaveOpenWindows(driver), "");
    for (const char* window : {"NewHeroWindow", "NewPetWindow", "HeroOnlineNotifyWindow",
                               "PurchaseWindowMaterialWindow", "ExpeditionWindow"}) {
        SCOPED_TRACE(window);
        driver.Open(window);
        driver.Wait(0.5);
        EXPECT_EQ(FaultPlay::LeaveOpenWindows(driver), "");
    }
}

// The home page slides off as the activity page comes, and two dialogs open in the same frame. A
// press at the start button's place, beside the screen as a wider window shows it, starts nothing.
TEST_F(PlayTest, APressBesideTheScreenStartsNoBattleUnderTwoDialogs) {
    FaultPlay::Fill(SaveKind::RICH);
    driver.Start();
    ASSERT_EQ(FaultPlay::LeaveOpenWindows(driver), "");
    const int energy = GameManager::inst()->GetPower();
    const Widget& start = driver.Find("btnStart");
    driver.Tap("btnActivity");
    driver.WaitUntil([&] { return start.RectOnStage().centre().x < 0; }, 1, "the page to slide");
    GameTool::ShowAskWindow("", nullptr);
    WindowManager::Open<GameTipFrame2Window>(std::nullopt, "");
    ASSERT_TRUE(start.IsShownOnStage());
    driver.TapAt(Stage::ToScreen(start.RectOnStage().centre()));
    driver.Wait(1);
    EXPECT_EQ(driver.scene(), "MainScene");
    EXPECT_EQ(GameManager::inst()->GetPower(), energy);
}

INSTANTIATE_TEST_SUITE_P(Saves, RandomPlayTest, testing::ValuesIn(FaultPlay::SAVE_KINDS),
                         [](const auto& info) {
                             return std::string(FaultPlay::NameOf(info.param));
                         });

}  // namespace
}  // namespace tarnwick
