#include "MainScreenFixture.h"
#include "engine/data/Prefs.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/core/EventCenter.h"
#include "game/core/GameModel.h"
#include "game/core/Message.h"
#include "game/data/GameText.h"
#include "game/data/LangueDefine.h"
#include "game/data/LangueModel.h"
#include "game/data/PrefsKey.h"
#include "game/heroes/HeroModel.h"
#include "game/home/GuideModel.h"
#include "game/home/GuideTool.h"
#include "game/home/screens/MainInit.h"
#include "game/items/TalentModel.h"
#include "game/items/TalentTool.h"
#include "game/liveops/AchievementRewardModel.h"
#include "game/liveops/QuestModel.h"
#include "game/liveops/TimeRewardModel.h"
#include "game/liveops/screens/MainQuestWindow.h"
#include "game/liveops/screens/TimeRewardWindows.h"
#include "game/modes/ActivitySectionModel.h"
#include "game/modes/Expedition2Model.h"
#include "game/pets/PetModel.h"
#include "game/store/StoreModel.h"
#include "game/ui/CommonMarks.h"
#include "game/ui/WindowManager.h"
#include "support/Rects.h"
#include "support/game/Drops.h"
#include "support/game/LayoutRects.h"
#include "widgets/Graph.h"

namespace tarnwick {
namespace {

using MainSceneTest = MainScreenFixture;

std::string TipOf(const Ref<UIBottomBarBtn>& tab) {
    const std::string kind = tab->ctrlTipType->selectedPage();
    if (kind != "countTip") return kind;
    return tab->imgTip->component()->Expect<UICountTipFrame>().txtCount->text();
}

TEST_F(MainSceneTest, EachTabSlidesItsOwnPageInAndTheOthersOut) {
    TalentModel::inst()->UnlockTalent();
    ActivitySectionModel::inst()->SetActivitySectionOpenTime(Clock::Now());
    driver.Tap("btnShop");
    driver.RunFrames(2);
    EXPECT_GT(home().x(), 0);
    EXPECT_LT(home().x(), 2 * home().width() - 100) << "the page has jumped";

    const std::pair<const char*, Ref<Widget>> tabs[] = {
        {"btnShop", screen().frmStore},
        {"btnTalent", screen().frmTalent},
        {"btnChar", screen().frmEquip},
        {"btnActivity", screen().frmActivitySection},
        {"btnHome", screen().frmMain}};
    for (const auto& [tab, wanted] : tabs) {
        SCOPED_TRACE(tab);
        GoToTab(tab);
        EXPECT_NEAR(wanted->x(), 0, 1);
        for (const auto& [other, page] : tabs) EXPECT_EQ(page->visible(), page == wanted) << other;
        EXPECT_NEAR(bar().btnTalent->RectOnStage().right(), screen().width(), 1);
    }
}

TEST_F(MainSceneTest, ALockedTabShakesAndOnlyATapCountsAsAFirstClick) {
    driver.Tap("btnTalent");
    EXPECT_TRUE(bar().btnTalent->tlShakingLock->playing());
    Message::Send(MsgType::GO_TO_ACTIVITY_PAGE);
    EXPECT_FALSE(bar().btnActivity->tlShakingLock->playing());
    EXPECT_EQ(MainModel::inst()->activeBtn, BottomBarBtn::HOME);
    // The activities' tab says that growth quests open it, however far the chain has come.
    driver.Tap("btnActivity");
    EXPECT_TRUE(bar().btnActivity->tlShakingLock->playing());
    EXPECT_EQ(driver.Find("txtTip").text(), GameText::MAIN_QUEST_UNLOCK());
    for (const int done :
         {1001001, 1002005, 1002002, 1001002, 1001003, 1001005, 1002008, 1001008, 1001004}) {
        QuestModel::inst()->ChangeQuestState(done, QuestState::REWARDED);
    }
    QuestModel::inst()->ChangeQuestState(1001080, QuestState::NOT_COMPLETED);
    driver.Wait(3);
    driver.Tap("btnActivity");
    EXPECT_EQ(driver.Find("txtTip").text(), GameText::MAIN_QUEST_UNLOCK());
    EXPECT_EQ(MainModel::inst()->activeBtn, BottomBarBtn::HOME);

    Message::Send(MsgType::GO_TO_STORE);
    EXPECT_EQ(MainModel::inst()->activeBtn, BottomBarBtn::SHOP);
    GoToTab("btnShop");
    EXPECT_FALSE(Prefs::HasKey(PrefsKey::FIRST_CLICK_STORE_PAGE));
    GoToTab("btnHome");
    EXPECT_TRUE(StoreModel::inst()->showedThemeGiftTip());
    GoToTab("btnShop");
    EXPECT_EQ(Prefs::GetInt(PrefsKey::FIRST_CLICK_STORE_PAGE), 1);
}

TEST_F(MainSceneTest, TheTabsShowWhatThereIsToDo) {
    EXPECT_EQ(TipOf(bar().btnShop), "1");
    AchievementRewardModel::inst()->SetPurpleKeyCount(2);
    EXPECT_EQ(TipOf(bar().btnShop), "3");

    const std::string shard = PetModel::inst()->dicPetData.At(2001).petDebrisId;
    Give(shard + "x9");
    EXPECT_EQ(TipOf(bar().btnChar), "empty");
    Give(shard + "x1");
    EXPECT_EQ(TipOf(bar().btnChar), "tip");
    Give("2011x1");
    EXPECT_EQ(TipOf(bar().btnChar), "newTip");
    GoToTab("btnChar");
    EXPECT_EQ(TipOf(bar().btnChar), "canEquipTip");

    game().SetPlayerLv(5);
    TalentModel::inst()->UnlockTalent();
    game().ChangeCoin(100000);
    EXPECT_FALSE(bar().IsLocked(BottomBarBtn::TALENT));
    EXPECT_EQ(TipOf(bar().btnTalent), std::to_string(TalentTool::GetCanUpgradeTimes(true)));
    game().ChangeCoin(-game().GetCoin());
    EXPECT_EQ(TipOf(bar().btnTalent), "empty");
}

TEST_F(MainSceneTest, TheTutorialPointsAtATabUntilThePlayerIsThereAndThenAtStart) {
    EXPECT_TRUE(PointsAt(*bar().frmGuide, *bar().btnShop));
    EXPECT_FALSE(home().frmGuide->visible());
    GoToTab("btnShop");
    EXPECT_FALSE(bar().frmGuide->visible());

    GuideTool::SetGuideComplete(GuideKey::OPEN_STORE_EQUIP_CHEST_BLUE);
    GuideTool::SetGuideComplete(GuideKey::EQUIP_FIRST_WEAPON);
    EXPECT_TRUE(PointsAt(*bar().frmGuide, *bar().btnHome));
    GoToTab("btnHome");
    const Button& start = *home().btnStart;
    EXPECT_TRUE(PointsAt(*home().frmGuide, start));
    // The hand hangs beside the price, not over it.
    const Rect hand = home().frmGuide->FindChild("imgFinger")->RectOnStage();
    const Rect price = start.FindChild("txtCost")->RectOnStage();
    EXPECT_TRUE(start.RectOnStage().Contains(home().frmGuide->RectOnStage().centre()));
    EXPECT_TRUE(hand.x >= price.right() || hand.bottom() <= price.y);
    GoToTab("btnChar");
    EXPECT_FALSE(bar().frmGuide->visible()) << "the way home is shown only once";

    GoToTab("btnHome");
    driver.Tap("btnStart");
    EXPECT_TRUE(GuideModel::inst()->IsGuideComplete(GuideKey::ENTER_BATTLE));
}

// The page runs down to the bar: the arrow over a tab bobs down until its tip touches the tab's top
// edge, and sinks no further, onto the tab's red count; it keeps off the start button right above
// the middle tab.
TEST_F(MainSceneTest, TheArrowOverATabStandsOnItsEdgeClearOfTheStartButton) {
    const auto standsOn = [&](const Ref<UIBottomBarBtn>& tab) {
        SCOPED_TRACE(tab->name);
        ASSERT_TRUE(PointsAt(*bar().frmGuide, *tab));
        const Rect edge = tab->RectOnStage();
        const Rect start = home().btnStart->RectOnStage();
        const Widget& picture = *bar().frmGuide->FindChild("imgArrow");
        float lowest = 0;
        for (int look = 0; look < 12; ++look) {
            const Rect arrow = picture.LocalRectToDrawn({0, 0, picture.width(), picture.height()});
            EXPECT_NEAR(arrow.centre().x, edge.centre().x, 1);
            EXPECT_TRUE(arrow.right() <= start.x || start.right() <= arrow.x ||
                        start.bottom() <= arrow.y);
            lowest = std::max(lowest, arrow.y + arrow.height * UIGuideFrame::ARROW_TIP);
            driver.Wait(0.075);
        }
        EXPECT_NEAR(lowest, edge.y, 2);
    };
    standsOn(bar().btnShop);
    GoToTab("btnShop");
    GuideTool::SetGuideComplete(GuideKey::OPEN_STORE_EQUIP_CHEST_BLUE);
    GuideTool::SetGuideComplete(GuideKey::EQUIP_FIRST_WEAPON);
    standsOn(bar().btnHome);
}

// By the screen's right edge the name under an entry keeps close under its button in every
// language, however long its word: one that would run out towards the edge shrinks instead, down
// to the smallest type, at which the longest names reach a little past the button's sides.
TEST_F(MainSceneTest, TheNamesOfTheEntriesByTheRightEdgeKeepCloseUnderTheirButtons) {
    constexpr float OVERHANG = 12;
    Prefs::SetInt(PrefsKey::BAR_UNLOCKED, 1);
    Prefs::SetInt(PrefsKey::BAR_GUIDE_COMPLETE, 1);
    Restart();
    ASSERT_TRUE(home().btnBar->shown() && home().btnSuperRoulette->shown());
    for (const LangueConfig& langue : LangueDefine::LST_LANGUE_CONFIG) {
        LangueModel::inst()->ChangeLangue(std::string(langue.langueCode));
        EventCenter::Broadcast(SelfEventType::UPDATELANGUAGE);
        driver.Wait(1);
        for (const Ref<Button>& entry :
             List<Ref<Button>>{home().btnTimeReward, home().btnShop, home().btnBar, home().btnPoker,
                               home().btnSuperRoulette}) {
            if (!entry->shown()) continue;
            const Rect button = entry->RectOnStage();
            for (const Rect& word : WordsOnStage(*entry->GetChild("title"))) {
                EXPECT_TRUE(word.x >= button.x - OVERHANG &&
                            word.right() <= button.right() + OVERHANG)
                    << langue.langueCode << " " << entry->name << ": " << Describe(word)
                    << " under " << Describe(button);
            }
        }
    }
}

TEST_F(MainSceneTest, ANewLanguageOrARestoredSaveBuildsTheScreenAgainAtHome) {
    GoToTab("btnChar");
    const int widgetCount = UiRoot::inst()->childCount();
    LangueModel::inst()->ChangeLangue("zh_CN");
    EventCenter::Broadcast(SelfEventType::UPDATELANGUAGE);
    driver.Wait(1);
    EXPECT_EQ(TextOf("btnStart"), "开始");
    EXPECT_EQ(MainModel::inst()->activeBtn, BottomBarBtn::HOME);

    GameModel::inst()->UnlockHeroMode();
    MainInit::RebuildForRestoredSave();
    driver.RunFrames(2);
    // The second one ends a screen whose timers have not run yet.
    MainInit::RebuildForRestoredSave();
    driver.Wait(1);
    EXPECT_EQ(UiRoot::inst()->childCount(), widgetCount);
    EXPECT_TRUE(home().btnShop->visible()) << "hero mode opens the main shop";
}

TEST_F(MainSceneTest, ANoticeOfAnUnknownHeroDoesNotHoldBackTheLogin) {
    for (int battle = 0; battle < 2; ++battle) BattleModel::inst()->AddEnterCount(1);
    const int season = Expedition2Model::inst()->seasonInfo.season;
    Prefs::SetString(PrefsKey::NOTIFY_HERO_FUNCTION_ONLINE, "nobody");
    Clock::Advance(31 * 86400);
    Restart();
    EXPECT_FALSE(Prefs::HasKey(PrefsKey::NOTIFY_HERO_FUNCTION_ONLINE));
    EXPECT_TRUE(WasWarned("\"NotifyHeroFunctionOnline\" is unreadable and is set aside"));
    EXPECT_THAT(driver.windows(), testing::Contains("MainQuestWindow"));
    EXPECT_EQ(Expedition2Model::inst()->seasonInfo.season, season + 1);
    EXPECT_EQ(MainModel::inst()->mainQuestPosition, home().btnMainQuest->RectOnStage().centre());
}

TEST_F(MainSceneTest, AnInterruptedBattleIsOfferedBeforeTheOtherLoginWindows) {
    for (int battle = 0; battle < 2; ++battle) BattleModel::inst()->AddEnterCount(1);
    BattleModel::inst()->EnterSection(1);
    BattleModel::inst()->SaveBattleInitInfo();
    BattleModel::inst()->SaveBattleProgressInfo(BattleSaveProgressType::ALL);
    Restart();
    EXPECT_THAT(driver.windows(), testing::ElementsAre("ContinueBattleWindow"));
    driver.Tap("btnCancel");
    EXPECT_THAT(driver.windows(), testing::ElementsAre("MainQuestWindow"));
}

// A finished growth quest that is marked to show itself holds the home page until it is claimed:
// its close flies it into the Quests button, and it opens again at once. The next quest closes.
TEST_F(MainSceneTest, AWaitingClaimOpensItsQuestAgainAfterItsCloseUntilItIsClaimed) {
    for (int battle = 0; battle < 2; ++battle) {
        BattleModel::inst()->AddEnterCount(1);
        Message::Send(MsgType::ENTER_BATTLE);
    }
    Restart();
    ASSERT_THAT(driver.windows(), testing::ElementsAre("MainQuestWindow"));
    const Ref<MainQuestWindow> waiting = WindowManager::GetWindow<MainQuestWindow>();
    ASSERT_TRUE(waiting->skin()->btnReward->shown());
    for (int tap = 0; tap < 2; ++tap) {
        SCOPED_TRACE(tap);
        const Ref<MainQuestWindow> shown = WindowManager::GetWindow<MainQuestWindow>();
        driver.Tap("btnClose");
        driver.Wait(0.22);
        ASSERT_TRUE(shown);
        EXPECT_LT(Math::Length(shown->content()->RectOnStage().centre() -
                               home().btnMainQuest->RectOnStage().centre()),
                  2)
            << "it flies into the Quests button";
        driver.Wait(0.3);
        EXPECT_FALSE(shown) << "it closed";
        EXPECT_THAT(driver.windows(), testing::ElementsAre("MainQuestWindow"));
        EXPECT_TRUE(WindowManager::GetWindow<MainQuestWindow>()->skin()->btnReward->shown());
    }

    driver.Tap("btnReward");
    driver.WaitUntil([&] { return TopWindow() == "GetItemWindow"; }, 10, "the rewards");
    driver.Wait(2);
    driver.TapAt({360, 640});  // the rewards go on a tap anywhere
    driver.WaitUntil([&] { return TopWindow() == "MainQuestWindow"; }, 10, "the next quest");
    driver.Tap("btnClose");
    driver.Wait(0.5);
    EXPECT_THAT(driver.windows(), testing::IsEmpty());
}

// At login the growth quest opens at once and the offers and the idle rewards stand over it, each
// in its turn. A collect that levels the player up shows its rewards and level-ups over the idle
// rewards, which stay where they opened, with their list emptied, over the quest as before.
TEST_F(MainSceneTest, ACollectThatLevelsUpLeavesTheIdleRewardsWhereTheyOpenedOverTheLoginsQuest) {
    for (int battle = 0; battle < 2; ++battle) BattleModel::inst()->AddEnterCount(1);
    TimeRewardModel& idle = *TimeRewardModel::inst();
    idle.UnlockTimeReward();
    idle.AddDropItemList(Drops("101x3 102x2 103x2 104x1 105x1 106x1 107x1 110x4"));
    Clock::Advance(48 * 3600);
    Restart();
    ASSERT_EQ(driver.windows().front(), "MainQuestWindow");
    while (TopWindow() != "TimeRewardWindow") {
        ASSERT_GT(driver.windows().size(), 1u) << "the idle rewards were not queued";
        driver.Tap("btnClose");
        driver.Wait(0.5);
    }
    const Ref<TimeRewardWindow> window = WindowManager::GetWindow<TimeRewardWindow>();
    ASSERT_GT(window->skin()->lstRewardItem->itemCount(), 5) << "two rows";
    const Rect opened = window->content()->RectOnStage();
    const int level = game().GetPlayerLv();

    driver.Tap("btnReward");
    List<std::string> seen;
    driver.WaitUntil(
        [&] {
            if (!seen.Contains(TopWindow())) seen.Add(TopWindow());
            for (const char* path : {"txtContinue", "btnContinue"}) {
                if (driver.CanTap(path)) driver.Tap(path);
            }
            return TopWindow() == "TimeRewardWindow";
        },
        30, "the idle rewards again");
    EXPECT_GT(game().GetPlayerLv(), level);
    EXPECT_THAT(seen, testing::IsSupersetOf({"GetItemWindow", "ResultPlayerUpgradeWindow"}));
    EXPECT_THAT(driver.windows(), testing::ElementsAre("MainQuestWindow", "TimeRewardWindow"));
    EXPECT_EQ(window->skin()->lstRewardItem->itemCount(), 0);
    // Empty, the list keeps its room: nothing jumps, and the quest under it stays covered.
    EXPECT_EQ(Describe(window->content()->RectOnStage()), Describe(opened));
}

// Taking up a cut-short second expedition goes straight to its battle: the arrival's windows
// (the main quest first) are neither opened nor left waiting.
TEST_F(MainSceneTest, AResumedSecondExpeditionSkipsTheArrivalWindows) {
    for (int battle = 0; battle < 2; ++battle) BattleModel::inst()->AddEnterCount(1);
    Expedition2Model& run = *Expedition2Model::inst();
    run.ResetBattleInitInfo();
    run.InitBattleProgressInfo(HeroModel::inst()->selctedHeroId());
    run.ResetCurrFloorMapInfo();
    Restart();
    ASSERT_THAT(driver.windows(), testing::ElementsAre("ContinueBattleWindow"));

    std::set<std::string> opened;
    Owner watcher;
    WindowManager::windowOpenCallback().Add(&watcher, [&] {
        for (const std::string& window : driver.windows()) opened.insert(window);
    });
    driver.Tap("btnSure");
    EXPECT_THAT(opened, testing::ElementsAre("EnterBattleLoadWindow"));
    EXPECT_TRUE(BattleModel::inst()->enterNotCompleteBattle);
}

// The island's figures are the player's own: the chosen hero and the team's first pet, or no pet.
TEST_F(MainSceneTest, TheIslandShowsTheChosenHeroAndTheTeamsPet) {
    const auto standing = [&](const char* spot) {
        const Ref<SceneObject> island =
            home().islandHolder->component()->Get<Graph>("effectHolder")->object();
        const Ref<SceneObject> place = island->FindDescendant(spot);
        return place->childCount() == 1 ? place->ChildAt(0)->name
                                        : std::to_string(place->childCount());
    };
    EXPECT_EQ(standing("Hero"), "Wren_show(Clone)");
    EXPECT_EQ(standing("Pet"), "0");

    HeroModel::inst()->SetSelctedHeroId("1004");
    PetModel::inst()->UnlockPet(2004, true, false);
    PetModel::inst()->SetPetGoToBattle(2004, 1);
    driver.RunFrames(1);
    EXPECT_EQ(standing("Hero"), "Neve_show(Clone)");
    EXPECT_EQ(standing("Pet"), "Pebble_UI(Clone)");
    PetModel::inst()->SetPetCancelBattle(1);
    driver.RunFrames(1);
    EXPECT_EQ(standing("Pet"), "0");
}

// The first battle's sequel takes over from a step of the gear page: once the player is there, the
// arrow leaves the gear tab for the way home, where the start button is next.
TEST_F(MainSceneTest, TheSecondBattlesStepMovesTheArrowOffTheGearPageHome) {
    using namespace GuideKey;
    for (const char* key :
         {OPEN_STORE_EQUIP_CHEST_BLUE, EQUIP_FIRST_WEAPON, PUT_ON_EQUIPMENT_TO_EMPTY_SLOT1,
          ENTER_BATTLE, CLICK_MAIN_QUEST, GET_MATCH_TOKEN_REWARD, GET_ACHIEVEMENT_REWARD}) {
        GuideTool::SetGuideComplete(key);
    }
    Give("2021x1");
    driver.Wait(1.5);
    ASSERT_EQ(GuideModel::inst()->currGuideKey(), PUT_ON_EQUIPMENT_TO_EMPTY_SLOT2);
    EXPECT_TRUE(PointsAt(*bar().frmGuide, *bar().btnChar));

    QuestModel::inst()->ChangeQuestState(QuestId::SECOND_BATTLE, QuestState::NOT_COMPLETED);
    driver.Wait(1.5);
    ASSERT_EQ(GuideModel::inst()->currGuideKey(), ENTER_BATTLE2);
    GoToTab("btnChar");
    EXPECT_TRUE(PointsAt(*bar().frmGuide, *bar().btnHome));
    GoToTab("btnHome");
    EXPECT_FALSE(bar().frmGuide->visible());
    EXPECT_TRUE(PointsAt(*home().frmGuide, *home().btnStart));
}

}  // namespace
}  // namespace tarnwick
