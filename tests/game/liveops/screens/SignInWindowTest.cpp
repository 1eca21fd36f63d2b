/*
 * Exercises the sign-in hub, a window whose tabs hold the sign-in cards, the daily and achievement
 * quests and the diamond membership's shares. Tests put the shared models into a state, open the
 * hub, press its widgets and then read both the models and the redrawn rows. The page it opens on
 * depends on what is waiting to be claimed, so tests about quests first draw the day's sign-in
 * reward to have the daily page come up. Frames are run wherever a redraw, a slide or a closing
 * needs time to finish.
 */
#include "game/liveops/screens/SignInWindow.h"

#include "engine/core/Random.h"
#include "game/core/GameManager.h"
#include "game/items/DropTool.h"
#include "game/items/ItemModel.h"
#include "game/liveops/DiamondMemberModel.h"
#include "game/liveops/QuestCommonds.h"
#include "game/liveops/QuestModel.h"
#include "game/liveops/QuestTool.h"
#include "game/liveops/SignInModel.h"
#include "game/ui/GetItemWindow.h"
#include "game/ui/WinTool.h"
#include "game/ui/WindowManager.h"
#include "support/game/ModelTest.h"
#include "widgets/package/UiPackage.h"

namespace tarnwick {
namespace {

using Page = SignInWindow::FramePage;

class SignInHub : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        WinTool::RegisteWindows();
    }

    // Closes whatever is open and lets the closing finish before opening again, so that each call
    // gets a new hub that chooses its page from the models as they stand now.
    static Ref<SignInWindow> OpenHub() {
        WindowManager::CloseAllWindow();
        RunFrames(30);
        return WindowManager::Open<SignInWindow>();
    }
    static UISignInRewardCom& Card(const SignInWindow& hub, int index) {
        return *hub.skin()->rewardFrame->lstReward->ItemAt<UISignInRewardCom>(index);
    }
    static const QuestData& FirstQuest(QuestGroup group) {
        return *QuestTool::GetSortedValidQuestDataListByGroup(group).at(0);
    }
    // Claims only what is already COMPLETED and leaves other quests as they are, so that no daily
    // reward is left waiting to draw the hub to that page.
    static void ClaimCompletedDailyQuests() {
        for (const QuestData* quest :
             QuestTool::GetSortedValidQuestDataListByGroup(QuestGroup::DAILY)) {
            if (QuestModel::inst()->GetQuestInfo(quest->questId).questState ==
                QuestState::COMPLETED) {
                ReceiveQuestRewardCommond(*quest).Excute();
            }
        }
    }
    static void CompleteAllDailyQuests() {
        for (const QuestData* quest :
             QuestTool::GetSortedValidQuestDataListByGroup(QuestGroup::DAILY)) {
            QuestModel::inst()->ChangeQuestState(quest->questId, QuestState::COMPLETED);
        }
    }
};

// Built ahead out of sight, the hub leaves no window behind and draws nothing from the game's
// chance, though its rows roll the rewards that they show; and it still opens as it would have.
TEST_F(SignInHub, APreparedHubLeavesTheStageAndChanceAloneAndStillOpens) {
    // The check after Prepare would prove nothing if the package had been loaded already.
    ASSERT_FALSE(UiPackage::IsAdded("SignIn"));
    // This is a copy of the random stream, not a reference. Each side draws one number afterwards,
    // and the two agree only if Prepare left the game's own stream where it was.
    RandomStream expected = Random::Source();
    SignInWindow::Prepare();
    EXPECT_TRUE(UiPackage::IsAdded("SignIn"));
    EXPECT_FALSE(WindowManager::HasWindowInStage());
    EXPECT_EQ(Random::Source().Next(), expected.Next());

    const Ref<SignInWindow> hub = OpenHub();
    ASSERT_TRUE(hub);
    EXPECT_EQ(hub->page(), Page::SIGN_IN);
    EXPECT_TRUE(Card(*hub, 0).btnDraw->shown());
}

