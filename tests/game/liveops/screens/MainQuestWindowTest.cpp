/*
 * Covers the main quest window and the routes by which QuestTool::GoToQuest leads from a quest to
 * the place where it can be done. The window pops up on its own for a waiting claim, and after the
 * claim it takes up the next quest in place. Routes show themselves as opened windows, as messages
 * to the store or as a changed game mode, so the tests listen for these and look at WindowManager.
 */
#include "game/liveops/screens/MainQuestWindow.h"

#include "engine/data/Prefs.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/core/GameModel.h"
#include "game/core/Message.h"
#include "game/liveops/QuestModel.h"
#include "game/liveops/QuestTool.h"
#include "game/pets/screens/SelectPetWindow.h"
#include "game/store/offers/PurchaseWindowTool.h"
#include "game/ui/WinTool.h"
#include "game/ui/WindowManager.h"
#include "support/game/Drops.h"
#include "support/game/ModelTest.h"

namespace tarnwick {
namespace {

class MainQuestScreen : public ModelTest {
    void SetUp() override {
        ModelTest::SetUp();
        WinTool::RegisteWindows();
    }
};

void EnterABattle() {
    // The count is raised before the message, as a battle's start would leave it; the popup below
    // depends on this count and the quest on the message.
    ++BattleModel::inst()->enterBattleCount;
    Message::Send(MsgType::ENTER_BATTLE);
}

TEST_F(MainQuestScreen, ItOpensForAWaitingClaimFromTheSecondBattleAndMovesOnAfterIt) {
    EnterABattle();
    // A claim is already waiting after the first battle, yet the popup holds back until the
    // second.
    PurchaseWindowTool::ShowMainPagePurchaseAutoPopupWindow(false);
    EXPECT_FALSE(WindowManager::GetWindow<MainQuestWindow>());
    EnterABattle();
    PurchaseWindowTool::ShowMainPagePurchaseAutoPopupWindow(false);
    // The same skin is read again after the claim, because the window stays open and only changes
    // its contents.
    const UIMainQuestFrame& skin = *WindowManager::GetWindow<MainQuestWindow>()->skin();
    EXPECT_EQ(skin.pgbQuest->value(), 1);
    EXPECT_TRUE(skin.btnReward->shown());
    EXPECT_FALSE(skin.txtCountsFromNow->shown());
    const Rect opened = WindowManager::GetWindow<MainQuestWindow>()->content()->RectOnStage();

    skin.btnReward->FireClick();
    const Rect next = WindowManager::GetWindow<MainQuestWindow>()->content()->RectOnStage();
    EXPECT_EQ(next.y, opened.y) << "the next quest opens down from where the last one stood";
    EXPECT_NE(next.height, opened.height);
    EXPECT_EQ(skin.txtQuestDesc->text(),
              QuestTool::GetQuestDesc(QuestModel::inst()->GetQuestData(QuestId::MATCH_TOKEN)));
    EXPECT_FALSE(skin.btnReward->shown());
    EXPECT_TRUE(skin.txtCountsFromNow->shown()) << "chests opened before it do not count";

    bool sentToChests = false;
    Message::AddListener(MsgType::GO_TO_STORE_EQUIP_CHEST, GameLifetime(),
                         [&] { sentToChests = true; });
    skin.btnGoTo->FireClick();
    EXPECT_TRUE(sentToChests);
    // Following the route closes the quest window too, leaving the stage without windows.
    EXPECT_FALSE(WindowManager::HasWindowInStage());
}

TEST_F(MainQuestScreen, WithoutAQuestItPaysNothingAndStillCloses) {
    // Removing the saved quests and reading the save again leaves the window without a quest to
    // show, so neither button has anything to pay or to follow.
    Prefs::DeleteKey("QuestInfo");
    game().ReadInfo();
    const int coins = game().GetCoin();
    const Ref<MainQuestWindow> window = WindowManager::Open<MainQuestWindow>();
    window->skin()->btnReward->FireClick();
    window->skin()->btnGoTo->FireClick();
    EXPECT_EQ(game().GetCoin(), coins);

    // The close button sits inside the nested frame and is found by name, hence the casts at each
    // level. After the click the window lives on while it closes and is gone within 30 frames.
    window->skin()
        ->GetChild("frame")
        .As<Container>()
        ->GetChild("btnClose")
        .As<Button>()
        ->FireClick();
    EXPECT_TRUE(window);
    RunFrames(30);
    EXPECT_FALSE(window);
}

TEST_F(MainQuestScreen, ARouteToAWindowClosesTheOthersFirst) {
    using enum QuestConditionType;
    const std::pair<QuestConditionType, const char*> routes[] = {
        {GET_FAST_TIME_REWARD_TIMES, "TimeRewardWindow"},
        {WATCH_AD_TIMES, "DailyGiftWindow"},
        {SPIN_SUPER_ROULETTE_TIMES, "SuperRouletteWindow"},
        {START_TEXAS_HOLDEM_POKER_TIMES, "BarDialogPokerWindow"},
        {RECEVIE_SECTION_PASS_REWARD_TIMES, "AchievementRewardWindow"},
    };
    for (const auto& [condition, window] : routes) {
        WindowManager::Open<MainQuestWindow>();
        // Only the condition type is filled in, which shows that these routes need nothing else
        // from the quest.
        QuestTool::GoToQuest(QuestData{.conditionType = condition});
        RunFrames(2);
        EXPECT_TRUE(WindowManager::IsOpenedOrOpening(window)) << window;
        EXPECT_FALSE(WindowManager::IsOpenedOrOpening("MainQuestWindow")) << window;
        // Clears the stage so that the next route starts without a window left by this one.
        WindowManager::CloseAllWindow();
    }
}

TEST_F(MainQuestScreen, GoingToHeroModeWaitsUntilItIsOpen) {
    const QuestData& quest = QuestModel::inst()->GetQuestData(QuestId::HERO_MODE);
    // The same call is made before and after the unlock: while hero mode is closed it leaves the
    // mode alone, afterwards it switches to it.
    QuestTool::GoToQuest(quest);
    EXPECT_FALSE(game().IsHeroMode());
    GameModel::inst()->UnlockHeroMode();
    QuestTool::GoToQuest(quest);
    EXPECT_TRUE(game().IsHeroMode());
}

// Pets are summoned from their shards, which the store's eggs give: the way to the quest that
// unlocks one is the pet page only while a pet there can be summoned.
TEST_F(MainQuestScreen, UnlockingAPetLeadsToTheEggsUntilAPetCanBeSummoned) {
    const QuestData& quest = QuestModel::inst()->GetQuestData(QuestId::PET);
    // The route is chosen by condition type, so the test first makes sure that the table's pet
    // quest still has the one it is about.
    ASSERT_EQ(quest.conditionType, QuestConditionType::UNLOCK_PET_SPECIFIED_COUNT);
    bool sentToEggs = false;
    Message::AddListener(MsgType::GO_TO_STORE_PET_EGG, GameLifetime(), [&] { sentToEggs = true; });
    QuestTool::GoToQuest(quest);
    EXPECT_TRUE(sentToEggs);
    EXPECT_FALSE(WindowManager::GetWindow<SelectPetWindow>());

    // Lowered again, since the first route raised it and the second must be seen not to.
    sentToEggs = false;
    // Ten of these are enough to summon a pet, which turns the same quest's route from the eggs to
    // the pet page.
    Give("13003x10");
    QuestTool::GoToQuest(quest);
    EXPECT_FALSE(sentToEggs);
    EXPECT_TRUE(WindowManager::GetWindow<SelectPetWindow>());
}

}  // namespace
}  // namespace tarnwick
