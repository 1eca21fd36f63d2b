#include "game/liveops/screens/TimeRewardWindows.h"

#include "engine/core/Format.h"
#include "game/core/GameManager.h"
#include "game/data/GameText.h"
#include "game/home/GuideModel.h"
#include "game/items/ItemDefine.h"
#include "game/liveops/MatchTokenModel.h"
#include "game/liveops/TimeRewardModel.h"
#include "game/ui/GetItemWindow.h"
#include "game/ui/WinTool.h"
#include "game/ui/WindowManager.h"
#include "support/game/ModelTest.h"

namespace tarnwick {
namespace {

class IdleRewardWindows : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        WinTool::RegisteWindows();
        TimeRewardModel::inst()->UnlockTimeReward();
    }
    static TimeRewardModel& model() { return *TimeRewardModel::inst(); }
};

TEST_F(IdleRewardWindows, ACollectPaysTheExperienceOfItsLastMinuteToo) {
    model().SaveLastRewardTime(START().AddHours(-3));
    const Ref<TimeRewardWindow> window = WindowManager::Open<TimeRewardWindow>();
    ASSERT_TRUE(window->skin()->btnReward->shown());
    const float coins = model().rewardCoin();
    model().AddCoin(40);
    model().AddExprience(25);  // after the coins, as each minute adds them
    const int heldCoins = game().GetCoin();
    const int level = game().GetPlayerLv();
    const int experience = game().Getexperience();
    window->skin()->btnReward->FireClick();
    EXPECT_TRUE(game().GetPlayerLv() > level || game().Getexperience() >= experience + 25);
    EXPECT_EQ(game().GetCoin(), heldCoins + static_cast<int>(coins + 40));
    EXPECT_EQ(model().rewardExperience(), 0);
    const Ref<GetItemWindow> shown = WindowManager::GetWindow<GetItemWindow>();
    ASSERT_TRUE(shown);
    // A fast reward is still to be had, so the idle window stays.
    EXPECT_TRUE(window);
}

// Experience comes at a tenth of a point a minute at first: until a whole point has gathered it
// shows no row, as coins do not.
TEST_F(IdleRewardWindows, LessThanAWholeCoinOrPointShowsNoRow) {
    const Ref<TimeRewardWindow> window = WindowManager::Open<TimeRewardWindow>();
    const ListView& list = *window->skin()->lstRewardItem;
    struct Case {
        float coins, experience;
        const char* shown;
    };
    for (const Case& each : {Case{3.5f, 0.5f, "x3"}, Case{0.9f, 2.f, "x2"}}) {
        SCOPED_TRACE(each.shown);
        model().ClearReward();
        model().AddCoin(each.coins);
        model().AddExprience(each.experience);
        ASSERT_EQ(list.itemCount(), 1);
        EXPECT_EQ(list.ItemAt<UITimeRewardGrid>(0)->frmItemGrid->txtItemCount->text(), each.shown);
    }
}

// Each idle minute is paid at the rates of its own minute, and the window states the rates of now.
// A new player idles 18 minutes in the first chapter (2.0 coins and 0.1 points a minute) and 11 in
// the second (2.8 and 0.17): 29 minutes hold 66.8 coins and 3.67 points, shown as 66 and 3 under
// "2.8" and "0.2", and the next minute makes them 69. The fast reward rolled at the start still
// holds 360 of the first chapter's minutes.
TEST_F(IdleRewardWindows, EachMinuteIsPaidAtItsOwnRatesAndTheWindowStatesTodays) {
    const auto shown = [](const TimeRewardWindow& window) {
        List<std::string> counts;
        const ListView& list = *window.skin()->lstRewardItem;
        for (int row = 0; row < list.itemCount(); ++row)
            counts.Add(list.ItemAt<UITimeRewardGrid>(row)->frmItemGrid->txtItemCount->text());
        return counts;
    };
    Clock::Advance(18 * 60);
    RunFrames();
    game().SaveSectionPassInfo(SectionGroup::NORMAL_MODE, 1, 0, 0);
    Clock::Advance(11 * 60);
    RunFrames();
    const Ref<TimeRewardWindow> window = WindowManager::Open<TimeRewardWindow>();
    EXPECT_EQ(window->skin()->txtAddCoinPerMinute->text(), GameText::ADD_PER_MINUTE("2.8"));
    EXPECT_EQ(window->skin()->txtAddExpriencePerMinute->text(), GameText::ADD_PER_MINUTE("0.2"));
    EXPECT_THAT(shown(*window), testing::ElementsAre("x66", "x3"));
    Clock::Advance(60);
    RunFrames();
    EXPECT_THAT(shown(*window), testing::ElementsAre("x69", "x3"));

    const DropList& fast = model().lstNextFastTimeRewardDropItem;
    ASSERT_GE(fast.Count(), 2);
    EXPECT_EQ(fast[0]->dropItemCount, 720);
    EXPECT_EQ(fast[1]->dropItemCount, 36);
}