TEST_F(SignInHub, TheDaysCardIsClaimedOnceAndTheNextWaitsUntilMidnight) {
    const Ref<SignInWindow> hub = OpenHub();
    EXPECT_EQ(hub->page(), Page::SIGN_IN);
    UISignInRewardCom& today = Card(*hub, 0);
    UISignInRewardCom& tomorrow = Card(*hub, 1);
    ASSERT_TRUE(today.btnDraw->shown());
    EXPECT_FALSE(tomorrow.btnDraw->shown());

    const int diamonds = game().GetDiamond();
    today.btnDraw->FireClick();
    EXPECT_GT(game().GetDiamond(), diamonds);
    EXPECT_TRUE(WindowManager::IsOpenedOrOpening<GetItemWindow>());
    // The model moves on to day 2 at once, but the second card still counts down: from noon to
    // midnight is the 12:00:00 expected below.
    EXPECT_EQ(SignInModel::inst()->GetCurCanDrawDay(), 2);
    EXPECT_EQ(today.ctrlDrawState->selectedIndex(), static_cast<int>(SignInStatus::HasDraw));
    EXPECT_FALSE(today.btnDraw->shown());
    EXPECT_EQ(tomorrow.ctrlDrawState->selectedIndex(),
              static_cast<int>(SignInStatus::DrawCountDown));
    EXPECT_EQ(tomorrow.lblDrawTime->text(), "12:00:00");

    today.btnDraw->FireClick();  // a stale press of a hidden button pays nothing
    EXPECT_EQ(SignInModel::inst()->GetCurCanDrawDay(), 2);

    Clock::Set(START().AddHours(12));
    RunFrames(60);
    EXPECT_EQ(tomorrow.ctrlDrawState->selectedIndex(), static_cast<int>(SignInStatus::CanDraw));
}

TEST_F(SignInHub, OnlyPurpleItemsAndAboveGlow) {
    const Ref<SignInWindow> hub = OpenHub();
    const List<SignInRewardData>& rows = SignInModel::inst()->lstRewardData;
    int glowing = 0;
    // The last reward row has no card in this list, so the walk stops one short of the row count.
    for (int i = 0; i < rows.Count() - 1; ++i) {
        const ItemData& first = *ItemModel::inst()->GetItemData(rows[i].itemId1);
        const bool glows =
            static_cast<bool>(Card(*hub, i).rewardCom1->effectHolderMiddle->object());
        EXPECT_EQ(glows, first.itemQuality >= ItemQuality::PURPLE) << rows[i].itemId1;
        glowing += glows;
    }
    // Without this the loop would also pass if nothing glowed and no first item were purple.
    EXPECT_GT(glowing, 0);
}

TEST_F(SignInHub, ItOpensOnThePageThatMostNeedsThePlayer) {
    // With the sign-in reward drawn and completed daily quests claimed, nothing on those two pages
    // is waiting, and the daily page is where the hub falls back to.
    SignInModel::inst()->DrawCurRewardComplete();
    ClaimCompletedDailyQuests();
    EXPECT_EQ(OpenHub()->page(), Page::DAILY_QUEST);

    QuestModel::inst()->ChangeQuestState(FirstQuest(QuestGroup::ACHIEVEMENT).questId,
                                         QuestState::COMPLETED);
    EXPECT_EQ(OpenHub()->page(), Page::ACHIEVEMENT_QUEST);
    // The achievement is still unclaimed here, so this shows that a finished daily quest goes
    // before a finished achievement.
    CompleteAllDailyQuests();
    EXPECT_EQ(OpenHub()->page(), Page::DAILY_QUEST);

    DiamondMemberModel::inst()->BuyDiamondMemberSuccess();
    // Collects every share but the last, which is row 13 of the list. Twenty days on that share is
    // due, and so is a new sign-in reward, yet the membership page comes first.
    for (int share = 0; share < DiamondMemberDefine::DIAMOND_MEMBER_DAY_COUNT - 1; ++share) {
        DiamondMemberModel::inst()->GetReward(share);
    }
    Clock::Set(START().AddDays(20));
    const Ref<SignInWindow> hub = OpenHub();
    EXPECT_EQ(hub->page(), Page::DIAMOND_MEMBER_BOUGHT);
    EXPECT_TRUE(hub->skin()->lstPageBtn->GetChildAt(1)->visible());

    // Collecting the last share moves the hub on, and its tab goes.
    const auto last =
        hub->skin()->frmDiamondMemberReward->lstReward->ItemAt<UIDiamondMemberRewardCom>(13);
    ASSERT_TRUE(last->btnDraw->shown());
    last->btnDraw->FireClick();
    EXPECT_EQ(hub->page(), Page::SIGN_IN);  // a new day has come meanwhile
    // The page changes within the press itself, but the tab needs some frames to go.
    RunFrames(50);
    EXPECT_FALSE(hub->skin()->lstPageBtn->GetChildAt(1)->visible());
}

