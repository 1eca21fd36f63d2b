/*
 * Drives the home screen's activity tab as a player would, with taps on named widgets, and checks
 * the card, the windows it opens and the models behind them. ActivityPage brings up the tab and
 * gives its tests shortcuts to one card, to that card's section rows and to its counts for the
 * day; SummitCard goes on from there to the expedition page of the same tab. State is written
 * straight into singleton models, and edits to a section's info are followed by
 * UpdateActivitySectionInfo before the card is read. Prices and sweep pay are compared with the
 * section rows, while the daily limits are written out as numbers.
 */
#include "engine/data/Prefs.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/SectionData.h"
#include "game/core/GameModel.h"
#include "game/core/Message.h"
#include "game/data/JsonTool.h"
#include "game/data/PrefsKey.h"
#include "game/home/GuideModel.h"
#include "game/home/GuideTool.h"
#include "game/home/screens/MainScreenFixture.h"
#include "game/items/ItemModel.h"
#include "game/modes/ActivitySectionModel.h"
#include "game/modes/EnterExpedition2Commond.h"
#include "game/modes/Expedition2Model.h"
#include "game/modes/screens/ActivitySectionWindows.h"
#include "game/modes/screens/Expedition2Frames.h"
#include "game/online/PurchaseRecords.h"
#include "game/store/IAPCenter.h"
#include "game/ui/GetItemWindow.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

constexpr SectionGroup SURVIVE = SectionGroup::LIMIT_TIME_SURVIVE_ACTIVITY;
constexpr const char* CARD = "frmTimeLimitSurviveActivity";

class ActivityPage : public MainScreenFixture {
protected:
    void SetUp() override {
        MainScreenFixture::SetUp();
        // The opening time and the guide key are set before the tab is opened, so the page is
        // built with both in place.
        ActivitySectionModel::inst()->SetActivitySectionOpenTime(Clock::Now());
        GuideModel::inst()->SetCurrGuideKey("");
        PassSections(5);
        // The offers that pop up at the start.
        for (int round = 0; round < 3; ++round) {
            // One close is not enough, because a window may open after it. Waiting and closing
            // three times catches those too; one left open would lie over the tab and could take
            // its taps.
            driver.Wait(1);
            WindowManager::CloseAllWindow();
        }
        GoToTab("btnActivity");
    }

    static UIActivitySectionItem& card() {
        return *screen().frmActivitySection->frmDailyActivity->frmTimeLimitSurviveActivity;
    }
    // Callers write through the returned pointer and call again to read, so they rely on each call
    // giving the same stored object and not a copy.
    static Shared<ActivitySectionInfo> info() {
        return ActivitySectionModel::inst()->GetActivitySectionInfo(SURVIVE);
    }
    // The index is the difficulty, counted from 0 to 4 on this card. It is not the section's own
    // id, which is the row's `section` field.
    static const SectionData& row(int index) {
        return *(*game().GetSectionDatasByGroup(SURVIVE))[index];
    }
    // Sets the day's totals, it does not add to them. The update at the end is what makes the card
    // show the new numbers.
    static void Count(int entered, int bought) {
        info()->enteredCountToday = entered;
        info()->boughtEnterCountToday = bought;
        ActivitySectionModel::inst()->UpdateActivitySectionInfo(SURVIVE, info());
    }
    // Builds the path of a widget on the card, such as "frmTimeLimitSurviveActivity.btnEnter"; the
    // tap itself is made by the driver.
    static std::string Tap(const std::string& name) { return std::string(CARD) + "." + name; }
    // Takes a section id, not a difficulty index, and sends no update, so a caller has to give the
    // card time to notice.
    static void Won(int section, int times) {
        BattleModel::inst()->GetSectionInfo(section).successCount = times;
    }
    // Saves a membership that runs ten more days and then has the subscriptions loaded. The record
    // must be saved first, since loading is what picks it up.
    static void Member(const PrefsKeyStruct& key) {
        PurchaseSubscriptData member{.ProductId = "member",
                                     .ExpireDate = Clock::UtcNow().AddDays(10)};
        Prefs::SetString(key, ToJson(member).Dump());
        IAPCenter::inst()->LoadSubscriptions();
    }
};

