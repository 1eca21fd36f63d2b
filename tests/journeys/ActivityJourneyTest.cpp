#include "engine/core/Text.h"
#include "engine/data/DateTime.h"
#include "engine/data/Prefs.h"
#include "engine/scene/World.h"
#include "game/battle/hero/AttributeType.h"
#include "game/battle/runtime/BattleHeroInfo.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/FogBehaviour.h"
#include "game/battle/runtime/PlacedMap.h"
#include "game/battle/runtime/SectionData.h"
#include "game/core/GameManager.h"
#include "game/core/GameModel.h"
#include "game/data/JsonTool.h"
#include "game/data/PrefsKey.h"
#include "game/home/GuideModel.h"
#include "game/home/GuideTool.h"
#include "game/items/ItemModel.h"
#include "game/liveops/QuestDefine.h"
#include "game/liveops/QuestModel.h"
#include "game/liveops/QuestTool.h"
#include "game/modes/ActivitySectionDefine.h"
#include "game/modes/ActivitySectionModel.h"
#include "game/modes/Expedition2Model.h"
#include "game/online/PurchaseRecords.h"
#include "journeys/FaultPlay.h"
#include "playtest/Bot.h"
#include "support/game/PlayTest.h"
#include "widgets/Widget.h"

// The fourth tab by touch, from a save past section 4: the tutorial's two steps on the activity
// page, a difficulty chosen, an activity won, another swept with and without the membership's
// bonus, an entry bought and the day's counts renewed the next day; then the summit, climbed over
// two floors, left by a stop in the middle of a floor, resumed from the offer at the next start and
// ended on its result window, and its season paid when the month has turned. What it paid and
// counted is all there after a restart.
namespace tarnwick {
namespace {

constexpr SectionGroup SURVIVE = SectionGroup::LIMIT_TIME_SURVIVE_ACTIVITY;
constexpr const char* SUMMIT_TOKEN = "214";
constexpr SectionGroup LANTERNS = SectionGroup::NEW_YEAR_ACTIVITY;

class ActivityJourneyTest : public PlayTest {
protected:
    static GameManager& game() { return *GameManager::inst(); }
    static Expedition2Model& summit() { return *Expedition2Model::inst(); }
    static ActivitySectionInfo& info(SectionGroup group) {
        return *ActivitySectionModel::inst()->GetActivitySectionInfo(group);
    }
    static const SectionData& row(SectionGroup group, int index) {
        return *(*game().GetSectionDatasByGroup(group))[index];
    }