// The hub builds only the page that it opens on; another is built when its tab is first tapped,
// and no quest news builds it before then.
TEST_F(SignInHub, APageIsBuiltWhenItIsFirstShown) {
    const Ref<SignInWindow> hub = OpenHub();
    ASSERT_EQ(hub->page(), Page::SIGN_IN);
    UISignInFrame& frame = *hub->skin();
    EXPECT_EQ(frame.rewardFrame->lstReward->childCount(),
              SignInModel::inst()->lstRewardData.Count() - 1);
    ListView& achievements = *frame.frmAchievementQuest->lstQuest;
    EXPECT_EQ(achievements.childCount(), 0);
    QuestModel::inst()->ChangeQuestState(FirstQuest(QuestGroup::ACHIEVEMENT).questId,
                                         QuestState::COMPLETED);
    // Gives the quest change time to reach the hub; a page that has not been shown must still hold
    // no rows afterwards.
    RunFrames(2);
    EXPECT_EQ(achievements.childCount(), 0);

    // Stands in for a tap on the tab. The tabs are numbered by PageBtnPage, an enum separate from
    // the FramePage that page() returns.
    frame.lstPageBtn->onClickItem.Send(
        static_cast<int>(SignInWindow::PageBtnPage::ACHIEVEMENT_QUEST));
    EXPECT_EQ(hub->page(), Page::ACHIEVEMENT_QUEST);
    EXPECT_EQ(achievements.childCount(),
              QuestTool::GetSortedValidQuestDataListByGroup(QuestGroup::ACHIEVEMENT).Count());
    EXPECT_TRUE(achievements.ItemAt<UIAchievementQuestItemFrame>(0)->btnReward->visible());
}

// Until the quests are renewed, the count to midnight stays at naught.
TEST_F(SignInHub, TheQuestCountdownStopsAtNaughtAndRestartsWithTheReset) {
    SignInModel::inst()->DrawCurRewardComplete();
    Clock::Set(START().AddHours(12).AddSeconds(-2));
    const Ref<SignInWindow> hub = OpenHub();
    ASSERT_EQ(hub->page(), Page::DAILY_QUEST);
    // Two seconds were left when the hub opened, and 180 frames are enough to use them up. Setting
    // the clock back to noon shows that the count runs down by itself: read from the clock it
    // would say 12:00:00, which it does only after the reset event.
    Clock::Set(START());
    RunFrames(45 * 4);
    const TextField& countdown = *hub->skin()->frmTitle->txtCoundDown;
    EXPECT_NE(countdown.text().find("00:00:00"), std::string::npos) << countdown.text();
    QuestModel::inst()->SendEvent(QuestEvent::DAILY_QUEST_RESET);
    EXPECT_NE(countdown.text().find("12:00:00"), std::string::npos) << countdown.text();
}

TEST_F(SignInHub, MembershipSharesAreNotDueWhileTheClockStandsBeforeThePurchase) {
    DiamondMemberModel::inst()->BuyDiamondMemberSuccess();
    // Thirty hours before a noon purchase is 06:00 on the previous day. The time since buying is
    // then negative, and only one share may be due, not all of them.
    Clock::Set(START().AddHours(-30));
    const Ref<SignInWindow> hub = OpenHub();
    ListView& list = *hub->skin()->frmDiamondMemberReward->lstReward;
    int due = 0;
    for (int i = 0; i < list.childCount(); ++i) {
        due += list.ItemAt<UIDiamondMemberRewardCom>(i)->btnDraw->shown();
    }
    EXPECT_EQ(due, 1);
}

// Only a claim slides a row out; a quest that is merely completed stays and is redrawn.
TEST_F(SignInHub, OnlyAClaimedQuestSlidesOut) {
    SignInModel::inst()->DrawCurRewardComplete();
    const Ref<SignInWindow> hub = OpenHub();
    UIDailyQuestFrame& daily = *hub->skin()->frmDailyQuest;
    // More than one row is needed for the others to have something to close up over.
    ASSERT_GT(daily.lstQuest->childCount(), 1);
    const QuestData& quest = FirstQuest(QuestGroup::DAILY);
    QuestModel::inst()->ChangeQuestState(quest.questId, QuestState::COMPLETED);
    EXPECT_FALSE(daily.showingCompleteQuestTransition());
    // The completed quest is redrawn by the next frames, so the top row is fetched only after
    // them; fetched earlier it might not show its button yet.
    RunFrames(2);
    const auto top = daily.lstQuest->ItemAt<UIDailyQuestItemFrame>(0);
    ASSERT_TRUE(top->btnReward->shown());

    const int points = QuestModel::inst()->dailyQuestPoint();
    // The points are paid in the press, before the row has moved. The page takes no touches while
    // the slide runs, which keeps a second press from landing on a moving row.
    top->btnReward->FireClick();
    EXPECT_GT(QuestModel::inst()->dailyQuestPoint(), points);
    EXPECT_TRUE(daily.showingCompleteQuestTransition());
    EXPECT_FALSE(daily.touchable());
    WindowManager::CloseAllWindow();  // the hub too, in the middle of the slide
    // Long enough for the slide to have ended had the hub stayed open, so a callback left over
    // from it would run here, after the window is gone.
    RunFrames(200);
    EXPECT_FALSE(hub);
}

