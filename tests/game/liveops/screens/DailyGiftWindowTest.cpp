/*
 * Checks the daily gift window twice over: its countdowns, opening tab and first purchase gift on
 * the models alone, then the free gift and a pack by taps in a played game. The models hold what
 * has been taken or bought, and the window picks its tab from them when it opens. The played tests
 * go through the advert and the store sheet, so they wait for frames or seconds between taps.
 */
#include "game/liveops/screens/DailyGiftWindow.h"

#include "game/core/GameManager.h"
#include "game/data/PrefsKey.h"
#include "game/liveops/DailyGiftModel.h"
#include "game/store/IAPCenter.h"
#include "game/store/goods/GoodsData.h"
#include "game/ui/WinTool.h"
#include "game/ui/WindowManager.h"
#include "support/game/ModelTest.h"
#include "support/game/PlayTest.h"

namespace tarnwick {
namespace {

using Group = DailyGiftWindow::DailyGiftGroup;

class DailyGiftScreen : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        WinTool::RegisteWindows();
        DailyGiftModel::inst()->UnlockDailyGift();
    }
    // The tab is chosen at opening, so a window still open is closed first and given 30 frames to
    // go; the new one then reflects the model as it stands now.
    static Group OpenedOn() {
        WindowManager::CloseAllWindow();
        RunFrames(30);
        const Ref<DailyGiftWindow> window = WindowManager::Open<DailyGiftWindow>();
        return static_cast<Group>(window->skin()->ctrlDailyGiftGroup->selectedIndex());
    }
};

TEST_F(DailyGiftScreen, TheCountdownsRunToMidnightAndToMonday) {
    // At 23:00 an hour remains to midnight on both days. On Sunday that midnight also begins
    // Monday, so the week has 3600 seconds left; on Monday six more days follow, 3600 + 518400 =
    // 522000.
    for (const auto& [day, weekly] : {std::pair{DateTime(2026, 3, 15, 23), 3600u},  // a Sunday
                                      std::pair{DateTime(2026, 3, 16, 23), 3600u + 6 * 86400}}) {
        Clock::Set(day);
        EXPECT_EQ(DailyGiftWindow::SecondsToDailyReset(), 3600u);
        EXPECT_EQ(DailyGiftWindow::SecondsToWeeklyReset(), weekly);
    }
}

// Until the reset comes, a countdown that has run out stays at naught.
TEST_F(DailyGiftScreen, ARunOutCountdownStopsAtNaught) {
    // Twelve hours after START is midnight, so the window opens with two seconds to run.
    Clock::Set(START().AddHours(12).AddSeconds(-2));
    const Ref<DailyGiftWindow> window = WindowManager::Open<DailyGiftWindow>();
    // Setting the clock back keeps the new day from arriving while the window counts its two
    // seconds down. The count is unsigned, so a step below zero would wrap to a huge number
    // instead of staying at 0.
    Clock::Set(START());
    RunFrames(45 * 5);
    EXPECT_EQ(window->dailyGiftResetCountDown(), 0u);
    EXPECT_NE(window->skin()->txtCountDown->text().find("00:00:00"), std::string::npos);
}

TEST_F(DailyGiftScreen, ItOpensOnTheWeekOnceTheDayHasNothingLeft) {
    EXPECT_EQ(OpenedOn(), Group::DAILY_GIFT);
    DailyGiftModel& model = *DailyGiftModel::inst();
    // The day counts as used up only when the free gift is taken and each daily pack bought. Once
    // the weekly packs are gone too, the window falls back to the daily tab.
    model.GetDailyFreeGift();
    for (const GoodsData* goods : model.lstDailyGoodsData) model.BuyDailyGiftGoods(goods->goodsId);
    EXPECT_EQ(OpenedOn(), Group::WEEKLY_GIFT);
    for (const GoodsData* goods : model.lstWeeklyGoodsData)
        model.BuyWeeklyGiftGoods(goods->goodsId);
    EXPECT_EQ(OpenedOn(), Group::DAILY_GIFT);
}

TEST_F(DailyGiftScreen, TheFirstPurchaseGiftSendsToTheStoreUntilSomethingIsBought) {
    const Ref<DailyGiftWindow> window = WindowManager::Open<DailyGiftWindow>();
    // Nothing has been bought yet, so the button gives no gift and closes the window on the way to
    // the store.
    window->skin()->frmFirstPayGift->btnGet->FireClick();
    EXPECT_FALSE(DailyGiftModel::inst()->getedFirstPayGift());
    RunFrames(30);
    EXPECT_FALSE(window);
}