    // A player who has passed section 5 and come through the tutorial up to the activities.
    void SetUp() override {
        FaultPlay::Fill(FaultPlay::SaveKind::MIDDLING);
        if (const char* language = std::getenv("TARNWICK_JOURNEY_LANGUAGE")) {
            Prefs::SetString("LangueCode", language);
        }
        Clock::Set(DateTime(2025, 3, 12, 15, 0));
        driver.Launch();
        driver.WaitUntil([] { return GameManager::inst() && game().dataLoadedComplete; }, 30,
                         "the saved state");
        game().SaveSectionPassInfo(SectionGroup::NORMAL_MODE, 5, 0, 0);
        game().ChangePower(40 - game().GetPower(), false);
        // The main quests are claimed up to the one that asks for a difficulty.
        for (const QuestData& quest : QuestModel::inst()->lstQuestData) {
            if (quest.questId / 1000 != QuestId::ACTIVITY_DIFFICULTY / 1000) continue;
            if (quest.questId < QuestId::ACTIVITY_DIFFICULTY) {
                QuestModel::inst()->ChangeQuestState(quest.questId, QuestState::REWARDED);
            } else if (quest.questId == QuestId::ACTIVITY_DIFFICULTY) {
                QuestTool::ReceiveQuest(quest);
            }
        }
        for (const char* step :
             {GuideKey::OPEN_STORE_EQUIP_CHEST_BLUE, GuideKey::EQUIP_FIRST_WEAPON,
              GuideKey::PUT_ON_EQUIPMENT_TO_EMPTY_SLOT1, GuideKey::ENTER_BATTLE,
              GuideKey::CLICK_MAIN_QUEST, GuideKey::GET_MATCH_TOKEN_REWARD,
              GuideKey::GET_ACHIEVEMENT_REWARD, GuideKey::ENTER_BATTLE2, GuideKey::TALENT_UPGRADE,
              GuideKey::ENTER_BATTLE3, GuideKey::RECEIVE_FAST_TIME_REWARD,
              GuideKey::UNLOCK_NEW_HERO, GuideKey::HERO_CHANGE}) {
            GuideModel::inst()->SetGuideComplete(step);
        }
        Restart();
    }
    void Restart() {
        driver.Stop();
        driver.Start();
        Home();
    }
    // Declines, claims or closes what is on top, back to the main screen.
    void Home() {
        try {
            WaitHome();
        } catch (const std::exception&) {
            Shot("stuck");
            ADD_FAILURE() << driver.scene() << ": " << Text::Join(driver.windows(), " ");
            throw;
        }
    }
    void WaitHome() {
        driver.WaitUntil(
            [&] {
                for (const char* path :
                     {"btnCancel", "btnClose", "txtContinue", "btnContinue", "btnReward"}) {
                    if (driver.CanTap(path)) {
                        driver.Tap(path);
                        driver.Wait(0.5);
                        return false;
                    }
                }
                return driver.scene() == "MainScene" && driver.windows().empty();
            },
            60, "the main screen");
    }
    void Tap(const std::string& path) {
        driver.Tap(path);
        driver.Wait(0.6);
    }
    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("TARNWICK_JOURNEY_SHOTS")) {
            driver.Shot(std::string(folder) + "/" + name + ".png");
        }
    }
    void ToActivityTab() {
        Tap("frmBottomBar.btnActivity");
        driver.Wait(0.5);
    }
    // Fights on, a little at a time, until `done` holds; false if the run ends first.
    bool FightUntil(const std::function<bool()>& done, double seconds) {
        // One bot throughout, which remembers how long its shots have told nothing.
        Bot bot(driver);
        for (double fought = 0; fought < seconds; fought += 1) {
            if (done()) return true;
            if (driver.windows().Contains("Expedition2ResultWindow")) return false;
            bot.Fight(1);
        }
        return done();
    }
    // Closes what comes first at a start, up to the window named.
    void OnTop(const std::string& window) {
        driver.WaitUntil(
            [&] {
                if (TopWindow() != window && driver.CanTap("btnClose")) driver.Tap("btnClose");
                return TopWindow() == window;
            },
            10, window);
    }
    // Stops the game in the middle of the run and takes it up from the offer at the next start.
    void Resume() {
        driver.Stop();
        driver.Start();
        OnTop("ContinueBattleWindow");
        Shot("resume");
        Tap("btnSure");
        driver.WaitUntil([&] { return driver.scene() == "BattleScene"; }, 30, "the run resumed");
    }
    static int FloorIndex() {
        return summit().battleProgressInfo ? summit().battleProgressInfo->floorIndex : -1;
    }
    // Brings the third card up, by a swipe.
    void ScrollDown() {
        driver.Drag({360, 1000}, {360, 600}, 0.3);
        driver.Wait(1);
    }
    // While the tutorial points at the first card, the page goes back to it now and then.
    void TapLanterns(const std::string& button) {
        ScrollDown();
        Tap("frmNewYearActivity." + button);
    }
    // The finger that the player sees on the activity page or on top of it.
    bool FingerOn(const std::string& pointer, const std::string& target) {
        const Widget& guide = driver.Find(pointer);
        return guide.IsShownOnStage() &&
               Math::Length(guide.RectOnStage().centre() -
                            driver.Find(target).RectOnStage().centre()) < 1;
    }
    // Plays the battle under way and taps through its results to the main screen.
    void FightAndWin() {
        ASSERT_EQ(driver.scene(), "BattleScene");
        const FightResult fought = Bot(driver).Fight(900);
        EXPECT_EQ(fought.outcome, "won") << fought.maps << " maps in " << fought.seconds << " s";
        Home();
    }
};

