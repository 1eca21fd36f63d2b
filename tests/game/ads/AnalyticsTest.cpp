/*
 * Checks analytics events from the report call to the line that the local services write for them.
 * A test sets up the models, calls a Report function and compares the text from NewEvents, which
 * remembers for each journal how far it has read. StartServices comes before the checks, because
 * events sent earlier are lost or held until its milestone. Battle events also draw on the
 * counters of SDKMgr and BattleModel, which EnterBattle sets going. Attribution and social reports
 * have journals of their own, so a test can tell which service a report reached.
 */
#include "engine/core/Text.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Locale.h"
#include "game/ads/AdjustManager.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/ads/EventParams.h"
#include "game/ads/SDKMgr.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/core/GameModel.h"
#include "game/heroes/HeroModel.h"
#include "game/items/ItemModel.h"
#include "game/items/ItemTool.h"
#include "game/online/ThirdInit.h"
#include "game/online/ThirdSDK.h"
#include "game/pets/PetDefine.h"
#include "game/pets/PetModel.h"
#include "game/store/StoreModel.h"
#include "game/store/chests/StoreTool.h"
#include "services/Service.h"
#include "services/local/LocalAttribution.h"
#include "services/local/LocalServices.h"
#include "support/game/Drops.h"
#include "support/game/ModelTest.h"

namespace tarnwick {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using Report = AnalysticsUtil;

// The progress fields as a new player has them. The comparison is by text, so it holds only while
// neither the level nor the chapter has moved.
const std::string NEWCOMER = "charlevel=1 chapter=1 heroChapter=0 stage=0 heroStage=0";

// Events go the whole way, to the files of the local services.
class AnalyticsTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // The journals go to this test's own folder, so reading can start from position 0.
        InstallLocalServices(_folder.path(), MakeShared<LocalConditions>());
    }

    // As far as the milestone, at which the game sends what has waited.
    void StartServices() {
        ThirdInit::inst()->Init();
        RunSeconds(1);
        // The events of the start itself are dropped here, before the milestone, so that those
        // released by SendTempEvents are left for the test to read.
        NewEvents();
        GameModel::inst()->thirdDependencesOver = true;
        Report::SendTempEvents();
    }

    // Those since the last call, each as: NAME number=1 text="a"
    List<std::string> NewEvents(const std::string& journal = "analytics") {
        const std::string text = Files::Read(_folder.path() / (journal + ".jsonl")).value_or("");
        List<std::string> events;
        // `exchange` yields the old position for `substr` and stores the new length in the same
        // step. A journal not read before starts at 0, the value a new map entry gets.
        for (const auto& line :
             Text::Split(text.substr(std::exchange(_read[journal], text.size())), '\n')) {
            if (line.empty()) continue;
            const Json event = Json::Parse(line);
            events.Add(event.At("event").AsText());
            for (const Json& pair : event.At("params").items()) {
                // Dump keeps the JSON form, so text stays in quotes and numbers stay bare: 5 and
                // "5" compare as different. The parameters are a list of pairs, which keeps the
                // order they were sent in.
                events.back() += " " + pair.items()[0].AsText() + "=" + pair.items()[1].Dump();
            }
        }
        return events;
    }

    void EnterBattle(int section) {
        game().Section = section;
        BattleModel::inst()->EnterSection(section);
        // The scene gets an empty builder, so only its name is real, and the battle's values come
        // from the models and counters set here.
        Scenes::Register("BattleScene", [] {});
        Scenes::Load("BattleScene");
        RunFrames();
        SDKMgr::Instance()->BeginBattle();
        SDKMgr::Instance()->BeginMap(2, "glade");
    }

private:
    TempFolder _folder;
    Map<std::string, size_t> _read;
};

