/*
 * Drives the hero screens of the running game by tapping widgets by path, then compares what the
 * screen shows with what the models and Prefs hold. The fixture writes its save values, starts the
 * game and closes what opened, so a test begins on the bare main screen. Tests reach a window by
 * tapping through the game or by opening it directly. The accessors look widgets up afresh, which
 * lets a test keep using them while windows come and go. Where persistence matters, the driver is
 * stopped and started so that the state has to come back from the save.
 */
#include "engine/data/Prefs.h"
#include "game/core/GameManager.h"
#include "game/core/Message.h"
#include "game/data/GameText.h"
#include "game/data/PrefsKey.h"
#include "game/heroes/HeroModel.h"
#include "game/heroes/screens/HeroFetterWindow.h"
#include "game/heroes/screens/HeroOnlineNotifyWindow.h"
#include "game/heroes/screens/HeroSelectWindow.h"
#include "game/heroes/screens/HeroStarUpSuccessWindow.h"
#include "game/heroes/screens/HeroUpgradeWindow.h"
#include "game/heroes/screens/NewHeroWindow.h"
#include "game/home/GuideModel.h"
#include "game/items/ItemModel.h"
#include "game/ui/UIStarFrame.h"
#include "game/ui/WindowManager.h"
#include "support/game/Drops.h"
#include "support/game/PlayTest.h"
#include "widgets/UiRoot.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

constexpr const char* WREN = "1003";
constexpr const char* POPPY = "1001";
constexpr const char* HOB = "1002";
constexpr const char* BODKIN = "1005";  // 30,000 coins

// The main screen of a player at level 30 who owns Wren and Poppy, with nothing open.
class HeroScreensTest : public PlayTest {
protected:
    // The two Prefs values go in before Start, so the game loads them as part of the save. The
    // unlock and the coin balance go in afterwards, on the running models. Wren needs no unlock
    // here, being the hero that a new game already owns.
    void SetUp() override {
        Prefs::SetInt(PrefsKey::IS_FIRST_ENTER_PLAYER, 1);
        Prefs::SetInt(PrefsKey::PLAYER_LEVEL, 30);
        driver.Start();
        WindowManager::CloseAllWindow();
        HeroModel::inst()->UnlockNewHero(POPPY);
        game().SetCoin(0);
    }

    static GameManager& game() { return *GameManager::inst(); }
    static HeroModel& heroes() { return *HeroModel::inst(); }
    // Hands out the model's own entry, so an assignment such as hero(WREN).heroLv = 30 changes the
    // model directly, without passing through its update methods.
    static HeroInfo& hero(const std::string& id) { return *heroes().dicHeroInfo.At(id); }
    static int Held(const std::string& itemId) { return ItemModel::inst()->GetItemCount(itemId); }