TEST_F(ActivityJourneyTest, ActivitiesAreChosenFoughtSweptAndBoughtAndTheDayGivesTheirEntriesBack) {
    EXPECT_EQ(GuideModel::inst()->currGuideKey(), GuideKey::GO_TO_ACTIVITY_SECTION);
    EXPECT_TRUE(FingerOn("frmBottomBar.frmGuide", "frmBottomBar.btnActivity"));
    ToActivityTab();
    Shot("page");
    ASSERT_TRUE(FingerOn("frmDailyActivity.frmGuide", "frmTimeLimitSurviveActivity.btnEnter"));

    // The tutorial's entry: the first card's battle, fought and won.
    const int energy = game().GetPower();
    Tap("frmTimeLimitSurviveActivity.btnEnter");
    EXPECT_TRUE(GuideModel::inst()->IsGuideComplete(GuideKey::GO_TO_ACTIVITY_SECTION));
    driver.WaitUntil([&] { return driver.scene() == "BattleScene"; }, 30, "the battle");
    EXPECT_EQ(info(SURVIVE).enteredCountToday, 1);
    EXPECT_EQ(game().GetPower(), energy - row(SURVIVE, 0).cosrPower);
    FightAndWin();
    EXPECT_EQ(BattleModel::inst()->GetSectionInfo(row(SURVIVE, 0).section).successCount, 1);

    // The tutorial's difficulty: the second row of the first card with entries left.
    EXPECT_EQ(GuideModel::inst()->currGuideKey(), GuideKey::SELECT_ACTIVITY_DIFFICULTY);
    ToActivityTab();
    ASSERT_TRUE(
        FingerOn("frmDailyActivity.frmGuide", "frmTimeLimitSurviveActivity.btnSelectDifficulty"));
    Tap("frmTimeLimitSurviveActivity.btnSelectDifficulty");
    ASSERT_EQ(TopWindow(), "ActivitySectionSelectDifficultyWindow");
    Shot("difficulty");
    EXPECT_TRUE(FingerOn("frmGuide", "lstDifficulty.1.btnSelectDifficulty"));
    Tap("lstDifficulty.1.btnSelectDifficulty");
    EXPECT_TRUE(GuideModel::inst()->IsGuideComplete(GuideKey::SELECT_ACTIVITY_DIFFICULTY));
    EXPECT_TRUE(driver.windows().empty());
    EXPECT_EQ(info(SURVIVE).selectSectionIndex, 1);
    EXPECT_EQ(TextOf("frmTimeLimitSurviveActivity.txtActivityDesc"),
              row(SURVIVE, 1).sectionDesc_t());

    // Lantern Night, won three times, is swept: once as it pays, once with the membership's bonus.
    // Its drop holds no coins, so the coins are the sweep's own.
    // Copied: a restart loads the tables anew.
    const SectionData lanterns = row(LANTERNS, 0);
    BattleModel::inst()->GetSectionInfo(lanterns.section).successCount = 3;
    driver.Wait(1.1);
    ScrollDown();
    Tap("frmNewYearActivity.btnEnter");
    ASSERT_EQ(TopWindow(), "ActivitySweepWindow");
    Shot("sweep");
    int coins = game().GetCoin();
    Tap("btnSweep");
    EXPECT_EQ(game().GetCoin() - coins, lanterns.dropCoin);
    ASSERT_EQ(TopWindow(), "GetItemWindow");
    Shot("sweep-paid");
    Home();
    EXPECT_EQ(info(LANTERNS).enteredCountToday, 1);
    EXPECT_EQ(GameModel::inst()->sweepedCountToday(), 1);

    const PurchaseSubscriptData member{.ProductId = "member",
                                       .ExpireDate = Clock::UtcNow().AddDays(10)};
    Prefs::SetString(PrefsKey::DIAMOND_MEMBER_SUBSCRIPTION_INFO, ToJson(member).Dump());
    Restart();
    ToActivityTab();
    ScrollDown();
    Tap("frmNewYearActivity.btnEnter");
    coins = game().GetCoin();
    Tap("btnSweep");
    EXPECT_EQ(game().GetCoin() - coins, lanterns.dropCoin * 6 / 5);
    Home();
    EXPECT_EQ(info(LANTERNS).enteredCountToday, 2);
    EXPECT_EQ(GameModel::inst()->sweepedCountToday(), 2);

    // Out of entries, the card sells one for diamonds, and it can be swept.
    ToActivityTab();
    ScrollDown();
    EXPECT_FALSE(driver.CanTap("frmNewYearActivity.btnEnter"));
    Tap("frmNewYearActivity.btnBuyCount");
    ASSERT_EQ(TopWindow(), "ActivitySectionBuyEnterCountWindow");
    Shot("buy");
    const int diamonds = game().GetDiamant();
    Tap("btnBuy");
    EXPECT_EQ(diamonds - game().GetDiamant(), lanterns.buyEnterCountCostDiamond);
    EXPECT_EQ(info(LANTERNS).boughtEnterCountToday, 1);
    EXPECT_TRUE(driver.windows().empty()) << TopWindow();
    Tap("frmNewYearActivity.btnEnter");
    ASSERT_EQ(TopWindow(), "ActivitySweepWindow");
    EXPECT_TRUE(driver.Find("btnSweep").enabled()) << "the bought entry can be swept";
    Tap("btnClose");
    EXPECT_TRUE(driver.windows().empty()) << TopWindow();

    // What was counted and paid holds after a restart; the next day gives the entries back.
    const int coinsNow = game().GetCoin();
    const int diamondsNow = game().GetDiamant();
    Restart();
    EXPECT_EQ(game().GetCoin(), coinsNow);
    EXPECT_EQ(game().GetDiamant(), diamondsNow);
    EXPECT_EQ(info(LANTERNS).boughtEnterCountToday, 1);
    EXPECT_EQ(info(SURVIVE).selectSectionIndex, 1);
    EXPECT_EQ(BattleModel::inst()->GetSectionInfo(row(SURVIVE, 0).section).successCount, 1);
    Clock::Set(DateTime(2025, 3, 13, 0, 0, 5));
    driver.Wait(1.5);
    for (const SectionGroup group : ActivitySectionDefine::LST_ACTIVITY_SECTION_GROUP) {
        EXPECT_EQ(info(group).enteredCountToday, 0);
        EXPECT_EQ(info(group).boughtEnterCountToday, 0);
    }
    EXPECT_EQ(GameModel::inst()->sweepedCountToday(), 0);
    EXPECT_EQ(info(SURVIVE).selectSectionIndex, 1) << "the chosen difficulty stays";
    EXPECT_THAT(driver.Errors(), testing::IsEmpty());
}

