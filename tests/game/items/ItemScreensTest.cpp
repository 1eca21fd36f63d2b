/*
 * Plays the item and talent screens through the running game: it taps buttons, lets time pass and
 * reads what is shown. A test writes the save before the game starts, because the start is when
 * the save is read, then goes to the talent tab or opens a window directly. The talent tests
 * follow a purchase from the tap, through the roulette, to the payment and the completion window,
 * along with what stops it and the guide that leads to it. The others cover the item window and
 * the window that lists ways to grow stronger.
 */
#include "engine/data/Prefs.h"
#include "game/core/GameManager.h"
#include "game/core/GameTool.h"
#include "game/core/Message.h"
#include "game/data/GameText.h"
#include "game/data/LangueModel.h"
#include "game/data/PrefsKey.h"
#include "game/home/GuideModel.h"
#include "game/home/MainModel.h"
#include "game/items/ItemTool.h"
#include "game/items/TalentModel.h"
#include "game/items/TalentTool.h"
#include "game/items/screens/ImproveAbilityWayWindow.h"
#include "game/items/screens/ItemInfoWindow.h"
#include "game/items/screens/UITalentFrame.h"
#include "game/ui/WindowManager.h"
#include "support/Rects.h"
#include "support/game/LayoutRects.h"
#include "support/game/PlayTest.h"
#include "support/game/Tips.h"

namespace tarnwick {
namespace {

using testing::Contains;
using testing::Not;

// The pages of the talent page's `ctrlCanUpgrade`.
constexpr int READY = 0;
constexpr int PLAYER_LEVEL_LOW = 1;
constexpr int ALL_AT_MAX = 2;

// The fixture is an Owner as well, so a test can register message listeners under itself.
class ItemScreensTest : public PlayTest, public Owner {
protected:
    // Closes whatever opened at the start, so that taps reach the home page. Other saved values
    // that a test needs must be written before this call.
    void StartWith(int playerLv, int coins) {
        Prefs::SetInt(PrefsKey::IS_FIRST_ENTER_PLAYER, 1);
        Prefs::SetInt(PrefsKey::TALENT_UNLOCKED, 1);
        Prefs::SetInt(PrefsKey::PLAYER_LEVEL, playerLv);
        Prefs::SetInt(PrefsKey::OWN_COIN_COUNT, coins);
        driver.Start();
        WindowManager::CloseAllWindow();
    }
    void GoToTalents() {
        driver.Tap("frmBottomBar.btnTalent");
        driver.Wait(1);
    }

