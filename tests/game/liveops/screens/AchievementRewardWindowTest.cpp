/*
 * Opens the achievement ladder's window over a player moved to a chosen section, clicks its claim
 * button and checks model, saved progress and controls. Each click claims one rung, in ladder
 * order, and the window redraws itself for the next. Restart then shows that the claimed position
 * is read back from the save.
 */
#include "game/liveops/screens/AchievementRewardWindow.h"

#include "engine/data/Prefs.h"
#include "game/battle/runtime/SectionData.h"
#include "game/core/GameManager.h"
#include "game/core/Message.h"
#include "game/data/GameText.h"
#include "game/liveops/AchievementRewardModel.h"
#include "game/liveops/QuestModel.h"
#include "game/liveops/QuestTool.h"
#include "game/ui/WinTool.h"
#include "game/ui/WindowManager.h"
#include "support/game/ModelTest.h"

namespace tarnwick {
namespace {

constexpr int LADDER_QUEST = 3001501;

class LadderScreen : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        WinTool::RegisteWindows();
    }
};

TEST_F(LadderScreen, EachReachedRungIsClaimedOnceAndInOrder) {
    const List<AchievementRewardData>& ladder =
        AchievementRewardModel::inst()->lstAchievementRewardData();
    ReachSection(ladder[2].section);  // the first two rungs lie in the section passed before it
    int claims = 0;
    Message::AddListener(MsgType::RECEIVE_ACHIEVEMENT_REWARD, GameLifetime(), [&] { ++claims; });
    const Ref<AchievementRewardWindow> window = WindowManager::Open<AchievementRewardWindow>();
    UIAchievementRewardFrame& frame = *window->skin();
    EXPECT_EQ(frame.ctrlAchievementCanGet->selectedIndex(), 1);
    const int diamonds = game().GetDiamond();
    // Two clicks claim two rungs, each sending its own message. What is saved is the reward index
    // of the last claimed rung, here that of ladder[1].
    frame.btnAchievementReward->FireClick();
    frame.btnAchievementReward->FireClick();
    EXPECT_EQ(claims, 2);
    EXPECT_EQ(Prefs::GetInt("AchievementRewardProgress"), ladder[1].rewardIndex());
    EXPECT_EQ(frame.ctrlAchievementCanGet->selectedIndex(), 0);
    EXPECT_FALSE(frame.btnAchievementReward->shown());
    // The rungs need not pay diamonds, so the amount is only required not to fall.
    EXPECT_GE(game().GetDiamond(), diamonds);
    // The achievement of claimed rungs counts them, and leads back here.
    const QuestData& rungs = QuestModel::inst()->GetQuestData(LADDER_QUEST);
    EXPECT_EQ(QuestModel::inst()->GetQuestInfo(LADDER_QUEST).hasQuestConditionValue, 2);
    window->Close();
    // Close only begins the closing; the frames let it finish, after which the reference to the
    // window tests false.
    RunFrames(30);
    ASSERT_FALSE(window);
    QuestTool::GoToQuest(rungs);
    EXPECT_TRUE(WindowManager::GetWindow<AchievementRewardWindow>());

    Restart();
    // Positions count from zero, so with rungs 0 and 1 claimed the index stands at 2, the next one
    // to claim.
    EXPECT_EQ(AchievementRewardModel::inst()->achievementRewardIndex(), 2);
}

TEST_F(LadderScreen, TheLastRungLeavesTheLadderClaimed) {
    AchievementRewardModel& model = *AchievementRewardModel::inst();
    const List<AchievementRewardData>& ladder = model.lstAchievementRewardData();
    // Marks everything up to the last rung but one as claimed, so a single click finishes the
    // ladder. The restart makes the model take this from the save.
    model.SetAchievementRewardProgress(ladder[ladder.Count() - 2].rewardIndex());
    Restart();
    WinTool::RegisteWindows();
    const List<AchievementRewardData>& reloaded =
        AchievementRewardModel::inst()->lstAchievementRewardData();
    ReachSection(reloaded[reloaded.Count() - 1].section);
    const int current = game().GetSectionPassInfo(SectionGroup::NORMAL_MODE).currSectionIndex;
    // Reaching the last rung's section does not yet fulfil the rung, so the record of that section
    // is raised as well, keeping the current index.
    game().SaveSectionPassInfo(SectionGroup::NORMAL_MODE, current, 99, 99);
    const Ref<AchievementRewardWindow> window = WindowManager::Open<AchievementRewardWindow>();
    window->skin()->btnAchievementReward->FireClick();
    EXPECT_EQ(window->skin()->ctrlAchievementCanGet->selectedIndex(), 0);
    // With no rung left to show, the bottom text says that the reward has been claimed, and the
    // control returns to its unclaimable page.
    EXPECT_EQ(window->skin()->txtBottom->text(), GameText::ARICHIEVEMENT_REWARD_GETED());
}

}  // namespace
}  // namespace tarnwick