// The countdown shows the whole seconds left and the one that runs, so it reads 00:00:01 in the
// last second; a clock set before the last collect waits as long as the collect really does.
TEST_F(IdleRewardWindows, TheCountdownsShowTheRealWait) {
    struct Case {
        bool fast;
        double collectedAt, now;  // hours after noon
        const char* shown;        // the countdown, or null once the reward can be had
    };
    constexpr double SECOND = 1.0 / 3600;
    for (const Case& each : {
             Case{false, 0, 1 - 0.6 * SECOND, "00:00:01"},
             Case{false, 0, 1 - 1.6 * SECOND, "00:00:02"},
             Case{false, 0, 0.5, "00:30:01"},
             Case{false, 0, 1, nullptr},
             Case{false, 3, 0, "04:00:01"},
             Case{false, 3, 13.0 / 12 /* 13:05 */, "02:55:01"},
             Case{false, 3, 4, nullptr},
             Case{true, 0, 8 - 0.6 * SECOND, "00:00:01"},
             Case{true, 3, 0, "11:00:01"},
             Case{true, 0, 8, nullptr},
         }) {
        SCOPED_TRACE(Format("{0} window, collected at {1} h, now {2} h",
                            each.fast ? "fast" : "idle", each.collectedAt, each.now));
        Clock::Set(START());
        model().SaveLastRewardTime(START().AddHours(each.collectedAt));
        model().SaveFastRewardLastRewardTime(START().AddHours(each.collectedAt));
        Clock::Set(START().AddHours(each.now));
        const auto check = [&](const auto& frame) {
            EXPECT_EQ(frame.ctrlCanGetReward->selectedIndex() == 0, each.shown != nullptr);
            if (each.shown)
                EXPECT_EQ(frame.btnCantReward->text(), GameText::TIME_LATER(each.shown));
        };
        if (each.fast) {
            const Ref<FastTimeRewardWindow> window = WindowManager::Open<FastTimeRewardWindow>();
            check(*window->skin());
            window->Close();
        } else {
            const Ref<TimeRewardWindow> window = WindowManager::Open<TimeRewardWindow>();
            check(*window->skin());
            if (each.collectedAt > each.now) {
                EXPECT_EQ(TimeRewardWindow::IdleSeconds(), 0u);
                EXPECT_NE(window->skin()->txtTime->text().find("00:00:00"), std::string::npos);
            }
            window->Close();
        }
        RunFrames(30);
    }
}

TEST_F(IdleRewardWindows, TheFirstFastRewardIsFreeAndLaterOnesCostDiamondsOrAVideo) {
    WindowManager::Open<TimeRewardWindow>()->skin()->btnFastReward->FireClick();
    Ref<FastTimeRewardWindow> fast = WindowManager::GetWindow<FastTimeRewardWindow>();
    ASSERT_TRUE(fast);
    EXPECT_EQ(fast->skin()->ctrlCanGetReward->selectedIndex(), 2);
    // The packet was rolled before: a better rate since changes neither what it shows nor what it
    // pays.
    const DropInfo& coins = *model().lstNextFastTimeRewardDropItem[0];
    ASSERT_EQ(coins.dropItemId, ItemDefine::COIN_ITEM_ID);
    const int packetCoins = coins.dropItemCount;
    MatchTokenModel::inst()->UpdateBuyMatchToken(true);
    EXPECT_EQ(
        fast->skin()->lstRewardItem->ItemAt<UITimeRewardGrid>(0)->frmItemGrid->txtItemCount->text(),
        "x" + std::to_string(packetCoins));
    const int heldCoins = game().GetCoin();
    const int diamonds = game().GetDiamond();
    fast->skin()->btnReward->FireClick();
    EXPECT_EQ(game().GetCoin(), heldCoins + packetCoins);
    EXPECT_EQ(model().fastRewardReceivedTimes, 1);
    EXPECT_EQ(game().GetDiamond(), diamonds);
    RunFrames(30);
    EXPECT_FALSE(fast);

    Clock::Set(START().AddHours(8));
    fast = WindowManager::Open<FastTimeRewardWindow>();
    ASSERT_TRUE(fast);
    EXPECT_EQ(fast->skin()->ctrlCanGetReward->selectedIndex(), 1);
    game().ChangeDiamond(100);
    const int before = game().GetDiamond();
    fast->skin()->btnDiamondBuy->FireClick();
    EXPECT_EQ(game().GetDiamond(), before - TimeRewardDefine::BUY_FAST_REWARD_DIAMOND);
    EXPECT_EQ(model().fastRewardReceivedTimes, 2);
}

TEST_F(IdleRewardWindows, TooFewDiamondsBuyNothing) {
    model().fastRewardReceivedTimes = 1;
    const Ref<FastTimeRewardWindow> fast = WindowManager::Open<FastTimeRewardWindow>();
    game().ChangeDiamond(-game().GetDiamond());
    fast->skin()->btnDiamondBuy->FireClick();
    EXPECT_EQ(model().fastRewardReceivedTimes, 1);
    EXPECT_TRUE(fast);
}

}  // namespace
}  // namespace tarnwick