    static TalentModel& talents() { return *TalentModel::inst(); }
    static int Coins() { return GameManager::inst()->GetCoin(); }
    // Looked up afresh at each call, since a test may stop and start the game and a kept reference
    // would belong to the old page.
    UITalentFrame& page() { return driver.Find("frmTalent").Expect<UITalentFrame>(); }
    int CanUpgradePage() { return page().ctrlCanUpgrade->selectedIndex(); }
    // Gives the first highlighted card, or -1 when none is lit.
    int Highlighted() {
        for (int index = 0; index < UITalentFrame::TALENT_COUNT; ++index) {
            if (page().frmTalentGrids[index]->imgSelect->visible()) return index;
        }
        return -1;
    }
};

TEST_F(ItemScreensTest, ATalentIsPaidAndRaisedOnlyOnceTheRouletteHasSettled) {
    StartWith(10, 5000);
    GoToTalents();
    // Must be read before the purchase, as it is the price of the next lesson.
    const int price = talents().upgradeNeedCoin();
    driver.Tap("btnUpgrade");
    EXPECT_TRUE(talents().bClickUpgrade);

    int last = -1;
    int steps = 0;
    double seconds = 0;
    // Polls 45 times a second of play. The limit of six seconds ends the loop if the window never
    // comes, and the checks after it then fail.
    while (TopWindow() != "TalentUpgradeCompleteWindow" && seconds < 6) {
        const int shown = Highlighted();
        // Counts changes of card only: a card seen in several polls is one step, and moments with
        // none lit are passed over.
        if (shown != -1 && shown != last) {
            ++steps;
            last = shown;
        }
        // Checked at every poll: until the window opens, neither the level nor the coins may move.
        EXPECT_EQ(talents().talentTotalLv, 0);
        EXPECT_EQ(Coins(), 5000);
        driver.Wait(1.0 / 45);
        seconds += 1.0 / 45;
    }
    // Some three seconds of steps, each to another card, then the drawn one.
    EXPECT_GT(seconds, 3);
    EXPECT_LT(seconds, 4.5);
    EXPECT_GT(steps, 12);
    ASSERT_EQ(TopWindow(), "TalentUpgradeCompleteWindow");
    EXPECT_EQ(talents().lstTalentInfo[0].talentLv, 1);
    EXPECT_EQ(Coins(), 5000 - price);
    EXPECT_EQ(TextOf("txtOldAttributeValue"), "+0");

    driver.Tap("frmAttribute");
    // Restarts directly rather than through StartWith, which would write the 5000 coins back and
    // hide an unsaved payment.
    driver.Stop();
    driver.Start();
    EXPECT_EQ(talents().talentTotalLv, 1);
    EXPECT_EQ(Coins(), 5000 - price);
}

TEST_F(ItemScreensTest, WithoutCoinsTheTalentPageShowsWhereToGetThemAndWithoutLevelsNothing) {
    StartWith(10, 10);
    GoToTalents();
    // Too few coins do not change the page's state; only the button's own controller shows the
    // shortage, and it can still be tapped.
    EXPECT_EQ(CanUpgradePage(), READY);
    EXPECT_EQ(page().btnUpgrade->ctrlCoinEnough->selectedIndex(), 0);
    // The first shortage is offered coins; within the offer's cool-down, the ways to get them.
    driver.Tap("btnUpgrade");
    EXPECT_EQ(TopWindow(), "PurchaseWindowGoldWindow");
    WindowManager::CloseAllWindow();
    driver.Tap("btnUpgrade");
    EXPECT_EQ(TopWindow(), "GetItemWayWindow");
    EXPECT_EQ(Coins(), 10);

    WindowManager::CloseAllWindow();
    // Three lessons bought: the fourth asks for level 2.
    Prefs::SetString(PrefsKey::TALENT_INFO, "[{\"talentLv\":3}]");
    Prefs::SetInt(PrefsKey::PLAYER_LEVEL, 1);
    // The running game has already read its save, so the new level and talents take effect only
    // after a restart.
    driver.Stop();
    driver.Start();
    WindowManager::CloseAllWindow();
    GoToTalents();
    EXPECT_EQ(CanUpgradePage(), PLAYER_LEVEL_LOW);
    // The level that is asked for, not the player's own, which is 1.
    EXPECT_EQ(page().frmPlayerLv->txtPlayerLevel->text(), "2");
    EXPECT_FALSE(driver.CanTap("btnUpgrade"));
}

TEST_F(ItemScreensTest, AtTheTopTheTalentPageHasNothingToSell) {
    // Nine talents at ten levels each.
    const int maxTotal = 9 * 10;
    std::string levels = "[";
    for (int index = 0; index < 9; ++index)
        levels += index ? ",{\"talentLv\":10}" : "{\"talentLv\":10}";
    Prefs::SetString(PrefsKey::TALENT_INFO, levels + "]");
    StartWith(80, 100000);
    // Makes sure that the save built above was really read; otherwise the checks below would be
    // about another state.
    ASSERT_EQ(talents().talentTotalLv, maxTotal);
    GoToTalents();
    EXPECT_EQ(CanUpgradePage(), ALL_AT_MAX);
    // With 100000 coins and level 80, neither money nor level can be what holds the button back.
    EXPECT_FALSE(page().btnUpgrade->tUpgrade->playing());
    EXPECT_FALSE(driver.CanTap("btnUpgrade"));
}

TEST_F(ItemScreensTest, DuringTheTalentStepTheThirdPurchaseCompletesIt) {
    using namespace GuideKey;
    // Marks the listed steps as done, so that the talent step is the current one. The comma is
    // left out while the text holds just its opening brace.
    std::string done = "{";
    for (const char* key : {OPEN_STORE_EQUIP_CHEST_BLUE, EQUIP_FIRST_WEAPON,
                            PUT_ON_EQUIPMENT_TO_EMPTY_SLOT1, ENTER_BATTLE, CLICK_MAIN_QUEST,
                            GET_MATCH_TOKEN_REWARD, GET_ACHIEVEMENT_REWARD, ENTER_BATTLE2}) {
        done += Format("{0}\"{1}\":true", done.size() > 1 ? "," : "", key);
    }
    Prefs::SetString(PrefsKey::GUIDE_INFO, done + "}");
    StartWith(30, 100000);
    GoToTalents();
    ASSERT_EQ(GuideModel::inst()->currGuideKey(), TALENT_UPGRADE);
    EXPECT_TRUE(page().frmGuide->visible());
    int purchases = 0;
    // Each round waits out the roulette, which takes less than 4.5 seconds, and closes the
    // completion window so the button can be tapped again. The limit of five ends the loop if the
    // step never completes.
    while (GuideModel::inst()->currGuideKey() == TALENT_UPGRADE && purchases < 5) {
        driver.Tap("btnUpgrade");
        driver.Wait(4.5);
        driver.Tap("frmAttribute");
        ++purchases;
    }
    EXPECT_EQ(purchases, 3);
    EXPECT_FALSE(page().frmGuide->visible());
}

// Each talent's tip, in every row, hangs above the talent tapped, its arrow on it.
TEST_F(ItemScreensTest, ATalentsTipHangsAboveIt) {
    std::string levels = "[";
    for (int index = 0; index < UITalentFrame::TALENT_COUNT; ++index)
        levels += index ? ",{\"talentLv\":1}" : "{\"talentLv\":1}";
    Prefs::SetString(PrefsKey::TALENT_INFO, levels + "]");
    StartWith(10, 100);
    GoToTalents();
    for (int index = 0; index < UITalentFrame::TALENT_COUNT; ++index) {
        const UITalentGrid& grid = *page().frmTalentGrids[index];
        driver.Tap(Format("frmTalentGrid{0}", index));
        driver.Wait(0.5);
        // One tip serves all talents, so its title is compared too: a tip left over from the
        // talent before would otherwise pass as shown.
        ASSERT_TRUE(page().frmToolTip->IsShownOnStage()) << index;
        EXPECT_EQ(page().frmToolTip->txtTitle->text(), grid.txtTalentName->text());
        EXPECT_EQ(HangingFault(*page().frmToolTip, grid), "") << grid.txtTalentName->text();
    }
}

// The hand on the button comes from beside its word and its price, in every script.
TEST_F(ItemScreensTest, TheTalentHandCoversNeitherTheButtonsWordNorItsPrice) {
    std::string done = "{";
    for (const char* key : {GuideKey::OPEN_STORE_EQUIP_CHEST_BLUE, GuideKey::EQUIP_FIRST_WEAPON,
                            GuideKey::PUT_ON_EQUIPMENT_TO_EMPTY_SLOT1, GuideKey::ENTER_BATTLE,
                            GuideKey::CLICK_MAIN_QUEST, GuideKey::GET_MATCH_TOKEN_REWARD,
                            GuideKey::GET_ACHIEVEMENT_REWARD, GuideKey::ENTER_BATTLE2}) {
        done += Format("{0}\"{1}\":true", done.size() > 1 ? "," : "", key);
    }
    for (const char* language : {"en_US", "de", "ja"}) {
        SCOPED_TRACE(language);
        // Written again for each language, so that each run starts at the talent step whatever the
        // run before saved.
        Prefs::SetString(PrefsKey::GUIDE_INFO, done + "}");
        StartWith(3, 8000);
        LangueModel::inst()->ChangeLangue(language);
        // Gives the page time to take on the new texts, whose sizes decide the result.
        driver.Wait(2);
        WindowManager::CloseAllWindow();
        GoToTalents();
        ASSERT_TRUE(page().frmGuide->visible());
        // Both the hand and the words are measured in stage coordinates; positions within their
        // own parents could not be compared.
        const Rect hand = page().frmGuide->imgFinger->RectOnStage();
        for (const Rect& word : WordsOnStage(*page().btnUpgrade))
            EXPECT_FALSE(Overlap(hand, word)) << Describe(hand) << " over " << Describe(word);
        driver.Stop();
    }
}

TEST_F(ItemScreensTest, AnItemShowsItsCountOrItsRange) {
    StartWith(1, 100);
    struct Case {
        int min, max;
        const char* shown;
    };
    // Equal ends are shown as one number, a missing maximum of -1 leaves the minimum alone, and
    // without either no count appears.
    for (const Case& shown :
         {Case{5, 10, "x5~10"}, Case{5, 5, "x5"}, Case{5, -1, "x5"}, Case{-1, -1, ""}}) {
        WindowManager::Open<ItemInfoWindow>("200", shown.min, shown.max);
        EXPECT_EQ(TextOf("frmItemGrid.txtItemCount"), shown.shown) << shown.min << shown.max;
        WindowManager::CloseAllWindow();
    }
    // The tool picks the window by the item: equipment gets its own, and an id without an item
    // opens none.
    ItemTool::OpenItemInfoWindow("1001");
    EXPECT_EQ(TopWindow(), "EquipInfoWindow");
    WindowManager::CloseAllWindow();
    ItemTool::OpenItemInfoWindow("999999");
    EXPECT_THAT(driver.windows(), Not(Contains("ItemInfoWindow")));
}

TEST_F(ItemScreensTest, ANewPlayerIsLedOnlyToTalents) {
    driver.Launch();
    driver.WaitUntil([] { return GameManager::inst() && GameManager::inst()->dataLoadedComplete; },
                     30, "the saved state");
    // Set only once the saved state is loaded, and followed by a restart so that the game starts
    // up with a new player.
    GameManager::inst()->SetNewPlayers(1);
    driver.Stop();
    ASSERT_EQ(driver.Start(), "MainScene");
    WindowManager::CloseAllWindow();
    const auto window = WindowManager::Open<ImproveAbilityWayWindow>();
    ASSERT_TRUE(window);
    ListView& ways = *window->skin()->lstGetItemWay;
    ASSERT_EQ(ways.itemCount(), 1);
    const int talentWay =
        static_cast<int>(ImproveAbilityWayWindow::ImproveAbilityWay::TALENT_UPGRADE);
    EXPECT_EQ(ways.ItemAt<UIImproveAbilityWayItem>(0)->ctrlImproveAbilityWay->selectedIndex(),
              talentWay);
    // Drawn twice, a row still answers a tap once.
    ways.Refresh();
    int asked = 0;
    // Counts the requests, so a row that sent its message twice after the refresh would give 2.
    Message::AddListener(MsgType::GO_TO_TALENT_PAGE, this, [&asked] { ++asked; });
    // Its page is still locked: the window asks for it and closes all the same, and the tab bar
    // takes no jump to a locked tab, so the home page stays, without a word.
    driver.Tap("btnGoTo");
    driver.Wait(1);
    EXPECT_THAT(driver.windows(), Not(Contains("ImproveAbilityWayWindow")));
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(GameTool::IsGameTipShowing());
    EXPECT_EQ(MainModel::inst()->activeBtn, BottomBarBtn::HOME);

    // The same tap on an unlocked tab now does lead there, and adds one more request.
    TalentModel::inst()->UnlockTalent();
    WindowManager::Open<ImproveAbilityWayWindow>();
    driver.Wait(1);
    driver.Tap("btnGoTo");
    driver.Wait(1);
    EXPECT_THAT(driver.windows(), Not(Contains("ImproveAbilityWayWindow")));
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(MainModel::inst()->activeBtn, BottomBarBtn::TALENT);
}

}  // namespace
}  // namespace tarnwick