// A daily row shows the points that its quest pays, and the quest pays nothing that the player
// would not see: no coins or diamonds, which only the top bar would show and the hub lies over it;
// a material beside the points opens the window of what was gained, and points alone open none.
TEST_F(SignInHub, ADailyQuestPaysThePointsThatItsRowShowsAndShowsAllElseItPays) {
    SignInModel::inst()->DrawCurRewardComplete();
    CompleteAllDailyQuests();
    const Ref<SignInWindow> hub = OpenHub();
    ASSERT_EQ(hub->page(), Page::DAILY_QUEST);
    RunFrames(2);
    UIDailyQuestFrame& daily = *hub->skin()->frmDailyQuest;
    const List<const QuestData*> quests =
        QuestTool::GetSortedValidQuestDataListByGroup(QuestGroup::DAILY);
    ASSERT_EQ(daily.lstQuest->childCount(), quests.Count());
    GameManager& game = *GameManager::inst();
    for (int row = 0; row < quests.Count(); ++row) {
        const QuestData& quest = *quests[row];
        SCOPED_TRACE(quest.questId);
        // The row's text and the balances are read before the claim, because the claim changes the
        // points and redraws the list.
        const std::string shown =
            daily.lstQuest->ItemAt<UIDailyQuestItemFrame>(row)->txtRewardPoint->text();
        const int coins = game.GetCoin(), diamonds = game.GetDiamond();
        const int points = QuestModel::inst()->dailyQuestPoint();
        ReceiveQuestRewardCommond(quest).Excute();
        RunFrames(2);
        EXPECT_EQ(std::to_string(QuestModel::inst()->dailyQuestPoint() - points), shown);
        EXPECT_EQ(game.GetCoin(), coins);
        EXPECT_EQ(game.GetDiamond(), diamonds);
        // Starts true and turns false at the first possible drop other than item 211, the points.
        // It looks at all that the quest can drop, not at what this claim happened to roll.
        bool pointsAlone = true;
        for (const PreviewDropInfo& drop : DropTool::GetAllCanDropItems(quest.questRewardDropId))
            pointsAlone = pointsAlone && drop.dropItemId == "211";
        const Ref<GetItemWindow> gained = WindowManager::GetWindow<GetItemWindow>();
        EXPECT_EQ(!gained, pointsAlone) << "the window of what was gained";
        // A window left open would be found again on the next row and make a quest that pays
        // points alone seem to have shown one.
        if (gained) WindowManager::Close(gained);
        RunFrames(2);
    }
}

TEST_F(SignInHub, ATierClaimsOnceItsPointsAreGathered) {
    const Ref<SignInWindow> hub = OpenHub();
    UIDailyQuestFrame& daily = *hub->skin()->frmDailyQuest;
    UIDailyQuestPointRewardBtn& first = *daily.frmDailyQuestPointReward->btnRewards[0];
    // Below the tier's points the same button shows the list of its items and claims nothing; once
    // they are gathered, a press claims the tier.
    first.FireClick();
    EXPECT_TRUE(daily.frmItemListTip->visible());
    EXPECT_FALSE(QuestModel::inst()->DailyQuestPointRewardReceived(0));

    QuestModel::inst()->SetDailyQuestPoint(1000);
    // The button reaches state 1, claimable, only after some frames; the claim below moves it to
    // state 2 within the press.
    RunFrames(100);
    EXPECT_EQ(first.ctrlRewardState->selectedIndex(), 1);
    first.FireClick();
    EXPECT_TRUE(QuestModel::inst()->DailyQuestPointRewardReceived(0));
    EXPECT_EQ(first.ctrlRewardState->selectedIndex(), 2);
}

}  // namespace
}  // namespace tarnwick