    // Leaves time for what the tap opens to come to rest.
    void Tap(const std::string& path) {
        driver.Tap(path);
        driver.Wait(0.5);
    }
    // Shown, and so is everything that holds it.
    bool Visible(const std::string& path) {
        // Find reports failure by throwing, so the exception serves as the answer no. A path that
        // matches nothing gives false just as a hidden widget does.
        try {
            driver.Find(path);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
    std::string Tip() { return TextOf("txtTip"); }

    // Found anew at each call, so it still serves after the roster has been closed and opened
    // again.
    UIHeroSelectScrollableFrame& roster() {
        return driver.Find("frmScrollable").Expect<UIHeroSelectScrollableFrame>();
    }
    UIHeroUpgradeInfoFrame& growth() {
        // The frame has no path of its own here: it is reached from the attack row, which must
        // stay exactly two levels below it.
        return driver.Find("frmAtk").parent()->parent()->Expect<UIHeroUpgradeInfoFrame>();
    }
    void OpenRosterOn(const std::string& heroId) {
        WindowManager::Open<HeroSelectWindow>(heroId, HeroPageOpenSource::NORMAL);
        driver.Wait(0.5);
    }
    void OpenGrowthOf(const std::string& heroId) {
        WindowManager::Open<HeroUpgradeWindow>(heroId);
        driver.Wait(0.5);
    }
};

TEST_F(HeroScreensTest, TheRosterOpensFromTheEquipmentPageAndChangesTheHeroInUse) {
    Tap("frmBottomBar.btnChar");
    driver.Wait(0.5);
    Tap("btnChangeHero");
    ASSERT_EQ(TopWindow(), "HeroSelectWindow");
    EXPECT_EQ(roster().txtHeroName->text(), "Wren");
    EXPECT_EQ(roster().ctrlSelected->selectedPage(), "in_use");

    // Viewing and using a hero are separate. The tap on the second owned hero changes the name and
    // the page's state, while the model keeps Wren until btnSelect is pressed.
    Tap("lstUnlockedHero.1");
    EXPECT_EQ(roster().txtHeroName->text(), "Poppy");
    EXPECT_EQ(roster().ctrlSelected->selectedPage(), "owned");
    EXPECT_EQ(heroes().selctedHeroId(), WREN);
    Tap("btnSelect");
    EXPECT_EQ(heroes().selctedHeroId(), POPPY);
    // The choice is in the save as soon as the button is pressed, without waiting for the game to
    // stop.
    EXPECT_EQ(Prefs::GetString("SelectedHeroId"), POPPY);
    EXPECT_EQ(roster().ctrlSelected->selectedPage(), "in_use");
    EXPECT_EQ(Prefs::GetInt("FirstClickSelectHero"), 1);

    Tap("btnClose");
    EXPECT_EQ(heroes().heroPageSource, HeroPageOpenSource::NORMAL);
}

TEST_F(HeroScreensTest, ALockedHeroOffersOnlyItsUnlockButtonsAndTheSelectedOneStaysInUse) {
    // A hero who is not owned can be opened directly, and the source given here is passed on to
    // the model, where the next check reads it.
    WindowManager::Open<HeroSelectWindow>(HOB, HeroPageOpenSource::EXPEDITION);
    driver.Wait(0.5);
    EXPECT_EQ(heroes().heroPageSource, HeroPageOpenSource::EXPEDITION);
    EXPECT_EQ(roster().ctrlSelected->selectedPage(), "locked");
    EXPECT_FALSE(Visible("btnSelect"));
    EXPECT_FALSE(Visible("btnUpgrade"));
    EXPECT_TRUE(Visible("btnUnlockHero"));
    // Hob has two ways in: passing a section, which sets this button's page, and 30 shards. With
    // none held the shard button is disabled and reads 0/30.
    EXPECT_EQ(roster().btnUnlockHero->ctrlUnlockType->selectedPage(), "pass_section");
    EXPECT_FALSE(roster().btnDebrisUnlockHero->enabled());
    EXPECT_EQ(roster().btnDebrisUnlockHero->txtDebrisCount->text(), "0/30");
    EXPECT_EQ(heroes().selctedHeroId(), WREN);

    // Section 3 is not passed: the press does nothing.
    Tap("btnUnlockHero");
    EXPECT_FALSE(hero(HOB).unlocked);
    EXPECT_EQ(TopWindow(), "HeroSelectWindow");
}

// The steps are set by hand and checked before the tutorial's chain can move on by itself.
TEST_F(HeroScreensTest, TheTutorialPointsAtAnotherHeroThenAtTheSelectButton) {
    OpenRosterOn(WREN);
    GuideModel::inst()->SetCurrGuideKey(GuideKey::HERO_CHANGE);
    // Both centres are measured within this same page, so the finger and its target can be
    // compared for equality although they have different parents.
    const Ref<Widget> page = &roster();
    const UIGuideFrame& listFinger = *roster().frmHeroList->frmGuide;
    ASSERT_TRUE(listFinger.visible());
    const Ref<Widget> poppy = roster().frmHeroList->lstUnlockedHero->ItemAt(1);
    EXPECT_EQ(listFinger.CenterIn(page), poppy->CenterIn(page));

    // The driver's own Tap is used instead of the fixture's, because the extra half second would
    // give the chain time to leave the step.
    driver.Tap("lstUnlockedHero.1");
    // Setting the same key again places the finger for the hero now viewed. With Wren, already in
    // use, it points into the list; with Poppy it moves to btnSelect.
    GuideModel::inst()->SetCurrGuideKey(GuideKey::HERO_CHANGE);
    EXPECT_FALSE(listFinger.visible());
    ASSERT_TRUE(roster().frmGuide->visible());
    EXPECT_EQ(roster().frmGuide->CenterIn(page), roster().btnSelect->CenterIn(page));
    driver.Tap("btnSelect");
    EXPECT_TRUE(GuideModel::inst()->IsGuideComplete(GuideKey::HERO_CHANGE));
}

TEST_F(HeroScreensTest, ACoinPriceIsPaidExactlyOrAnswersTheShortage) {
    struct Case {
        int coins;
        bool unlocks;
    };
    // Bodkin costs 30,000, so the two cases lie on either side of the boundary: one coin short,
    // and exactly enough.
    for (const Case& test : {Case{29'999, false}, Case{30'000, true}}) {
        SCOPED_TRACE(test.coins);
        // The round before leaves its windows open, and the hero may be unlocked by it, so both
        // are put back before the roster is opened on a new balance.
        WindowManager::CloseAllWindow();
        hero(BODKIN).unlocked = false;
        game().SetCoin(test.coins);
        OpenRosterOn(BODKIN);
        EXPECT_EQ(roster().btnUnlockHero->ctrlUnlockType->selectedPage(), "coin");
        // Index 0 means that the coins suffice and 1 that they do not: 29,999 gives 1, 30,000
        // gives 0.
        EXPECT_EQ(roster().btnUnlockHero->ctrlOutOfMoney->selectedIndex(), test.unlocks ? 0 : 1);
        Tap("btnUnlockHero");
        EXPECT_EQ(hero(BODKIN).unlocked, test.unlocks);
        // A refused purchase leaves the 29,999 untouched, while the accepted one takes 30,000 and
        // leaves 0.
        EXPECT_EQ(game().GetCoin(), test.unlocks ? 0 : test.coins);
        if (test.unlocks) EXPECT_EQ(TopWindow(), "NewHeroWindow");
    }
}

TEST_F(HeroScreensTest, EnoughShardsSummonAHeroAndAreSpent) {
    // Item 11002 is Hob's shards. Five more than the price are given, so the checks can tell
    // paying 30 from using up the whole stack: 35 - 30 = 5.
    Give("11002x35");
    OpenRosterOn(HOB);
    EXPECT_TRUE(roster().btnDebrisUnlockHero->enabled());
    EXPECT_EQ(roster().btnDebrisUnlockHero->txtDebrisCount->text(), "35/30");
    Tap("btnDebrisUnlockHero");
    EXPECT_TRUE(hero(HOB).unlocked);
    EXPECT_EQ(Held("11002"), 5);
    EXPECT_EQ(TopWindow(), "NewHeroWindow");
    Tap("btnAcquire");
    // The hero stays viewed, now among the owned ones.
    EXPECT_EQ(roster().txtHeroName->text(), "Hob");
    EXPECT_EQ(roster().ctrlSelected->selectedPage(), "owned");
    // Wren and Poppy from the fixture, and now Hob.
    EXPECT_EQ(roster().frmHeroList->lstUnlockedHero->itemCount(), 3);
}

TEST_F(HeroScreensTest, ALevelUpSpendsMedalsAndCoinsAndCountsTheAttributesUp) {
    Give("110x40");
    game().SetCoin(10'000);
    OpenRosterOn(WREN);
    // Opened on top of the roster, which stays underneath and is looked at again once this window
    // closes.
    OpenGrowthOf(WREN);
    // The price for leaving level 1, kept as a copy so that the sums below use the figures from
    // before the tap.
    const HeroUpgradeData price = heroes().GetUpgradeData(1);
    const std::string attackBefore = growth().frmAtk->txtValue->text();
    Tap("btnUpgrade");
    EXPECT_EQ(hero(WREN).heroLv, 2);
    EXPECT_EQ(Held("110"), 40 - price.needMedalCount);
    EXPECT_EQ(game().GetCoin(), 10'000 - price.needCoinCount);
    // The level and the payment are already settled in the model by now; the wait is for the
    // attribute text, which counts up to its new value over time.
    driver.Wait(1.5);
    EXPECT_NE(growth().frmAtk->txtValue->text(), attackBefore);
    EXPECT_EQ(growth().pgbHeroLevel->title->text(), "2/30");

    // The roster under the window follows.
    Tap("btnClose");
    // The roster was not reopened, so it must have taken up the new level while it was covered.
    EXPECT_EQ(roster().pgbHeroLevel->title->text(), "2/30");
}

TEST_F(HeroScreensTest, ALevelUpIsRefusedAtThePlayersLevelAndMissingAtTheLimit) {
    Give("110x40");
    game().SetCoin(10'000);
    // The hero now stands at the player's own level, 30. The button is still there, but pressing
    // it spends nothing and answers with a tip.
    hero(WREN).heroLv = 30;
    OpenGrowthOf(WREN);
    Tap("btnUpgrade");
    EXPECT_EQ(hero(WREN).heroLv, 30);
    EXPECT_EQ(Held("110"), 40);
    EXPECT_EQ(Tip(), GameText::REACH_MAX_HERO_LEVEL_LIMIT());
    Tap("btnClose");

    // The second case is the overall limit. The player's level is raised along with the hero's, so
    // the player is no longer what holds the hero back, and the window is opened again to read the
    // new levels. Here the button is gone, the gain is blank and the medal text says that the
    // maximum is reached.
    hero(WREN).heroLv = heroes().HeroUpgradeMaxLevelLimit();
    game().SetPlayerLv(heroes().HeroUpgradeMaxLevelLimit());
    OpenGrowthOf(WREN);
    EXPECT_FALSE(growth().btnUpgrade->shown());
    EXPECT_EQ(growth().frmAtk->txtNextLvAddValue->text(), "");
    EXPECT_EQ(growth().txtMedalCount->text(),
              GameText::ITEM_NEED_MAXLEVEL(ItemModel::inst()->GetItemName("110")));
}

TEST_F(HeroScreensTest, AnAttributeCountsInFourStepsOrInOneSmallOne) {
    // The gains are the distinct texts in the order in which they appear. For 100 to 110 they fit
    // whole quarters of the difference: 10 / 4 is 2, giving 2, 4 and 6, and the last step brings
    // the full 10.
    struct Case {
        int from, to;
        List<std::string> gains;
    };
    for (const Case& test :
         {Case{100, 110, {"+2", "+4", "+6", "+10"}}, Case{100, 103, {"+0", "+3"}}}) {
        const Ref<UIHeroAttributeFrame> row = UIHeroAttributeFrame::CreateInstance();
        // The row belongs to no window, so it is put straight on the root for the time of the
        // count and has to be disposed of at the end of the round.
        UiRoot::inst()->AddChild(row);
        row->ShowValue(test.from);
        List<std::string> seen;
        row->CountTo(test.to, 0);
        // Stops when the animation does, or after 60 looks of 1/45 second, about 1.3 seconds, so
        // an animation that does not end cannot hang the test.
        for (int step = 0; step < 60 && row->tlAddAttribute->playing(); ++step) {
            const std::string gain = row->txtAddValue->text();
            // A text that stands for several looks is noted once. {"+0", "+3"} therefore tells the
            // order of the texts, not how long either was shown. The first look comes before any
            // waiting, so the opening text is caught too.
            if (!gain.empty() && (seen.empty() || seen.back() != gain)) seen.Add(gain);
            driver.Wait(1.0 / 45);
        }
        EXPECT_EQ(row->txtValue->text(), std::to_string(test.to));
        EXPECT_EQ(seen, test.gains);
        row->Dispose();
    }
}

TEST_F(HeroScreensTest, AwakeningRanksUpThenRaisesTheStarAndShowsWhatItBrought) {
    // Progress is written into the save and the game started again to load it. Items, coins and
    // levels are set only after that, on the models then running.
    Prefs::SetString(
        PrefsKey::SECTION_PASS_INFO,
        R"({"NORMAL_MODE":{"currSectionIndex":5,"passMapCount":0,"passWaveCount":0}})");
    driver.Stop();
    driver.Start();
    WindowManager::CloseAllWindow();
    const HeroAwakeCostData& cost = heroes().GetHeroAwakeCostData(0);
    // Pays for the whole way to the first star: item 111 for all the ranks together, and Wren's
    // shards, item 11003, for the star itself.
    Give(Format("111x{0} 11003x{1}", cost.rankUpNeedItemCount * cost.rankCount,
                cost.starUpNeedDebrisCount));
    game().SetCoin(1'000'000);
    hero(WREN).heroLv = cost.needHeroLv;
    OpenGrowthOf(WREN);
    Tap("btnPageAwake");
    ASSERT_EQ(growth().ctrlPage->selectedIndex(), 1);
    EXPECT_TRUE(growth().pgbHeroRank->shown());
    // One tap buys one rank. With the last rank the bar disappears and the same button turns into
    // the one for the star.
    for (int rank = 1; rank <= cost.rankCount; ++rank) Tap("btnAwake");
    EXPECT_EQ(hero(WREN).heroRank, cost.rankCount);
    EXPECT_FALSE(growth().pgbHeroRank->shown());
    EXPECT_EQ(growth().btnAwake->text(), GameText::STAR_UP());

    Tap("btnAwake");
    EXPECT_EQ(hero(WREN).heroStar, 1);
    EXPECT_EQ(Held("11003"), 0);
    ASSERT_EQ(TopWindow(), "HeroStarUpSuccessWindow");
    const auto& starUp =
        driver.Find("txtAtkChange").parent()->parent()->Expect<UIHeroStarUpSuccessFrame>();
    driver.Wait(1);
    const ListView& stars = *starUp.lstStar;
    // One star has been gained, so the first light is on and the second still off.
    EXPECT_EQ(stars.ItemAt<UIStarFrame2>(0)->ctrlLight->selectedIndex(), 1);
    EXPECT_EQ(stars.ItemAt<UIStarFrame2>(1)->ctrlLight->selectedIndex(), 0);
    EXPECT_TRUE(starUp.starEffectHolder->object());
    Tap("btnConfirm");
    EXPECT_EQ(TopWindow(), "HeroUpgradeWindow");
}

TEST_F(HeroScreensTest, AnAwakeningOfTheViewedHeroRewritesItsAttributesOnTheRoster) {
    Give("111x5");
    game().SetCoin(10'000);
    OpenRosterOn(WREN);
    const std::string attack = roster().txtAtk->text();
    // The model is called directly and no time passes before the check, so the open roster has to
    // rewrite its text during this call.
    HeroModel::inst()->HeroRankUp(hero(WREN));
    EXPECT_NE(roster().txtAtk->text(), attack);
}

TEST_F(HeroScreensTest, ANewHeroInTheResultQueueLetsItGoOnWhenTakenEvenEarly) {
    for (const bool resultWindow : {false, true}) {
        int closes = 0;
        // Declared after the counter and therefore destroyed before it, since the listener holds
        // the counter by reference. Both are new in each round.
        Owner listener;
        Message::AddListener(MsgType::RESULT_POPUP_WINDOW_CLOSE, &listener, [&] { ++closes; });
        WindowManager::Open<NewHeroWindow>(POPPY, resultWindow);
        // Just a fifth of a second after opening, so the tap comes early in the window's
        // appearance.
        driver.Wait(0.2);
        Tap("btnAcquire");
        driver.Wait(2.5);
        // The message is sent exactly once, and only for a window opened as part of the result
        // queue. The window itself closes in both rounds.
        EXPECT_EQ(closes, resultWindow ? 1 : 0);
        EXPECT_TRUE(driver.windows().empty());
    }
}

TEST_F(HeroScreensTest, ActiveBondsComeFirst) {
    struct Case {
        List<std::string> selected;
        int active;
    };
    for (const Case& test : {Case{{WREN, POPPY, HOB}, 3}, Case{{}, 0}}) {
        WindowManager::CloseAllWindow();
        WindowManager::Open<HeroFetterWindow>(test.selected);
        driver.Wait(0.5);
        const ListView& bonds = *driver.Find("lstFetter")
                                     .Expect<ListView>()
                                     .parent()
                                     ->Expect<UIHeroFetterFrame>()
                                     .lstFetter;
        List<int> states;
        for (int index = 0; index < bonds.itemCount(); ++index) {
            states.Add(bonds.ItemAt<UIHeroFetterItem>(index)->ctrlSelected->selectedIndex());
        }
        // Bonds that are not active are listed too, so the number of rows matches the table
        // whatever the selection.
        EXPECT_EQ(states.Count(), heroes().lstHeroFetterData.Count());
        EXPECT_EQ(std::ranges::count(states, 1), test.active);
        // State 1 is an active bond, so the states must not rise along the list: 1, 1, 1, 0 passes
        // and 1, 0, 1 does not.
        EXPECT_TRUE(std::ranges::is_sorted(states, std::greater<>()));
    }
}

TEST_F(HeroScreensTest, TheArrivalGiftIsTakenOnceWithItsHero) {
    hero(HOB).unlocked = false;
    // The gift is announced through the save: the key holds the hero's id, and the next start
    // opens the window for it.
    Prefs::SetString(PrefsKey::NOTIFY_HERO_FUNCTION_ONLINE, HOB);
    driver.Stop();
    ASSERT_EQ(driver.Start(), "MainScene");
    ASSERT_EQ(TopWindow(), "HeroOnlineNotifyWindow");
    const int cells = driver.Find("lstGiftItem").Expect<ListView>().itemCount();
    EXPECT_GE(cells, 2);
    Tap("btnReceive");
    EXPECT_TRUE(hero(HOB).unlocked);
    // With the key removed, the second start below has nothing left to offer.
    EXPECT_FALSE(Prefs::HasKey(PrefsKey::NOTIFY_HERO_FUNCTION_ONLINE));
    EXPECT_THAT(driver.windows(), ElementsAre("GetItemWindow", "NewHeroWindow"));

    driver.Stop();
    driver.Start();
    EXPECT_NE(TopWindow(), "HeroOnlineNotifyWindow");
}

TEST_F(HeroScreensTest, GrowthSurvivesARestart) {
    Give("110x40");
    game().SetCoin(10'000);
    OpenGrowthOf(POPPY);
    Tap("btnUpgrade");
    Tap("btnUpgrade");
    // Noted after both level-ups, so the restart has to bring back what was left, along with level
    // 3 from two steps above 1.
    const int coins = game().GetCoin();
    const int medals = Held("110");
    driver.Stop();
    driver.Start();
    EXPECT_EQ(hero(POPPY).heroLv, 3);
    EXPECT_TRUE(hero(POPPY).unlocked);
    EXPECT_EQ(game().GetCoin(), coins);
    EXPECT_EQ(Held("110"), medals);
}

}  // namespace
}  // namespace tarnwick