// A day gives two entries and sells up to two more, so entries left are 2 + bought - entered. With
// 3 entered and 1 bought that is 0 left and 2 - 1 = 1 still for sale; with 4 entered and 2 bought
// both are 0, which is sold out.
TEST_F(ActivityPage, ACardFollowsItsEntriesThroughPurchasesAndUse) {
    using enum UIActivitySectionItem::EnterTimes;
    struct Case {
        int entered, bought, state;
        std::string count;
    };
    for (const Case& step :
         {Case{0, 0, ENTRIES_LEFT, "Entries left: 2"},
          Case{2, 0, ENTRIES_FOR_SALE, "For sale today: 2"},
          Case{2, 1, ENTRIES_LEFT, "Entries left: 1"},
          Case{3, 1, ENTRIES_FOR_SALE, "For sale today: 1"}, Case{4, 2, SOLD_OUT, ""}}) {
        Count(step.entered, step.bought);
        EXPECT_EQ(card().ctrlEnterTimes->selectedIndex(), step.state) << step.entered;
        // The sold-out step names no text, so there just the state is checked.
        if (!step.count.empty()) EXPECT_EQ(card().txtEnterTimes->text(), step.count);
    }
}

// Tries both sides of the price: one diamond short must change neither the balance nor the count,
// and the exact sum must leave 0 diamonds and one bought entry.
TEST_F(ActivityPage, AnEntryIsBoughtWithExactlyItsPriceAndNotWithLess) {
    // With both free entries used and none bought, the card is in its for-sale state.
    Count(2, 0);
    const int price = row(0).buyEnterCountCostDiamond;
    game().SetDiamond(price - 1);
    driver.Tap(Tap("btnBuyCount"));
    driver.Tap("btnBuy");
    EXPECT_EQ(info()->boughtEnterCountToday, 0);
    EXPECT_EQ(game().GetDiamond(), price - 1);
    // Clears whatever the refused purchase left open, so that the second attempt starts from the
    // card again.
    WindowManager::CloseAllWindow();

    game().SetDiamond(price);
    driver.Tap(Tap("btnBuyCount"));
    driver.Tap("btnBuy");
    EXPECT_EQ(game().GetDiamond(), 0);
    EXPECT_EQ(info()->boughtEnterCountToday, 1);
    EXPECT_FALSE(WindowManager::IsOpened("ActivitySectionBuyEnterCountWindow"));
    EXPECT_EQ(card().ctrlEnterTimes->selectedIndex(), UIActivitySectionItem::ENTRIES_LEFT);
}

TEST_F(ActivityPage, AChosenLockedDifficultyShowsItsChapterAndAnOpenOneIsChosen) {
    driver.Tap(Tap("btnSelectDifficulty"));
    const auto window = WindowManager::GetWindow<ActivitySectionSelectDifficultyWindow>();
    ASSERT_TRUE(window);
    ListView& rows = *window->skin()->lstDifficulty;
    ASSERT_EQ(rows.itemCount(), 5);
    // Reads the row's state afresh by index at each call, so no row widget is held between checks.
    const auto stateOf = [&rows](int index) {
        return rows.ItemAt<UIActivitySectionSelectDifficultyItem>(index)
            ->btnSelectDifficulty->ctrlSelectState->selectedIndex();
    };
    EXPECT_EQ(stateOf(0), UIActivitySectionSelectDifficultyItem::SELECTED);
    EXPECT_EQ(stateOf(4), UIActivitySectionSelectDifficultyItem::LOCKED);
    driver.Tap("lstDifficulty.4.btnSelectDifficulty");
    // The window reference tests false once its window has closed, so here it tells whether the
    // tap was ignored, and two lines on whether the choice closed the window.
    EXPECT_TRUE(window) << "a locked difficulty is ignored";
    driver.Tap("lstDifficulty.1.btnSelectDifficulty");
    EXPECT_FALSE(window);
    EXPECT_EQ(info()->selectSectionIndex, 1);
    EXPECT_EQ(card().btnSelectDifficulty->ctrlDifficulty->selectedIndex(), 1);

    // The window refuses row 4, so the choice is written into the info directly to see how the
    // card shows a locked difficulty. It still lists that row's rewards.
    info()->selectSectionIndex = 4;
    ActivitySectionModel::inst()->UpdateActivitySectionInfo(SURVIVE, info());
    EXPECT_EQ(card().ctrlEnterTimes->selectedIndex(), UIActivitySectionItem::LOCKED);
    EXPECT_FALSE(card().txtActivityDesc->text().empty());
    EXPECT_EQ(card().lstRewardItem->itemCount(), row(4).lstShowItemId.Count());
}