TEST_F(ActivityJourneyTest, TheSummitIsClimbedLeftResumedEndedAndItsSeasonPaidInTheNextMonth) {
    ToActivityTab();
    Tap("btnTimeLimitChallenge");
    Shot("summit");
    EXPECT_EQ(TextOf("frmExpedition2.txtLeftTimes"), "3/3");
    Tap("frmExpedition2.btnEnter");
    driver.WaitUntil([&] { return driver.scene() == "BattleScene"; }, 30, "the first floor");
    EXPECT_EQ(summit().enteredTimesThisWeek(), 1);
    EXPECT_TRUE(summit().seasonInfo.entered);

    // The first floor won, the load tops the pools up for the second, which is fought a while.
    ASSERT_TRUE(FightUntil([] { return FloorIndex() == 1; }, 600)) << "the second floor";
    driver.WaitUntil(
        [&] { return !driver.windows().Contains("EnterExpedition2NextFloorLoadWindow"); }, 5,
        "the second floor's load");
    Bot(driver).Fight(3);
    Shot("second-floor");
    ASSERT_EQ(FloorIndex(), 1);
    // The floor begins beyond the door of its entry map, in a map that the fog has left.
    const PlacedMap here = PlacedMap::Current();
    ASSERT_GT(BattleModel::inst()->currMapIndex, 0);
    for (const auto& fog : World::inst()->FindAll<FogBehaviour>()) {
        if (!fog->isForwardFog) continue;
        EXPECT_GE(fog->object().position().z,
                  FogBehaviour::TargetPosZ(true, here.center.z, here.size().length()) - 0.01f);
    }

    // Stopped in the middle of the floor, the run is offered again at the next start.
    Resume();
    EXPECT_EQ(FloorIndex(), 1);
    EXPECT_EQ(summit().enteredTimesThisWeek(), 1) << "a resumed run is not counted again";
    Bot(driver).Fight(3);

    // The bot does not climb the whole summit: the run is taken up again on its top floor, by a
    // hero strong enough for the boss there without the skills of the floors below, and won.
    const int top = summit().lstMapData.Count();
    summit().battleProgressInfo->floorIndex = top - 1;
    summit().SaveBattleProgressInfo();
    summit().ResetCurrFloorMapInfo();
    Resume();
    Map<AttributeType, float>& base = BattleModel::inst()->mainHeroInfo->dicBaseAttribute;
    base.Set(AttributeType::ATK_FIXED_VALUE, base.Get(AttributeType::ATK_FIXED_VALUE) * 50);
    base.Set(AttributeType::DEF_FIXED_VALUE, base.Get(AttributeType::DEF_FIXED_VALUE) * 50);
    // Nor is it left to the bot to dodge the boss's heaviest blow, which fells a hero of the
    // floors below at once.
    BattleHeroInfo& hero = *BattleModel::inst()->mainHeroInfo;
    hero.hpMax *= 100;
    hero.currHp = hero.hpMax;
    EXPECT_FALSE(FightUntil([] { return false; }, 900)) << "the run ends";
    ASSERT_EQ(TopWindow(), "Expedition2ResultWindow");
    driver.Wait(8);
    Shot("result");
    EXPECT_EQ(TextOf("txtGrade"), "MAX");
    EXPECT_TRUE(driver.Find("txtNewRecord").IsShownOnStage());
    EXPECT_EQ(summit().seasonInfo.bestFloor, top);
    Tap("txtContinue");
    Home();
    EXPECT_FALSE(summit().battleProgressInfo) << "the run is over";

    // The month turns: the season's reward is paid at the next start, and the next one begins.
    driver.Stop();
    Clock::Set(DateTime(2025, 4, 2, 9, 0));
    driver.Start();
    OnTop("Expedition2SeasonRewardWindow");
    Shot("season-reward");
    EXPECT_EQ(TextOf("txtBestFloor"), std::to_string(top));
    const int diamonds = game().GetDiamant();
    const int tokens = ItemModel::inst()->GetItemCount(SUMMIT_TOKEN);
    Tap("btnReceive");
    EXPECT_GT(game().GetDiamant(), diamonds);
    EXPECT_GT(ItemModel::inst()->GetItemCount(SUMMIT_TOKEN), tokens);
    EXPECT_EQ(summit().seasonInfo.season, 2);
    EXPECT_EQ(summit().seasonInfo.bestFloor, 0);
    Home();

    const int diamondsNow = game().GetDiamant();
    const int tokensNow = ItemModel::inst()->GetItemCount(SUMMIT_TOKEN);
    Restart();
    EXPECT_EQ(game().GetDiamant(), diamondsNow);
    EXPECT_EQ(ItemModel::inst()->GetItemCount(SUMMIT_TOKEN), tokensNow);
    EXPECT_EQ(summit().seasonInfo.season, 2);
    EXPECT_EQ(summit().enteredTimesThisWeek(), 0) << "a new week";
    EXPECT_THAT(driver.Errors(), testing::IsEmpty()) << "no template missing on any floor";
}

