#include "game/liveops/screens/TimeRewardWindows.h"

#include "game/core/GameManager.h"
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

TEST_F(IdleRewardWindows, AClockSetBackShowsNoIdleTimeAndWaitsAnHour) {
    model().SaveLastRewardTime(START().AddHours(5));
    const Ref<TimeRewardWindow> window = WindowManager::Open<TimeRewardWindow>();
    EXPECT_EQ(TimeRewardWindow::IdleSeconds(), 0u);
    EXPECT_NE(window->skin()->txtTime->text().find("00:00:00"), std::string::npos);
    EXPECT_EQ(window->skin()->ctrlCanGetReward->selectedIndex(), 0);
    EXPECT_NE(window->skin()->btnCantReward->text().find("01:00:01"), std::string::npos);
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