// Each difficulty counts what it pays, from its own drop: a pick from a pool under the card's
// item for it, and more at every harder row.
TEST_F(ActivityPage, EachDifficultyCountsWhatItPays) {
    using Window = ActivitySectionSelectDifficultyWindow;
    // Writes each reward as "id:min~max" with a space after it, the last one included, so the
    // expected strings end in a space. "110:8~8 111:1~1 " means exactly 8 of item 110 and exactly
    // 1 of item 111.
    const auto rewards = [](SectionGroup group, int index) {
        std::string shown;
        for (const PreviewDropInfo& reward :
             Window::RowRewards(*(*game().GetSectionDatasByGroup(group))[index])) {
            shown += Format("{0}:{1}~{2} ", reward.dropItemId, reward.dropItemCountMin,
                            reward.dropItemCountMax);
        }
        return shown;
    };
    EXPECT_EQ(rewards(SURVIVE, 0), "110:8~8 111:1~1 ");
    EXPECT_EQ(rewards(SectionGroup::NEW_YEAR_ACTIVITY, 2), "310:30~30 ");
    EXPECT_EQ(rewards(SectionGroup::CHRISTMAS_ACTIVITY, 4), "200:2500~2500 ");

    driver.Tap(Tap("btnSelectDifficulty"));
    const auto window = WindowManager::GetWindow<Window>();
    ASSERT_TRUE(window);
    ListView& rows = *window->skin()->lstDifficulty;
    // Starting from 0 makes the first row pay at least 1, and the strict comparison below fails
    // when two rows pay the same.
    int before = 0;
    for (int index = 0; index < rows.itemCount(); ++index) {
        ListView& counts =
            *rows.ItemAt<UIActivitySectionSelectDifficultyItem>(index)->lstRewardCount;
        ASSERT_EQ(counts.itemCount(), 2) << index;
        const UIDifficultyRewardCount& medals = *counts.ItemAt<UIDifficultyRewardCount>(0);
        EXPECT_TRUE(medals.IsShownOnStage());
        EXPECT_EQ(medals.imgIcon->url(), ItemModel::inst()->GetItemIcon("110"));
        // The text has one character before the number, which is skipped here because std::stoi
        // would throw on a text that does not start as a number.
        const int count = std::stoi(medals.txtCount->text().substr(1));
        EXPECT_GT(count, before) << index;
        before = count;
    }
}

