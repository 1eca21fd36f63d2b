#include "engine/data/Prefs.h"
#include "game/core/GameManager.h"
#include "game/data/PrefsKey.h"
#include "game/liveops/AchievementRewardModel.h"
#include "game/liveops/QuestModel.h"
#include "game/liveops/QuestTool.h"
#include "game/liveops/SignInModel.h"
#include "game/liveops/TimeRewardModel.h"
#include "journeys/FaultPlay.h"
#include "support/game/PlayTest.h"

// A player's day of rewards, by touch alone, from a save that is on its second section: the idle
// rewards greet it, the sign-in hub pays the day's card, battles fill the daily quests, the ladder
// pays two rungs, which its achievement counts; and all of it holds after a restart.
namespace tarnwick {
namespace {

constexpr int LADDER_ACHIEVEMENT = 3001501;
constexpr int FIRST_TIER = 0;

class DailyRewardsJourneyTest : public PlayTest {
protected:
    void SetUp() override {
        FaultPlay::Fill(FaultPlay::SaveKind::MIDDLING);
        for (const PrefsKeyStruct& unlock :
             {PrefsKey::SIGN_IN_UNLOCKED, PrefsKey::TIME_REWARD_UNLOCKED,
              PrefsKey::DAILY_GIFT_UNLOCKED, PrefsKey::MATCH_TOKEN_UNLOCKED}) {
            Prefs::SetInt(unlock, 1);
        }
        Prefs::SetInt(PrefsKey::FAST_TIME_REWARD_RECEIVED_TIMES, 1);
        // Three and a half hours after the save was last played.
        Clock::Set(DateTime(2025, 3, 12, 15, 30));
        driver.Start();
    }

    // Taps through the reward windows until `window` is on top again.
    void BackTo(const std::string& window) {
        driver.WaitUntil(
            [&] {
                if (TopWindow() == window) return true;
                for (const char* path : {"txtContinue", "btnContinue"}) {
                    if (driver.CanTap(path)) {
                        driver.Tap(path);
                        break;
                    }
                }
                return false;
            },
            20, window);
    }
    // Enters a battle, which is what the daily quest counts, and gives it up.
    void EnterABattle() {
        driver.Tap("btnStart");
        driver.Wait(2);
        driver.WaitUntil(
            [&] {
                if (driver.scene() == "MainScene") return true;
                Do("fight 1");  // past whatever the battle asks first
                for (const char* path : {"btnPause", "btnHome", "btnSure"}) {
                    if (!driver.CanTap(path)) continue;
                    driver.Tap(path);
                    driver.Wait(0.5);
                }
                return false;
            },
            120, "the way home");
        // Past what greets the player at home; the main quest is claimed so that its window does
        // not come back.
        driver.WaitUntil(
            [&] {
                for (const char* path : {"txtContinue", "btnContinue", "btnReward", "btnClose"}) {
                    if (driver.CanTap(path)) {
                        driver.Tap(path);
                        break;
                    }
                }
                driver.Wait(0.5);
                return driver.windows().empty();
            },
            60, "the main screen");
    }
    static QuestState StateOf(int questId) {
        return QuestModel::inst()->GetQuestInfo(questId).questState;
    }
};

TEST_F(DailyRewardsJourneyTest, ADayOfRewardsIsTakenByTouchAndHoldsAfterARestart) {
    ASSERT_EQ(TopWindow(), "TimeRewardWindow");  // by itself, on return
    const int coins = GameManager::inst()->GetCoin();
    driver.Tap("btnReward");
    BackTo("TimeRewardWindow");
    EXPECT_GT(GameManager::inst()->GetCoin(), coins);
    driver.Tap("btnFastReward");
    Do("service ad rewarded");
    driver.Tap("btnReward");
    driver.Wait(2);
    BackTo("TimeRewardWindow");
    EXPECT_EQ(TimeRewardModel::inst()->fastRewardReceivedTimes, 2);
    driver.Tap("btnClose");
    driver.Wait(1);

    driver.Tap("btnSignIn");
    ASSERT_EQ(TopWindow(), "SignInWindow");
    driver.Tap("btnDraw");
    BackTo("SignInWindow");
    EXPECT_EQ(SignInModel::inst()->GetCurCanDrawDay(), 2);
    EXPECT_TRUE(driver.Describe("lstReward.1.lblDrawTime").At("visible").AsBool());
    driver.Tap("btnClose");
    driver.Wait(1);

    for (int battle = 0; battle < 3; ++battle) EnterABattle();
    driver.Tap("btnSignIn");
    driver.Tap("lstPageBtn.2");
    driver.Wait(1);
    while (driver.CanTap("lstQuest.0.btnReward")) {
        driver.Tap("lstQuest.0.btnReward");
        BackTo("SignInWindow");
        driver.Wait(2);
    }
    EXPECT_GE(QuestModel::inst()->dailyQuestPoint(), 25);
    driver.Tap("btnReward0");
    BackTo("SignInWindow");
    EXPECT_TRUE(QuestModel::inst()->DailyQuestPointRewardReceived(FIRST_TIER));
    driver.Tap("btnClose");
    driver.Wait(1);

    driver.Tap("btnAchievement");
    ASSERT_EQ(TopWindow(), "AchievementRewardWindow");
    for (int rung = 0; rung < 2; ++rung) {
        driver.Tap("btnAchievementReward");
        driver.Wait(1);
    }
    driver.Tap("btnClose");
    driver.Wait(1);
    ASSERT_EQ(StateOf(LADDER_ACHIEVEMENT), QuestState::COMPLETED);
    driver.Tap("btnSignIn");
    driver.Tap("lstPageBtn.3");
    driver.Wait(1);
    driver.Tap("lstQuest.0.btnReward");
    BackTo("SignInWindow");
    EXPECT_EQ(StateOf(LADDER_ACHIEVEMENT), QuestState::REWARDED);
    const int ladder = AchievementRewardModel::inst()->achievementRewardIndex();

    driver.Stop();
    driver.Start();
    EXPECT_EQ(SignInModel::inst()->GetCurCanDrawDay(), 2);
    EXPECT_EQ(TimeRewardModel::inst()->fastRewardReceivedTimes, 2);
    EXPECT_TRUE(QuestModel::inst()->DailyQuestPointRewardReceived(FIRST_TIER));
    EXPECT_EQ(StateOf(LADDER_ACHIEVEMENT), QuestState::REWARDED);
    EXPECT_EQ(AchievementRewardModel::inst()->achievementRewardIndex(), ladder);
}

}  // namespace
}  // namespace tarnwick