// The ninth floor on the desert's challenge map with the spinner, whose cacti shoot from its far
// end down to where the hero comes in: dodging their fire is no end in itself, and the bot fights
// the floor to its end.
TEST_F(ActivityJourneyTest, TheSummitsFloorWhoseCactiShootFromAfarIsPassed) {
    constexpr int NINTH = 8;
    ToActivityTab();
    Tap("btnTimeLimitChallenge");
    Tap("frmExpedition2.btnEnter");
    driver.WaitUntil([&] { return driver.scene() == "BattleScene"; }, 30, "the first floor");
    summit().battleProgressInfo->floorIndex = NINTH;
    summit().SaveBattleProgressInfo();
    summit().ResetCurrFloorMapInfo();
    ExpeditionGridInfo spinner = *summit().currFloorMapInfo;
    ASSERT_EQ(spinner.battleMapDataGroup, "C");
    spinner.battleMapDataSection = "2";
    spinner.battleMapDataIndex = 1;
    Prefs::SetString(PrefsKey::EXPEDITION2_CURR_FLOOR_MAP_INFO, ToJson(spinner).Dump());
    Resume();
    ASSERT_EQ(summit().currFloorMapInfo->battleMapDataIndex, 1);
    // Sturdy enough to walk up through their fire.
    Map<AttributeType, float>& base = BattleModel::inst()->mainHeroInfo->dicBaseAttribute;
    base.Set(AttributeType::DEF_FIXED_VALUE, base.Get(AttributeType::DEF_FIXED_VALUE) * 50);
    EXPECT_TRUE(FightUntil([] { return FloorIndex() == NINTH + 1; }, 600));
    EXPECT_THAT(driver.Errors(), testing::IsEmpty());
}