// Follows the sweep through its limits: first no sweeps left although entries remain, then one
// paid sweep, then a member's sweep that uses the last entry, then the higher limit of a further
// membership.
TEST_F(ActivityPage, ThreeWinsOpenTheSweepWhichPaysMembersMoreAndKeepsToTheDaysLimits) {
    Won(row(0).section, 3);
    // The wins were written without an update, so the card has to notice them by itself; a little
    // over a second is allowed for that. The same wait serves the sweep window further down.
    driver.Wait(1.1);
    EXPECT_TRUE(card().btnEnter->imgSweep->visible());
    // The mark stands inside the button, before its word, and over neither its edge nor the word.
    const Rect button = card().btnEnter->RectOnStage();
    // All three rectangles are in stage coordinates, so they can be compared although the widgets
    // have different parents.
    const Rect mark = card().btnEnter->imgSweep->RectOnStage();
    const Rect word = card().btnEnter->GetChild("title")->RectOnStage();
    EXPECT_TRUE(mark.x >= button.x && mark.y >= button.y && mark.right() <= button.right() &&
                mark.bottom() <= button.bottom());
    EXPECT_LE(mark.right(), word.x);
    GameModel::inst()->SetSweepedCountToday(3);
    Count(2, 0);
    driver.Tap(Tap("btnBuyCount"));
    WindowManager::CloseAllWindow();
    // Gives the two entries back, so that the button finds a card with entries and the sweep limit
    // alone can disable the sweep.
    Count(0, 0);
    // After three wins this button opens the sweep window.
    driver.Tap(Tap("btnEnter"));
    auto window = WindowManager::GetWindow<ActivitySweepWindow>();
    ASSERT_TRUE(window);
    UIActivitySweepFrame& sweep = *window->skin();
    EXPECT_EQ(sweep.txtSweepCount->text(), "Sweeps left: 0/3");
    EXPECT_FALSE(sweep.btnSweep->enabled());

    GameModel::inst()->SetSweepedCountToday(0);
    driver.Wait(1.1);
    // The balances are read just before the tap, because the checks are on the difference that one
    // sweep makes.
    const int coins = game().GetCoin();
    const int energy = game().GetPower();
    driver.Tap("btnSweep");
    EXPECT_EQ(game().GetCoin(), coins + row(0).dropCoin);
    EXPECT_EQ(game().GetPower(), energy - row(0).cosrPower);
    // One sweep moves three separate counters: the card's entries, the sweeps of the day and the
    // battle model's entries for that section.
    EXPECT_EQ(info()->enteredCountToday, 1);
    EXPECT_EQ(GameModel::inst()->sweepedCountToday(), 1);
    EXPECT_EQ(BattleModel::inst()->GetSectionEnterCount(row(0).section), 1);
    EXPECT_EQ(sweep.txtEnterCount->text(), "Entries left: 1");
    // The reward window has to go before the next tap can reach the sweep button.
    WindowManager::Close<GetItemWindow>();

    Member(PrefsKey::DIAMOND_MEMBER_SUBSCRIPTION_INFO);
    const int before = game().GetCoin();
    driver.Tap("btnSweep");
    // Members get 1.2 times the coins, cut down to a whole number: 99 coins would pay 118, not
    // 119. The sum is done in float, since another precision could fall on the other side of a
    // whole number.
    EXPECT_EQ(game().GetCoin(),
              before + static_cast<int>(static_cast<float>(row(0).dropCoin) * 1.2f));
    // The second sweep used the second free entry, so the button is now disabled by the entries
    // while sweeps remain.
    EXPECT_EQ(sweep.ctrlEnterTimes->selectedIndex(), UIActivitySweepFrame::ENTRIES_FOR_SALE);
    EXPECT_FALSE(sweep.btnSweep->enabled());

    Member(PrefsKey::SUPREME_MEMBER_SUBSCRIPTION_INFO);
    // The open window learns of the new membership through this message. Two sweeps are used and
    // the limit is now 7, which leaves 5.
    Message::Send(MsgType::SUPREME_MEMBER_SUBSCRIPTION_UPDATE);
    EXPECT_EQ(sweep.txtSweepCount->text(), "Sweeps left: 5/7");
}

