/*
 * Walks the tutorial to one step, opens the window it belongs to and clicks the buttons it points
 * at, checking when the step counts as complete. GuideModel holds the current step's key, and the
 * windows show their guide frame according to it. The feature or section is therefore made ready
 * before ReachStep, and the window opened after it.
 */
#include "game/home/GuideModel.h"
#include "game/home/GuideTool.h"
#include "game/liveops/AchievementRewardModel.h"
#include "game/liveops/MatchTokenModel.h"
#include "game/liveops/TimeRewardModel.h"
#include "game/liveops/screens/AchievementRewardWindow.h"
#include "game/liveops/screens/TimeRewardWindows.h"
#include "game/ui/WinTool.h"
#include "game/ui/WindowManager.h"
#include "support/game/ModelTest.h"

namespace tarnwick {
namespace {

// The tutorial's steps of the idle and ladder windows, taken by their pointed buttons.
class DailyGuide : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        WinTool::RegisteWindows();
    }
    static std::string Current() { return GuideModel::inst()->currGuideKey(); }
    // Completes the steps before it, as the player would have.
    static void ReachStep(const std::string& key) {
        // Brings the current step up to date before the loop reads it. An empty key means that no
        // step is left, and ends the loop as well.
        GuideTool::CheckCurrGuide();
        while (!Current().empty() && Current() != key) GuideTool::SetGuideComplete(Current());
        // Fails when the steps ran out before the wanted one. ASSERT leaves only this helper, so
        // the calling test still runs on.
        ASSERT_EQ(Current(), key);
    }
};

TEST_F(DailyGuide, TheFastRewardStepIsPointedAtAndCompletedInBothWindows) {
    TimeRewardModel::inst()->UnlockTimeReward();
    ReachStep(GuideKey::RECEIVE_FAST_TIME_REWARD);
    const Ref<TimeRewardWindow> idle = WindowManager::Open<TimeRewardWindow>();
    EXPECT_TRUE(idle->skin()->frmGuide->visible());
    idle->skin()->btnFastReward->FireClick();
    const Ref<FastTimeRewardWindow> fast = WindowManager::GetWindow<FastTimeRewardWindow>();
    ASSERT_TRUE(fast);
    // Opening the second window does not finish the step: the guide frame shows there too, and
    // only the click on its reward button completes it.
    EXPECT_TRUE(fast->skin()->frmGuide->visible());
    fast->skin()->btnReward->FireClick();
    EXPECT_NE(Current(), GuideKey::RECEIVE_FAST_TIME_REWARD);
    EXPECT_TRUE(GuideModel::inst()->IsGuideComplete(GuideKey::RECEIVE_FAST_TIME_REWARD));
}

TEST_F(DailyGuide, TheLadderStepEndsOnceNothingMoreCanBeClaimed) {
    MatchTokenModel::inst()->UnlockMatchToken();
    const List<AchievementRewardData>& ladder =
        AchievementRewardModel::inst()->lstAchievementRewardData();
    ReachSection(ladder[2].section);  // the two rungs of the section before it are reached
    ReachStep(GuideKey::GET_ACHIEVEMENT_REWARD);
    const Ref<AchievementRewardWindow> window = WindowManager::Open<AchievementRewardWindow>();
    EXPECT_TRUE(window->skin()->frmGuide->visible());
    window->skin()->btnAchievementReward->FireClick();
    // One of the two reached rungs is still unclaimed, so the step stays current; the second click
    // takes the last one and ends it.
    EXPECT_EQ(Current(), GuideKey::GET_ACHIEVEMENT_REWARD);
    window->skin()->btnAchievementReward->FireClick();
    EXPECT_TRUE(GuideModel::inst()->IsGuideComplete(GuideKey::GET_ACHIEVEMENT_REWARD));
    EXPECT_TRUE(window->skin()->frmGuide->visible());  // now at the way out
}

}  // namespace
}  // namespace tarnwick