// A gift is marked taken before its contents are shown, so nothing that the showing does can leave
// it to be taken again.
TEST_F(DailyGiftScreen, TheFirstPurchaseGiftIsTakenBeforeItIsShown) {
    Prefs::SetInt(PrefsKey::HAS_IAP, 1);
    const Ref<DailyGiftWindow> window = WindowManager::Open<DailyGiftWindow>();
    // Empty until the event arrives, so a listener that was not called fails the comparison with
    // false below instead of passing for it.
    std::optional<bool> shownWhenTaken;
    DailyGiftModel::inst()->AddListener(DailyGiftEvent::GET_FIRST_PAY_GIFT, window, [&] {
        shownWhenTaken = WindowManager::IsOpenedOrOpening("GetItemWindow");
    });
    window->skin()->frmFirstPayGift->btnGet->FireClick();
    EXPECT_TRUE(DailyGiftModel::inst()->getedFirstPayGift());
    EXPECT_EQ(shownWhenTaken, false);
    EXPECT_TRUE(WindowManager::IsOpenedOrOpening("GetItemWindow"));
}

class DailyGiftPlay : public PlayTest {};

TEST_F(DailyGiftPlay, TheFreeGiftIsTakenForAVideoAndAPackBoughtOnTheStoreSheet) {
    driver.Start();
    driver.Open("DailyGiftWindow");
    // Fixes the advert's outcome as rewarded, and has to come before the tap that asks for the
    // video.
    Do("service ad rewarded");
    driver.Tap("btnWatchAd");
    driver.Wait(3);
    EXPECT_TRUE(DailyGiftModel::inst()->getedDaityFreeGift());
    // The comma expression taps to continue and then yields false, so the wait goes on tapping
    // until the gift window is on top again or the limit of 20 is reached.
    driver.WaitUntil(
        [&] { return TopWindow() == "DailyGiftWindow" || (driver.Tap("txtContinue"), false); }, 20,
        "the gift window");
    EXPECT_FALSE(driver.CanTap("btnWatchAd"));

    const std::string pack = DailyGiftModel::inst()->lstDailyGoodsData[0]->goodsId;
    // Cell numbers run one ahead of the goods list: cell 1 sells lstDailyGoodsData[0], whose id
    // was kept above.
    driver.Tap("lstDailyGift.1.btnBuy");
    driver.RunFrames(3);
    driver.Tap("btnConfirm");
    driver.Wait(2);
    EXPECT_TRUE(DailyGiftModel::inst()->IsDailyGiftGoodsBought(pack));

    // Stopping and starting the game shows that gift, pack and the mark of a purchase come back
    // from the save.
    driver.Stop();
    driver.Start();
    EXPECT_TRUE(DailyGiftModel::inst()->getedDaityFreeGift());
    EXPECT_TRUE(DailyGiftModel::inst()->IsDailyGiftGoodsBought(pack));
    EXPECT_TRUE(IAPCenter::inst()->hasIAP());
}

// No outcome is forced: the house advert's card plays, as it does for every free video, and the
// gift comes only once the card has run out.
TEST_F(DailyGiftPlay, TheFreeGiftPlaysTheAdvertCardAndThenShowsTheGift) {
    driver.Start();
    driver.Open("DailyGiftWindow");
    const DailyGiftModel& model = *DailyGiftModel::inst();
    const int diamonds = GameManager::inst()->GetDiamond();

    driver.Tap("btnWatchAd");
    driver.RunFrames(2);
    ASSERT_TRUE(driver.CanTap("btnSkip")) << "no advert card after the first tap";
    EXPECT_FALSE(driver.CanTap("btnWatchAd"));
    // Skipping ends the card without a gift and leaves the button ready for another try.
    driver.Tap("btnSkip");
    driver.Wait(1);
    EXPECT_FALSE(model.getedDaityFreeGift());
    EXPECT_EQ(TopWindow(), "DailyGiftWindow");
    EXPECT_TRUE(driver.CanTap("btnWatchAd"));

    driver.Tap("btnWatchAd");
    driver.RunFrames(2);
    ASSERT_TRUE(driver.CanTap("btnSkip")) << "no advert card after a skipped one";
    // The second card begins at the full 5 seconds, whatever ran on the skipped one. After 3 of
    // them the gift must still be missing, and the wait that follows covers the rest.
    EXPECT_EQ(TextOf("txtSeconds"), "5");
    driver.Wait(3);
    EXPECT_FALSE(model.getedDaityFreeGift()) << "the gift came before the advert ended";
    driver.WaitUntil([&] { return TopWindow() == "GetItemWindow"; }, 5, "the gift shown");
    EXPECT_FALSE(driver.CanTap("btnSkip"));
    EXPECT_TRUE(model.getedDaityFreeGift());
    EXPECT_GT(GameManager::inst()->GetDiamond(), diamonds);
    EXPECT_GT(driver.Describe("lstItem").At("children").items().Count(), 0);
}

}  // namespace
}  // namespace tarnwick