// The finger first points at an entry; once the entries are spent and the next guide step is set,
// it points at the choice of difficulty, and inside that window at the second row.
TEST_F(ActivityPage, TheTutorialPointsAtAnEntryAndAtTheSecondDifficulty) {
    GuideModel::inst()->SetCurrGuideKey(GuideKey::GO_TO_ACTIVITY_SECTION);
    driver.RunFrames(2);
    UIGuideFrame& finger = *screen().frmActivitySection->frmDailyActivity->frmGuide;
    EXPECT_TRUE(PointsAt(finger, *card().btnEnter));

    // Uses up the two free entries of every listed group, so that no card is left to prefer and
    // the finger falls back to the first.
    for (const SectionGroup group : ActivitySectionDefine::LST_ACTIVITY_SECTION_GROUP) {
        const auto spent = ActivitySectionModel::inst()->GetActivitySectionInfo(group);
        spent->enteredCountToday = 2;
        ActivitySectionModel::inst()->UpdateActivitySectionInfo(group, spent);
    }
    GuideModel::inst()->SetCurrGuideKey(GuideKey::SELECT_ACTIVITY_DIFFICULTY);
    driver.RunFrames(2);
    EXPECT_TRUE(PointsAt(finger, *card().btnSelectDifficulty)) << "card 0 when none has entries";
    driver.Tap(Tap("btnSelectDifficulty"));
    const auto window = WindowManager::GetWindow<ActivitySectionSelectDifficultyWindow>();
    ASSERT_TRUE(window);
    ListView& rows = *window->skin()->lstDifficulty;
    // The window has a finger of its own, apart from the page's. Row index 1 is the second
    // difficulty, and choosing it completes the step.
    EXPECT_TRUE(
        PointsAt(*window->skin()->frmGuide,
                 *rows.ItemAt<UIActivitySectionSelectDifficultyItem>(1)->btnSelectDifficulty));
    driver.Tap("lstDifficulty.1.btnSelectDifficulty");
    EXPECT_TRUE(GuideModel::inst()->IsGuideComplete(GuideKey::SELECT_ACTIVITY_DIFFICULTY));
}

TEST_F(ActivityPage, TheTutorialOffersItsEntryStepOnlyWhereTheFingerCanBeFollowed) {
    EXPECT_TRUE(GuideTool::GoToActivitySectionGuideOpen());
    // Only the chosen difficulty changes here and the card's entries remain, so the refusal comes
    // from the lock.
    info()->selectSectionIndex = 4;
    ActivitySectionModel::inst()->UpdateActivitySectionInfo(SURVIVE, info());
    EXPECT_FALSE(GuideTool::GoToActivitySectionGuideOpen()) << "its card is locked";
    // Goes back to the open difficulty, so that the second refusal can come from the spent entries
    // alone.
    info()->selectSectionIndex = 0;
    for (const SectionGroup group : ActivitySectionDefine::LST_ACTIVITY_SECTION_GROUP) {
        const auto spent = ActivitySectionModel::inst()->GetActivitySectionInfo(group);
        spent->enteredCountToday = 2;
        ActivitySectionModel::inst()->UpdateActivitySectionInfo(group, spent);
    }
    EXPECT_FALSE(GuideTool::GoToActivitySectionGuideOpen()) << "no card has entries";
}

TEST_F(ActivityPage, AWayToAnItemScrollsToItsCardAndIgnoresACardThatIsNot) {
    UIActivityDailyActivityFrame& daily = *screen().frmActivitySection->frmDailyActivity;
    // Neither 5 nor -1 belongs to a card. The page must stay at the top, and the wait gives a
    // scroll begun by mistake the time to show.
    for (const int nowhere : {5, -1}) Message::Send(MsgType::GO_TO_ACTIVITY_PAGE, nowhere);
    driver.Wait(1);
    EXPECT_EQ(daily.scrollPane()->posY(), 0);
    Message::Send(MsgType::GO_TO_ACTIVITY_PAGE, 2);
    driver.Wait(1);
    const Rect card = daily.frmNewYearActivity->RectOnStage();
    // The scroll centres the card in the page; 2 units of difference are allowed for rounding.
    EXPECT_NEAR(card.centre().y, daily.RectOnStage().centre().y, 2);
}

// Starts from the activity tab that the base class opens and taps through to the expedition page,
// so the base SetUp has to run first.
class SummitCard : public ActivityPage {
protected:
    static Expedition2Model& mode() { return *Expedition2Model::inst(); }
    static UIActivityExpedition2Frame& summit() {
        return *screen().frmActivitySection->frmExpedition2;
    }
    void SetUp() override {
        ActivityPage::SetUp();
        driver.Tap("btnTimeLimitChallenge");
    }
};