TEST_F(AnalyticsTest, BeforeTheServicesAnEventIsLostOrWaitsWithTheValuesOfItsMoment) {
    Report::CollectEnterBarEvent();
    Report::CollectFbDeepLink("game://gift");
    Report::CollectTempTestIapCountryEvent();
    // Raised while the country event waits. The event must still say charlevel=1, the level when
    // it was collected.
    game().SetPlayerLv(9);
    StartServices();
    // StartServices has already sent what waited; a second call must not send it again.
    Report::SendTempEvents();
    Report::CollectFbDeepLink("game://later");
    EXPECT_THAT(NewEvents(),
                ElementsAre(R"(from_ad source="game://gift")",
                            testing::AllOf(StartsWith("TEMP_TEST_MSG " + NEWCOMER + " type=3"),
                                           HasSubstr(Format(R"(source="{0}" unit="English")",
                                                            Locale::RegionNameOfDevice()))),
                            R"(from_ad source="game://later")"));
}

TEST_F(AnalyticsTest, LoadTimesAreReportedOnlyUntilTheTutorialIsOver) {
    StartServices();
    Report::CollectNewPlayerLoadEvent(NEW_PLAYER_LOAD_PROGRESS::LOAD_PROGRESS_BAR_START);
    // The first stage has nothing to measure from and reports usage=0. After these 45 frames the
    // next one reports about 1000, with one either way for rounding.
    RunFrames(45);
    Report::CollectNewPlayerLoadEvent(NEW_PLAYER_LOAD_PROGRESS::LOAD_PROGRESS_BAR_END);
    // From here on the tutorial counts as over, so the third stage leaves no event.
    game().SetNewPlayers(1);
    Report::CollectNewPlayerLoadEvent(NEW_PLAYER_LOAD_PROGRESS::LOAD_BATTLE_SCENE_START);
    EXPECT_THAT(NewEvents(),
                ElementsAre(EndsWith(" usage=0"),
                            testing::MatchesRegex(
                                "NEW_PLAYER_LOAD stage=2 time=[0-9]+ usage=(999|100[01])")));
}

TEST_F(AnalyticsTest, AFaultCostsOnlyItsOwnEvent) {
    StartServices();
    // The hero id has to be a number. The fault is logged under the event's name and does not
    // reach the caller.
    Report::CollectHeroStarUp("no number", 1, 2, 3);
    ExpectErrors("GAME_HERO_STAR_UP");
    Report::CollectGainMaterialEvent(GAIN_MATERIAL_TYPE::MATERIAL_GAIN_SIGNIN,
                                     Drops("101x1 987654x1"));
    Report::CollectUICloseEvaluateEvent(-1);
    // Neither of the two calls before has left an event, and the one after them still goes out.
    EXPECT_THAT(NewEvents(), ElementsAre("UI_CLOSE_EVALUATE star=-1"));
}

TEST_F(AnalyticsTest, OptionalKeysAndMadeUpNames) {
    StartServices();
    game().SetCoin(7);
    game().SetDiamond(8);
    const std::string totals = " getcoin=7 getgems=8 usecoin=0 usegems=0 num=0";
    // Takes in everything new and demands exactly one event, so each report must be checked before
    // the next one is made.
    const auto expect = [&](const std::string& event) {
        EXPECT_THAT(NewEvents(), ElementsAre(event));
    };

    // Cause 0 carries neither the usage nor the reason, even when both are given. Cause 4 brings
    // the usage, and cause 3 shows that even -1 is passed on and that the reason is cut from 250
    // characters to 100.
    Report::CollectRemoteSyncDataEnd(0, 7, "ignored");
    expect("REMOTE_SYNC_END " + NEWCOMER + " cause=0" + totals);
    Report::CollectRemoteSyncDataEnd(4, 7, "");
    expect("REMOTE_SYNC_END " + NEWCOMER + " cause=4 usage=7" + totals);
    Report::CollectRemoteSyncDataEnd(3, -1, std::string(250, 'x'));
    expect("REMOTE_SYNC_END " + NEWCOMER + " cause=3 usage=-1 reason=\"" + std::string(100, 'x') +
           '"' + totals);

    Report::CollectUIShowEvent(UI_SHOW_TYPE::BOUNTY_TOKEN_WINDOW, 2, 5);
    expect("UI_SHOW_EVENT " + NEWCOMER + " cause=6 param1=2 item1=5");
    // The item number is followed by its amount in five digits: 40001 and 3 make 4000100003. The
    // first item has no id and is left out, but the second keeps the name "item2".
    Report::CollectUseMaterialEvent(USE_MATERIAL_TYPE::MATERIAL_USE_OPEN_BOX, "", 0, "40001", 3);
    expect("GAME_USE_MATERIAL " + NEWCOMER + " type=3 item2=4000100003");
    // `num` counts all three, while only the first two are listed.
    Report::CollectPurchaseEquipUIShowEvent({"11", "12", "13"});
    expect("UI_SHOW_GUIDE_EQUIP num=3 item1=11 item2=12");
    Report::CollectHeroUnlock("1002", HeroPageOpenSource::EXPEDITION);
    expect("GAME_HERO_UNLOCK " + NEWCOMER +
           " num=1 heroId=1002 open_src=1 exp_stage=1 number=0 line=0 type=0");
    // 0.0625 of full health is 62.5 thousandths, reported as 62.
    Report::CollectAcceptBattleMysteryManEvent(0.0625f, 1);
    expect("ACCEPT_MYSTERY_MAN " + NEWCOMER + " hp=62 type=1");

    // The fifteenth tap is still reported and the sixteenth is not.
    for (const int taps : {15, 16}) Report::CollectADBtnClickEvent("scn_video_gold", true, taps);
    expect("AD_BTN_CLICK " + NEWCOMER + R"( id="scn_video_gold" usage=1 num=15)");
    // Stages 1 to 5 stand for 50 down to 10 percent in steps of ten. 0 and 7 lie outside and are
    // reported as 10.
    for (const auto& [stage, percent] :
         Map<int, int>{{1, 50}, {4, 20}, {5, 10}, {0, 10}, {7, 10}}) {
        Report::NotifyAdLtvTopPercent(stage);
        expect(Format("AdLTV_OneDay_Top{0}Percent", percent));
    }
}

TEST_F(AnalyticsTest, AGrantReportsItsCoinsAndThenItsMaterialsInTens) {
    StartServices();
    game().SetCoin(0);
    std::string drops = "200x25 202x3";
    const auto materials = ItemModel::inst()->GetItemDataList(ItemType::MATERIAL);
    for (int i = 0; i < 12; ++i) drops += Format(" {0}x1", materials[i]->itemId);

    // Handing out the drops directly reports nothing, but the 25 coins arrive. The reported grant
    // adds 25 more, hence num=25 beside getcoin=50.
    Give(drops);
    EXPECT_THAT(NewEvents(), IsEmpty());
    ItemTool::GetAllDropItems(Drops(drops), GAIN_MONEY_USAGE::GAIN_MONEY_SIGN_IN_GET,
                              GAIN_MATERIAL_TYPE::MATERIAL_GAIN_SIGNIN);

    const List<std::string> events = NewEvents();
    // One event for the coins and two for the 13 materials. Item 202 and materials 0 to 8 fill the
    // first ten places, and materials 9 to 11 are left for items 1 to 3 of the last event.
    ASSERT_EQ(events.Count(), 3);
    EXPECT_THAT(events[0], StartsWith("GAIN_MONEY type=0 num=25 getcoin=50"));
    EXPECT_THAT(events[1], StartsWith("GAME_GAIN_MATERIAL type=3 " + NEWCOMER + " item1=20200003"));
    EXPECT_THAT(events[1], EndsWith(Format("item10={0}00001", materials[8]->itemId)));
    EXPECT_THAT(events[2], EndsWith(Format("item3={0}00001", materials[11]->itemId)));
}

TEST_F(AnalyticsTest, EveryLevelGainedIsReportedAndThenItsDiamonds) {
    StartServices();
    // Exactly enough for levels 1 and 2, so one call passes two levels. Each has its own event,
    // but the diamonds come in a single one after both.
    game().AddExperience(game().GetExperienceMax(1) + game().GetExperienceMax(2));
    EXPECT_THAT(NewEvents(), ElementsAre(StartsWith("CHAR_LEVEL lv=2 "),
                                         StartsWith("CHAR_LEVEL lv=3 "), HasSubstr("usage=25")));
}

// From its offer, so that the offer's own event follows the two.
TEST_F(AnalyticsTest, AThemeGiftReportsTheBoxBeforeItsDiamonds) {
    StartServices();
    const ThemeGiftData& gift = StoreModel::inst()->lstThemeGiftData.front();
    // The box costs 200, which leaves the 800 that the spending event must show.
    game().SetDiamant(1000);
    ASSERT_TRUE(StoreTool::TryOpenThemeGift(gift, true, false));
    // What the box hands out is reported too; those events are left out so that the order of the
    // others can be compared.
    const List<std::string> events = NewEvents().Where([](const std::string& event) {
        return !event.starts_with("GAME_GAIN_") && !event.starts_with("GAIN_");
    });
    EXPECT_THAT(
        events,
        ElementsAre(StartsWith(Format(R"(BUY_BOX {0} type=1 id="{1}" time=1)", NEWCOMER, gift.id)),
                    AllOf(StartsWith("USE_GOLD type=1 num=200 "), HasSubstr("getgems=800 usage=31"),
                          HasSubstr(Format("param1={0}", gift.id))),
                    StartsWith("BUY_LOGIN_SPECIALBOX")));
}

TEST_F(AnalyticsTest, BattleEventsCountByMapAndByBattle) {
    const int pet = PetModel::inst()->dicPetData.Keys().front();
    PetModel::inst()->UnlockPet(pet, false, true);
    // The first slot, so the summary below is called "petInfo1".
    PetModel::inst()->SetPetGoToBattle(pet, 0);
    StartServices();
    EnterBattle(1);
    SDKMgr& counters = *SDKMgr::Instance();
    // BeginMap clears the count of the map but not the total: the stage event says killed=0 and
    // the end of the battle killed=1.
    counters.killedTimes = counters.TotalKilledTimes = 1;
    counters.BeginMap(3, "ford");
    // Set after BeginMap, as these belong to the new map. The event adds the two kinds together: 2
    // + 3 = 5.
    counters.MonsterAttackTimes = 2;
    counters.MonsterRangeAttackTimes = 3;
    BattleModel::inst()->lstPetTotalDamage = {41.9f};

    Report::CollectGameStageEvent();
    Report::CollectGameStageFirstPassEvent();
    Report::CollectGameEndEvent(true, 12.5f);
    const List<std::string> events = NewEvents();
    // The stage is one more than the number given to BeginMap: 3 is reported as stage=4.
    ASSERT_EQ(events.Count(), 3);
    EXPECT_THAT(
        events[0],
        testing::MatchesRegex(
            R"(GAME_STAGE level=1 num=1 stage=4 .* grade="ford" hp=0 killed=0 .* monsterAttack=5 .*)"));
    EXPECT_THAT(events[1], testing::ContainsRegex(
                               Format(R"(petInfo1="id:{0},qa:.,lv:1,star:0,atk:[0-9]+"$)", pet)));
    EXPECT_THAT(events[2], HasSubstr("openType=1 killed=1 duration=12.5 cause=2 "));
    EXPECT_THAT(events[2],
                HasSubstr(Format(R"(unit="{0} 1 0 0")", HeroModel::inst()->selctedHeroId())));
    // The damage is cut to a whole number, 41.9 to 41. It closes the summary of the end event,
    // while the first-pass summary stops at the attack.
    EXPECT_THAT(events[2], EndsWith(R"(,dmg:41")"));
}

// The summaries are named after the battle slot: a pet alone in the second slot is "petInfo2".
TEST_F(AnalyticsTest, APetSummaryIsNamedAfterItsBattleSlot) {
    const int pet = PetModel::inst()->dicPetData.Keys().front();
    PetModel::inst()->UnlockPet(pet, false, true);
    PetModel::inst()->lstBattlePet = {PetDefine::NO_PET, pet};
    StartServices();
    EnterBattle(1);
    // One entry for the one pet present: the list does not count empty slots, so this first value
    // belongs to "petInfo2".
    BattleModel::inst()->lstPetTotalDamage = {41.9f};

    Report::CollectGameStageFirstPassEvent();
    Report::CollectGameEndEvent(true, 12.5f);
    const List<std::string> events = NewEvents();
    ASSERT_EQ(events.Count(), 2);
    for (const std::string& event : events) {
        EXPECT_THAT(event, Not(HasSubstr("petInfo1=")));
        EXPECT_THAT(event, testing::ContainsRegex(Format(R"(petInfo2="id:{0},qa:)", pet)));
    }
    EXPECT_THAT(events[1], EndsWith(R"(,dmg:41")"));
}

TEST_F(AnalyticsTest, APurchaseSaysWhereItWasMadeAndItsRevenueIsAttributed) {
    StartServices();
    // Drops what the start may have written to this journal.
    NewEvents("attribution");
    Report::CollectIapPurchaseEvent("order1", 2, "gems", 1.5f, "token");
    EXPECT_THAT(NewEvents(),
                ElementsAre(testing::AllOf(HasSubstr("cause=0 level=0 chapter=1 stage=0 enter=0"),
                                           EndsWith("af_revenue=1.5"))));
    EXPECT_THAT(NewEvents("attribution"), ElementsAre(R"(token revenue=1.5 currency="USD")"));

    EnterBattle(1);
    // With cheats on, the order is still reported, but without a revenue value.
    game().cheat = true;
    Report::CollectIapPurchaseEvent("order2", 3, "gems", 1.5f, "token");
    EXPECT_THAT(NewEvents(),
                ElementsAre(testing::AllOf(HasSubstr("cause=1 level=1 chapter=1 stage=0 enter=1"),
                                           Not(HasSubstr("af_revenue")))));
}

TEST_F(AnalyticsTest, AdEventsCarryOnlyWhatIsKnownAndAddUpTheRevenue) {
    StartServices();
    // This event is not passed on at all, so the list below begins with the first "ad_paid".
    Report::CollectAD("ad_check", {.source = "s", .unit = "u"});
    // The value comes without a paid type, so it is neither shown nor added to the total.
    Report::CollectAD("ad_paid", {.source = "s", .unit = "u", .paidValue = 1});
    Report::CollectAD("ad_paid",
                      {.source = "s", .unit = "u", .adType = 0, .paidType = 1, .paidValue = 0.25});
    // A load time of 0 is a known value and is shown; only fields left unset are missing from the
    // event.
    Report::CollectAD("ad_showed", {.source = "s", .unit = "u", .loadSec = 0, .scene = "gold"});
    EXPECT_THAT(
        NewEvents(),
        ElementsAre(R"(ad_paid source="s" unit="u")",
                    R"(ad_paid source="s" unit="u" adType=0 paidType=1 paidValue=0.25)",
                    R"(ad_showed source="s" unit="u" load_sec=0.0 scene="gold" chapter=1 stage=0 )"
                    "enter=0 heroChapter=0 heroStage=0 heroEnter=0 level=0 num=0 use=0 time=0"));
    // Only the complete payment counts, so the total is 0.25 and not 1.25.
    EXPECT_EQ(game().totalAdPaid(), 0.25f);

    EnterBattle(1);
    Report::CollectAD("ad_showed", {});
    EXPECT_THAT(NewEvents(),
                ElementsAre(testing::ContainsRegex("level=1 num=[0-9] use=3 time=1$")));
}

TEST_F(AnalyticsTest, APassedSectionReachesOnlyTheSocialKit) {
    StartServices();
    NewEvents("social");
    // Section 0 gives no event at all. The check of the analytics journal below shows that section
    // 3 did not go there either.
    for (const int section : {0, 3}) Report::CollectFacebookPassSectionEvent(section);
    Report::NotifyMarkTester();
    EXPECT_THAT(NewEvents("social"), ElementsAre("fb_pass_cpt3"));
    EXPECT_THAT(NewEvents(), ElementsAre("NOTIFY_MARK_TESTER"));
}

TEST_F(AnalyticsTest, AKeyWithoutAValueIsFlaggedAndTheEventStillGoes) {
    StartServices();
    // The empty value is replaced by a text and its key is named in an extra parameter; the ones
    // after it are kept.
    ThirdSDK::SendAnalyticsEvent("E", {{"k", {}}, {"n", 5}});
    EXPECT_THAT(NewEvents(), ElementsAre(R"(E k="is null value" is_error_type="k" n=5)"));
}

TEST_F(AnalyticsTest, AttributionNeedsATokenAndReportsTheCampaignOnce) {
    // Casting to a reference throws if another kit is installed, so the test fails here and not
    // further on.
    auto& kit = dynamic_cast<LocalAttribution&>(*Service<AttributionService>::Find());
    kit.attribution = {"posters", "spring"};
    AdjustManager::inst()->Init(kit);
    // The services have not started yet, so this revenue leaves nothing in the journal.
    AdjustManager::inst()->SendRevenueEvent("early", 1);
    EXPECT_THAT(NewEvents("attribution"), IsEmpty());

    StartServices();
    // The second Init for this kit. The campaign must still appear once, and the three frames give
    // a repeat the time to show up.
    AdjustManager::inst()->Init(kit);
    RunFrames(3);
    EXPECT_THAT(NewEvents(),
                ElementsAre(R"(from_tenjin ad_network="posters" campaign_name="spring")"));
}

}  // namespace
}  // namespace tarnwick