// Each window of the page, and the page's two halves, opened by touch and left by each way out.
TEST_F(ActivityJourneyTest, EachWindowOfThePageIsLeftByEachWayOut) {
    const auto closed = [&] { return driver.windows().empty(); };
    ToActivityTab();
    Shot("daily");
    Tap("frmTimeLimitSurviveActivity.btnSelectDifficulty");
    ASSERT_EQ(TopWindow(), "ActivitySectionSelectDifficultyWindow");
    Tap("btnClose");
    EXPECT_TRUE(closed()) << TopWindow();

    // Lantern Night's free entries used: the card sells one, and the seller is left unpaid.
    ScrollDown();
    const auto lanterns = ActivitySectionModel::inst()->GetActivitySectionInfo(LANTERNS);
    lanterns->enteredCountToday = 2;
    ActivitySectionModel::inst()->UpdateActivitySectionInfo(LANTERNS, lanterns);
    const int diamonds = game().GetDiamant();
    for (const char* wayOut : {"btnClose", "blank"}) {
        TapLanterns("btnBuyCount");
        ASSERT_EQ(TopWindow(), "ActivitySectionBuyEnterCountWindow");
        Shot("buy");
        if (std::string(wayOut) == "blank") {
            driver.TapAt({360, 1240});
            driver.Wait(0.6);
        } else {
            Tap(wayOut);
        }
        EXPECT_TRUE(closed()) << wayOut << ": " << TopWindow();
    }
    EXPECT_EQ(game().GetDiamant(), diamonds);

    // Won three times, it opens the sweep window, which is left as it is or for the battle.
    lanterns->enteredCountToday = 0;
    ActivitySectionModel::inst()->UpdateActivitySectionInfo(LANTERNS, lanterns);
    BattleModel::inst()->GetSectionInfo(row(LANTERNS, 0).section).successCount = 3;
    driver.Wait(1.1);
    TapLanterns("btnEnter");
    ASSERT_EQ(TopWindow(), "ActivitySweepWindow");
    Tap("btnClose");
    EXPECT_TRUE(closed()) << TopWindow();
    TapLanterns("btnEnter");
    Tap("btnEnter");
    driver.WaitUntil([&] { return driver.scene() == "BattleScene"; }, 30, "the battle");
    EXPECT_EQ(info(LANTERNS).enteredCountToday, 1);
    Bot(driver).Fight(4);
    for (int tries = 0; tries < 10 && !driver.windows().empty(); ++tries) Bot(driver).Fight(1);
    Shot("lanterns");
    Tap("btnPause");
    Tap("btnHome");
    Tap("btnSure");
    driver.WaitUntil([&] { return driver.scene() == "MainScene"; }, 30, "the main screen");
    Home();

    // The challenge half: the season's rewards, left by both buttons, and the summit's shop.
    ToActivityTab();
    Tap("btnTimeLimitChallenge");
    for (const char* wayOut : {"btnConfirm", "btnClose"}) {
        Tap("btnSeasonReward");
        ASSERT_EQ(TopWindow(), "Expedition2SeasonRewardPreviewWindow");
        Shot("season-preview");
        Tap(wayOut);
        EXPECT_TRUE(closed()) << wayOut << ": " << TopWindow();
    }
    Tap("btnExpedition2Shop");
    ASSERT_EQ(TopWindow(), "MainShopWindow");
    Shot("summit-shop");
    Tap("btnClose");
    EXPECT_TRUE(closed()) << TopWindow();

    // A season of last month with a floor passed: its reward has only the one way out.
    summit().seasonInfo = {1, Clock::Now().AddDays(-40), true, 5};
    Tap("btnSeasonReward");
    ASSERT_EQ(TopWindow(), "Expedition2SeasonRewardWindow");
    Shot("season-over");
    EXPECT_FALSE(driver.CanTap("btnClose")) << "the reward is taken, not put off";
    Tap("btnReceive");
    EXPECT_EQ(summit().seasonInfo.season, 2);
    Home();
    ToActivityTab();
    Tap("btnDailyActivity");
    EXPECT_TRUE(driver.CanTap("frmTimeLimitSurviveActivity.btnEnter")) << "the daily half";
}

}  // namespace
}  // namespace tarnwick
