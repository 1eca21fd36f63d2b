/*
 * Moves the test clock and restarts the game to check when rewards fall due, what they pay and
 * what the save keeps. Restart makes the models read their saves again, RestartAfter lets time
 * pass first, and RunFrames gives the models that work by the frame a chance to catch up. The
 * tests of damaged data write to Prefs and then restart, so that the bad values come in the way a
 * real save does.
 */
#include "game/items/ItemTool.h"
#include "game/liveops/AchievementRewardModel.h"
#include "game/liveops/AchievementRewardTool.h"
#include "game/liveops/DailyGiftModel.h"
#include "game/liveops/DiamondMemberModel.h"
#include "game/liveops/MatchTokenModel.h"
#include "game/liveops/SignInModel.h"
#include "game/liveops/TimeRewardModel.h"
#include "game/liveops/TimeRewardTool.h"
#include "support/game/Drops.h"
#include "support/game/ModelTest.h"

namespace tarnwick {
namespace {

using DailyRewards = ModelTest;

TEST_F(DailyRewards, TheCalendarPaysOneRowOnEachDayThatThePlayerComes) {
    SignInModel::inst()->DrawCurRewardComplete();
    // The first 20 characters end just before the time of the claim, which is left out of the
    // comparison.
    EXPECT_EQ(Prefs::GetString("SignInInfo").substr(0, 20), R"({"day":2,"drawTime":)");
    // The next day opens 12 hours after this claim, not 24: after 11 hours one hour is left.
    RestartAfter(TimeSpan::FromHours(11));
    EXPECT_EQ(SignInModel::inst()->GetCurRewardStatus(2), SignInStatus::DrawCountDown);
    EXPECT_EQ(SignInModel::GetDrawCountDownDesc(), "01:00:00");
    RestartAfter(TimeSpan::FromDays(40));
    // Forty days away open day 2 only. Missed days do not pile up, so day 3 still waits.
    EXPECT_EQ(SignInModel::inst()->GetCurRewardStatus(2), SignInStatus::CanDraw);
    EXPECT_EQ(SignInModel::inst()->GetCurRewardStatus(3), SignInStatus::NotDraw);
}

TEST_F(DailyRewards, MembershipSharesComeDayByDayAndNotFromAClockSetBack) {
    DiamondMemberModel::inst()->BuyDiamondMemberSuccess();
    DiamondMemberModel::inst()->GetReward(0);
    // The hours count from the start, where the first share was claimed, and do not add up from
    // case to case. A share needs the full 24 hours, unlike the calendar above, which opens after
    // 12.
    for (const auto [hours, due] : {std::pair{-1, false}, {23, false}, {24, true}}) {
        Clock::Set(START().AddHours(hours));
        Restart();
        EXPECT_EQ(DiamondMemberModel::inst()->HasReward(), due) << hours;
    }
}

TEST_F(DailyRewards, IdleRewardsGatherByTheMinuteForTwoDays) {
    const float perMinute = TimeRewardTool::GetAddCoinPerMinute();
    EXPECT_TRUE(TimeRewardModel::inst()->CanDrawFastTimeReward());
    // A fast reward is worth 360 minutes of idle coins, with the fraction cut off.
    EXPECT_EQ(TimeRewardModel::inst()->lstNextFastTimeRewardDropItem[0]->dropItemCount,
              static_cast<int>(perMinute * 360));
    // 150 seconds hold two whole minutes; the remaining half minute pays nothing yet.
    Clock::Advance(150);
    RunFrames();
    EXPECT_FLOAT_EQ(TimeRewardModel::inst()->rewardCoin(), perMinute * 2);
    EXPECT_FALSE(TimeRewardModel::inst()->CanDrawTimeReward());
    RestartAfter(TimeSpan::FromDays(9));
    RunFrames(2);
    // Nine days away pay for 2880 minutes, which is two days of 24 * 60.
    EXPECT_FLOAT_EQ(TimeRewardModel::inst()->rewardCoin(), perMinute * 2880);
    EXPECT_FALSE(TimeRewardModel::inst()->lstDropInfo.empty());
}

// The next fast reward is saved merged, each item once: a list that names one twice was not rolled
// here, and is rolled anew rather than paid thousands of times over.
TEST_F(DailyRewards, ANextFastRewardSavedWithAnEntryRepeatedIsRolledAnew) {
    const std::string piece = R"({"dropItemId":"1024","dropItemCount":1})";
    std::string repeated = "[" + piece;
    for (int copy = 1; copy < 2000; ++copy) repeated += "," + piece;
    Prefs::SetString("NextFastTimeRewardDropedItem", repeated + "]");
    Restart();
    const DropList& next = TimeRewardModel::inst()->lstNextFastTimeRewardDropItem;
    ASSERT_FALSE(next.empty());
    // The saved list held only item 1024, one at a time, so a first entry with six hours of coins
    // shows a new roll.
    EXPECT_EQ(next[0]->dropItemCount,
              static_cast<int>(TimeRewardTool::GetAddCoinPerMinute() * 360));
    // Merging leaves the count as it is only if no item stands in the list twice.
    EXPECT_EQ(ItemTool::MergeDropInfos(next).Count(), next.Count());
}

TEST_F(DailyRewards, DamagedIdleTimesPayNoMoreThanTwoDays) {
    // The first two times lie about two thousand years back and the third far ahead, so the time
    // passed comes out huge by one and negative by the other. The pay must still stop at the two
    // days' limit.
    Prefs::SetString("TimeRewardLastAddCoinTime", "01/01/0001 00:00:00");
    Prefs::SetString("TimeRewardLastDropItemTime", "01/01/0001 00:00:00");
    Prefs::SetString("TimeRewardLastRewardTime", "12/31/9999 00:00:00");
    Restart();
    RunFrames(3);
    EXPECT_FLOAT_EQ(TimeRewardModel::inst()->rewardCoin(),
                    TimeRewardTool::GetAddCoinPerMinute() * 2880);
}

TEST_F(DailyRewards, PacksComeBackEachDayAndEachMonday) {
    DailyGiftModel::inst()->BuyDailyGiftGoods("1");
    DailyGiftModel::inst()->BuyWeeklyGiftGoods("2");
    // Four days after the start is a Sunday: the daily pack is back, the weekly one still counts
    // as bought.
    RestartAfter(TimeSpan::FromDays(4));
    EXPECT_FALSE(DailyGiftModel::inst()->IsDailyGiftGoodsBought("1"));
    EXPECT_TRUE(DailyGiftModel::inst()->IsWeeklyGiftGoodsBought("2"));
    // One day later it is Monday. There is no restart here, so the weekly pack must come back in
    // the running game.
    Clock::Set(START().AddDays(5));
    RunFrames();
    EXPECT_FALSE(DailyGiftModel::inst()->IsWeeklyGiftGoodsBought("2"));
}

TEST_F(DailyRewards, TheLadderIsClimbedAsFarAsThePlayerHasCome) {
    const auto claimAll = [] {
        int claims = 0;
        // Each update moves on by one rung, so the loop ends at the first rung not yet reached and
        // returns how many were claimed.
        for (; AchievementRewardTool::GetCanReward(); ++claims) {
            AchievementRewardTool::UpdateAchievementRewardProgress();
        }
        return claims;
    };
    EXPECT_EQ(claimAll(), 0);
    game().SaveSectionPassInfo(SectionGroup::NORMAL_MODE, 1, 0, 5);
    EXPECT_EQ(claimAll(), 3) << "both rungs of section 1, and the first of section 2 by its waves";
    Restart();
    EXPECT_EQ(AchievementRewardModel::inst()->achievementRewardIndex(), 3);
    // The hero ladder keeps an index of its own, which the three claims above have not moved.
    AchievementRewardModel::inst()->heroMode = true;
    EXPECT_EQ(AchievementRewardModel::inst()->achievementRewardIndex(), 0);
}

TEST_F(DailyRewards, KeysAreItemsAndANewPlayerHasOne) {
    Give("202x2 203x1");
    // Two keys given and the one that a new player starts with make 3. Purple keys start from
    // none.
    EXPECT_EQ(AchievementRewardModel::inst()->blueKeyCount(), 3);
    EXPECT_EQ(AchievementRewardModel::inst()->purpleKeyCount(), 1);
}

class SeasonPass : public ModelTest {
protected:
    static MatchTokenModel& pass() { return *MatchTokenModel::inst(); }
};

TEST_F(SeasonPass, ASeasonThatEndedMeanwhilePaysWhatWasLeftOnceAndKeepsItsGrid) {
    const uint32_t began = pass().GetMatchBeginTime();
    Give("211x120");
    ASSERT_EQ(pass().GetMatchTokenLevel(), 3);
    pass().DrawMatchTokenReward(1, false);
    const int coins = game().GetCoin();
    // Worked out before the season ends: level 3, at index 2, still owes its free diamonds. The
    // coins must not change, since the reward of level 1 has already been drawn.
    const int diamonds = game().GetDiamond() + pass().GetMatchTokenRewardDataList()[2].item1Cnt;
    // Fifteen days are one season of 14 and a day more. The second restart would show a payment
    // made twice.
    RestartAfter(TimeSpan::FromDays(15));
    Restart();
    EXPECT_EQ(game().GetCoin(), coins);
    EXPECT_EQ(game().GetDiamond(), diamonds);
    EXPECT_EQ(pass().GetMatchTokenCount(), 2);
    EXPECT_EQ(pass().GetMatchTokenLevel(), 1);
    // The new season begins exactly 14 days after the old one, not at the moment of the player's
    // return.
    EXPECT_EQ(pass().GetMatchBeginTime(), began + 14 * 86400);
}

TEST_F(SeasonPass, ALapsedSubscriptionDoesNotPayItsTrackTwice) {
    for (const bool subscribed : {true, false, true}) {
        pass().UpdateSubscribeMatchToken(subscribed);
        // Skipped in the first round, when nothing has been drawn. Later rounds must find nothing
        // left to claim, however the subscription has changed.
        if (pass().IsRewardDrawed(1, false)) EXPECT_TRUE(pass().GetUnclaimedRewards().empty());
        pass().OnceDrawAllReward();
    }
}

TEST_F(SeasonPass, ExtraRewardsNeedThePurchaseAndAHundredPointsEach) {
    // Enough for one extra reward but not for a second. The subscription alone does not open them;
    // the purchase does.
    pass().AddMatchTokenExperience(1699);
    pass().UpdateSubscribeMatchToken(true);
    EXPECT_FALSE(pass().CanReceiveExtraReward());
    pass().UpdateBuyMatchToken(true);
    EXPECT_TRUE(pass().CanReceiveExtraReward());
    pass().SetExtraRewardReceivedTimes(1);
    EXPECT_FALSE(pass().CanReceiveExtraReward());
}

TEST_F(SeasonPass, ACountOrLevelBelowOneReadsAsOne) {
    // The begin time lies far in the future but still fits in a uint32_t. The 50 expected below is
    // the whole way from level 1 to the next level.
    Prefs::SetString("MatchTokeInfo", R"({"count":-3,"level":0,"beginTime":4000000000})");
    Restart();
    EXPECT_EQ(pass().GetNextMatchRemainKillCnt(), 50);
}

}  // namespace
}  // namespace tarnwick