// Three runs a week are allowed and the text shows 3 - entered. The setter alone must refresh the
// text and the button, since no frame is run between it and the checks.
TEST_F(SummitCard, TheWeeksRunsDecideTheButtonAndANewRunIsCountedOnce) {
    EXPECT_EQ(summit().txtLeftTimes->text(), "3/3");
    mode().SetEnteredTimesThisWeek(3);
    EXPECT_EQ(summit().txtLeftTimes->text(), "0/3");
    EXPECT_FALSE(summit().btnEnter->enabled());
    mode().SetEnteredTimesThisWeek(0);
    EXPECT_TRUE(summit().btnEnter->enabled());

    driver.Tap("frmExpedition2.btnEnter");
    driver.WaitUntil([this] { return driver.scene() == "BattleScene"; }, 30, "the battle");
    // Entering counts the run, marks both the mode and its season as entered and starts the
    // progress at floor 0.
    EXPECT_EQ(mode().enteredTimesThisWeek(), 1);
    EXPECT_TRUE(mode().entered());
    EXPECT_TRUE(mode().seasonInfo.entered);
    ASSERT_TRUE(mode().battleProgressInfo);
    EXPECT_EQ(mode().battleProgressInfo->floorIndex, 0);

    // The command given `true` goes on with the run that exists, so the week's count stays at 1.
    EnterExpedition2Commond(true).Excute();
    EXPECT_EQ(mode().enteredTimesThisWeek(), 1) << "a run carried on is not counted again";
}

TEST_F(SummitCard, ALaterMonthPaysTheSeasonsRewardOrStartsTheNextSeason) {
    // The values are season, start time, entered and best floor. Forty days back is in an earlier
    // month whatever today is, as no month has more than 31 days. Best floor 0 earns nothing, so
    // the tap moves straight on to season 2.
    mode().seasonInfo = {1, Clock::Now().AddDays(-40), true, 0};
    driver.Tap("btnSeasonReward");
    EXPECT_EQ(mode().seasonInfo.season, 2);
    EXPECT_EQ(summit().ctrlShowBestFloor->selectedIndex(), 0);
    EXPECT_TRUE(WindowManager::IsOpened("Expedition2SeasonRewardPreviewWindow"));
    WindowManager::CloseAllWindow();

    // This best floor just reaches the first reward. The season must now stay at 2 until the
    // reward is received, or the player would lose it.
    mode().seasonInfo = {2, Clock::Now().AddDays(-40), true,
                         mode().lstSeasonRewardData[0].bestFloor};
    driver.Tap("btnSeasonReward");
    EXPECT_EQ(mode().seasonInfo.season, 2);
    EXPECT_FALSE(WindowManager::IsOpened("Expedition2SeasonRewardPreviewWindow"));
    ASSERT_TRUE(WindowManager::IsOpened("Expedition2SeasonRewardWindow"));
    driver.Tap("btnReceive");
    EXPECT_EQ(mode().seasonInfo.season, 3);
    EXPECT_EQ(mode().seasonInfo.bestFloor, 0);
    EXPECT_FALSE(mode().seasonInfo.entered);
    EXPECT_TRUE(WindowManager::IsOpened("GetItemWindow"));
}

// The season ends with the calendar month it started in. At 23:00 on 30 April 3600 seconds are
// left; one second into May the answer must stop at 0, because the result is unsigned and a
// negative difference would wrap to a huge number.
TEST_F(SummitCard, TheSeasonsCountDownRunsToTheEndOfItsMonthAndIsZeroAfter) {
    Expedition2Model::inst()->seasonInfo.startTime = DateTime(2025, 4, 2);
    Clock::Set(DateTime(2025, 4, 30, 23, 0, 0));
    EXPECT_EQ(Expedition2SeasonRewardPreviewWindow::SecondsToSeasonEnd(), 3600u);
    Clock::Set(DateTime(2025, 5, 1, 0, 0, 1));
    EXPECT_EQ(Expedition2SeasonRewardPreviewWindow::SecondsToSeasonEnd(), 0u);
}

}  // namespace
}  // namespace tarnwick
