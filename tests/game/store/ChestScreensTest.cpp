/*
 * Drives the store page through its chest, egg, debris and theme gift cards and through the
 * windows they open. Most tests put the models into a known state, by setters or by writing fields
 * and saving, and then read the controls' page indexes, texts and visibility. Elapsed time is
 * imitated by moving the last open time back from Clock::Now(), while animations and periodic
 * refreshes are waited for through the driver. The models are singletons shared by the page and
 * the test, so a change made here reaches the controls under test.
 */
#include "engine/core/Time.h"
#include "engine/data/Prefs.h"
#include "game/data/PrefsKey.h"
#include "game/equipment/EquipInfo.h"
#include "game/items/ItemModel.h"
#include "game/liveops/AchievementRewardModel.h"
#include "game/liveops/QuestModel.h"
#include "game/pets/PetModel.h"
#include "game/store/StoreModel.h"
#include "game/store/chests/StoreTool.h"
#include "game/store/screens/ChestCards.h"
#include "game/store/screens/StoreEquipChestShowWindow.h"
#include "game/store/screens/StoreEquipChestWindows.h"
#include "game/store/screens/StorePetEggWindows.h"
#include "game/store/screens/UIStoreFrame.h"
#include "game/ui/WindowManager.h"
#include "support/game/HomeTest.h"

namespace tarnwick {
namespace {

using namespace StoreDefine;

// The store page of a player who has just left the tutorial battle.
class ChestScreensTest : public HomeTest {
protected:
    // The base class has to bring up the home screen before its shop tab can be tapped.
    void SetUp() override {
        HomeTest::SetUp();
        GoToTab("btnShop");
    }

    // These helpers look their object up on each call, so a test can change a model and read the
    // page again without holding on to old references.
    static StoreModel& store() { return *StoreModel::inst(); }
    static AchievementRewardModel& keys() { return *AchievementRewardModel::inst(); }
    UIStoreFrame& page() { return driver.Find("frmStore").Expect<UIStoreFrame>(); }
    UIStoreEquipChestFrame& chests() { return *page().frmEquipChest; }
    static Shared<EquipInfo> Piece(const std::string& id) {
        return EquipInfo::CreateDefaultEquipInfo(id, id);
    }
    // Lets a result window play its opening to the end.
    void WatchOpening() { driver.Wait(6); }
};

TEST_F(ChestScreensTest, TheChestCardsShowHowTheNextOpenIsPaid) {
    // A row gives the keys held and the seconds since the last free open, then the expected page
    // of ctrlFree. An empty canOpen leaves that text unchecked, and shown is compared only on
    // pages that present a key count or countdown.
    struct Case {
        int keys;
        double sinceFree;
        int page;
        std::string canOpen;
        std::string shown;
    };
    // With a key and a free open both due, the key page wins and the count is 1 + 1 = 2. With no
    // key the free page shows 1. One second after a free open, 86400 - 1 = 86399 seconds remain,
    // which reads 23:59:59.
    const Case blue[] = {
        {1, CHEST_BLUE_FREE_INTERVAL, 2, "2", "1/1"},
        {0, CHEST_BLUE_FREE_INTERVAL, 0, "1", ""},
        {0, 1, 3, "", "23:59:59"},
        {0, -100, 3, "", "1"},  // the clock was set back: more than a day to wait
    };
    for (const Case& each : blue) {
        SCOPED_TRACE(each.page);
        keys().SetBlueKeyCount(each.keys);
        // The sign turns an age into a point in time: 10 means ten seconds ago, and -100 puts the
        // last open 100 seconds into the future.
        store().SetChestBlueLastFreeOpenTime(Clock::Now().AddSeconds(-each.sinceFree));
        chests().RefreshFreeState();
        UIStoreEquipChestBlue& card = *chests().btnChestBlue;
        EXPECT_EQ(card.ctrlFree->selectedIndex(), each.page);
        if (!each.canOpen.empty()) EXPECT_EQ(card.txtCanOpenTimes->text(), each.canOpen);
        if (each.page == 2) EXPECT_EQ(card.txtKeyCount->text(), each.shown);
        if (each.page == 3) EXPECT_THAT(card.txtCountDown->text(), testing::HasSubstr(each.shown));
        // The chest shakes while it can be opened by key or for free, and keeps still on the
        // countdown page.
        EXPECT_EQ(card.frmChest->tShake->playing(), each.page != 3);
    }

    // The order differs from the blue chest: a due free open comes before the keys, so 2 keys and
    // a free open show page 0 with 3 opens. The page numbers differ too, with 1 for keys and 2 for
    // neither.
    const Case purple[] = {
        {2, CHEST_PURPLE_FREE_INTERVAL, 0, "3", ""},
        {2, 10, 1, "2", "2/1"},
        {0, 10, 2, "", ""},
    };
    for (const Case& each : purple) {
        SCOPED_TRACE(each.page);
        keys().SetPurpleKeyCount(each.keys);
        store().SetChestPurpleLastFreeOpenTime(Clock::Now().AddSeconds(-each.sinceFree));
        chests().RefreshFreeState();
        UIStoreEquipChestPurple& card = *chests().btnChestPurple;
        EXPECT_EQ(card.ctrlFree->selectedIndex(), each.page);
        if (!each.canOpen.empty()) EXPECT_EQ(card.txtCanOpenTimes->text(), each.canOpen);
        if (each.page == 1) EXPECT_EQ(card.txtKeyCount->text(), each.shown);
    }
}

// Nothing is refreshed by hand in this test. Each change to a model must show on the card at once,
// so a card that stops listening fails here.
TEST_F(ChestScreensTest, TheCardsFollowTheStoreWithoutARebuild) {
    EXPECT_FALSE(chests().btnChestGolden->visible());
    store().SetChestGoldenUnlock(true);
    EXPECT_TRUE(chests().btnChestGolden->visible());
    EXPECT_EQ(chests().btnChestGolden->frmDiscount->txtDiscount->text(), "75%");

    // The balance is set to the exact price and then moved one diamond down and back up, which
    // pins the limit: having just enough counts as enough.
    game().SetDiamant(CHEST_PURPLE_COST);
    game().ChangeDiamond(-1);
    // The blue chest's price serves as the sample of the normal colour, so no colour value is
    // written down. This needs the blue chest to stay affordable with one diamond less than the
    // purple price.
    const Color blueCost = chests().btnChestBlue->txtCost->color();
    EXPECT_NE(chests().btnChestPurple->txtCost->color(), blueCost) << "short of one diamond";
    game().ChangeDiamond(1);
    EXPECT_EQ(chests().btnChestPurple->txtCost->color(), blueCost);

    store().SetChestPurpleGuaranteedLeftOpenTimes(4);
    EXPECT_THAT(chests().btnChestPurple->txtGuaranteedLeftOpenTimes->text(),
                testing::HasSubstr("4"));

    EXPECT_FALSE(page().frmPetEgg->visible());
    PetModel::inst()->UnlockPetFunction();
    EXPECT_TRUE(page().frmPetEgg->visible());

    EXPECT_FALSE(page().frmDebrisChest->visible());
    // The quest need not be completed: reaching the state NOT_COMPLETED is enough to reveal the
    // chest.
    QuestModel::inst()->ChangeQuestState(STORE_DEBRIS_CHEST_UNLOCK_QUEST_ID,
                                         QuestState::NOT_COMPLETED);
    EXPECT_TRUE(page().frmDebrisChest->visible());
}

TEST_F(ChestScreensTest, CountDownsAndDiscountsAreWordedToTheRule) {
    // A negative wait is treated as zero.
    EXPECT_EQ(ChestCountDown(-5), ChestCountDown(0));
    EXPECT_EQ(ChestCountDown(0), "00:00:00");
    // Fractions are cut off. Rounding 86399.7 would give 86400, which already belongs to the
    // wording for a day or more.
    EXPECT_EQ(ChestCountDown(86399.7), "23:59:59");
    EXPECT_NE(ChestCountDown(86400), "24:00:00") << "a day or more is shown in days and hours";
    // Halves go to the even neighbour: 12.5 becomes 12 and 37.5 becomes 38. Both 0.125 and 0.375
    // are exact in binary, so no rounding error blurs these two rows.
    for (const auto& [discount, shown] : {std::pair{0.25f, "25%"},
                                          {0.333f, "33%"},
                                          {0.125f, "12%"},
                                          {0.375f, "38%"},
                                          {0.0f, "0%"}}) {
        EXPECT_EQ(DiscountPercent(discount), shown) << discount;
    }
}

TEST_F(ChestScreensTest, ATipShowsWhatAChestGivesAndOpensNothing) {
    // The balances are noted before the tap, so that a tip which also opened the chest would show
    // as spent diamonds or keys.
    const int diamonds = game().GetDiamant();
    const int blueKeys = keys().blueKeyCount();
    driver.Tap("btnChestBlue.btnTip");
    EXPECT_EQ(TopWindow(), "StoreEquipChestShowWindow");
    EXPECT_EQ(std::pair(game().GetDiamant(), keys().blueKeyCount()), std::pair(diamonds, blueKeys));

    const auto& preview = driver.Find("frmItemList").Expect<UIItemGridList>();
    EXPECT_GT(preview.lstItem->itemCount(), 0);
    // The first preview is closed so that it can't satisfy the same window name check after the
    // second tap.
    WindowManager::CloseAllWindow();

    PetModel::inst()->UnlockPetFunction();
    store().SetPetEggPurpleGuaranteedLeftOpenTimes(6);
    // The egg card must be scrolled into view, and the short wait lets the scrolling settle,
    // before a tap can land on it.
    page().ScrollToView(page().frmPetEgg);
    driver.Wait(0.5);
    driver.Tap("btnPetEggPurple.btnTip");
    EXPECT_EQ(TopWindow(), "StoreEquipChestShowWindow");
    EXPECT_THAT(TextOf("txtGuaranteedLeftOpenTimes"), testing::HasSubstr("6"));
    EXPECT_EQ(store().petEggPurpleOpenTimes, 0);
}

TEST_F(ChestScreensTest, APreviewListsEquipmentFirstTheBestFirstAndTheUnknownLast) {
    List<PreviewDropInfo> drops;
    // The ids are given out of order on purpose. Quality counts before the id: 2014 must come
    // ahead of 2013, although text order alone would put it behind.
    for (const char* id : {"9001", "12005", "2013", "114", "2014", "1014", "zzz"}) {
        drops.Add({id, 1, 1});
    }
    StoreEquipChestShowWindow::SortPreview(drops);
    List<std::string> order;
    for (const PreviewDropInfo& drop : drops) order.Add(drop.dropItemId);
    // Equipment (purple before blue, then by id as text), a material, a pet, then the unknown.
    EXPECT_EQ(order, (List<std::string>{"1014", "2014", "2013", "114", "12005", "9001", "zzz"}));
}

TEST_F(ChestScreensTest, TheGreenEggShowsItsFreeEggAndTheWaitForTheNext) {
    PetModel::inst()->UnlockPetFunction();
    UIStorePetEggGreen& green = *page().frmPetEgg->btnPetEggGreen;
    EXPECT_EQ(green.ctrlFree->selectedIndex(), 1) << "the first egg is free without a video";

    // The first egg is free without a video, so one open is recorded to reach the state where the
    // waiting time matters.
    store().petEggGreenOpenTimes = 1;
    store().SetPetEggGreenLastFreeOpenTime(Clock::Now().AddSeconds(-3600));
    // Slightly more than a second, so that a refresh made once a second has run before the card is
    // read.
    driver.Wait(1.05);
    EXPECT_EQ(green.ctrlFree->selectedIndex(), 2);
    // An hour after the last free egg, 86400 - 3600 = 82800 seconds remain, or 23:00:00. The
    // driver's wait may take a little off, so 22:59:50 to 22:59:59 is accepted as well.
    EXPECT_THAT(green.txtCountDown->text(),
                testing::AnyOf(testing::HasSubstr("23:00:00"), testing::HasSubstr("22:59:5")));

    store().SetPetEggGreenLastFreeOpenTime(Clock::Now().AddSeconds(-PET_EGG_GREEN_FREE_INTERVAL));
    driver.Wait(1.05);
    EXPECT_EQ(green.ctrlFree->selectedIndex(), 0) << "free again, for a video";
}

TEST_F(ChestScreensTest, TheDebrisChestIsFreeUntilItsAllowanceIsUsed) {
    QuestModel::inst()->ChangeQuestState(STORE_DEBRIS_CHEST_UNLOCK_QUEST_ID,
                                         QuestState::NOT_COMPLETED);
    UIStoreDebrisChestBtn& card = *page().frmDebrisChest->btnEquipUpgradeDebris;
    EXPECT_EQ(card.ctrlFree->selectedIndex(), 1);
    EXPECT_EQ(card.txtFreeTimes->text(), "1");
    // The hero debris chest beside it has no free open, so its card starts on the paid page.
    EXPECT_EQ(page().frmDebrisChest->btnHeroDebris->ctrlFree->selectedIndex(), 0);

    const int diamonds = game().GetDiamant();
    page().ScrollToView(page().frmDebrisChest);
    driver.Wait(0.5);
    driver.Tap("btnEquipUpgradeDebris.btnOpenOnce");
    EXPECT_EQ(game().GetDiamant(), diamonds) << "the first open was free";
    // The single free open is used up by the tap, which moves the card to the paid page.
    EXPECT_EQ(card.ctrlFree->selectedIndex(), 0);
}

TEST_F(ChestScreensTest, AThemeGiftShowsWhileOnSaleAndNeverATimeBelowNothing) {
    EXPECT_FALSE(page().frmThemeGift->visible());
    const ThemeGiftData& row = store().lstThemeGiftData.front();
    ThemeGiftInfo& info = store().dicThemeGiftInfo.At(row.id);
    info.isOpen = true;
    info.guaranteedLeftOpenTimes = 3;
    // The gift is 50 seconds past its period, so a plain subtraction would give -50. The card must
    // show 00:00:00 instead.
    info.lastOpenTime = Clock::Now().AddSeconds(-THEME_GIFT_OPEN_DURATION - 50);
    store().isThemeGiftOpen = true;
    // The fields above are written directly, so the save has to follow them. The section is
    // expected to be visible right after it, with no wait in between.
    store().SaveThemeGiftInfo();

    UIThemeGiftFrame& section = *page().frmThemeGift;
    ASSERT_TRUE(section.visible());
    UIThemeGiftBtn& card = *section.lstThemeGift->ItemAt<UIThemeGiftBtn>(0);
    EXPECT_TRUE(card.visible());
    // Only the first gift was opened, so the second card stays hidden although the list holds an
    // item for it.
    EXPECT_FALSE(section.lstThemeGift->ItemAt<UIThemeGiftBtn>(1)->visible());
    EXPECT_THAT(card.txtLeftTime->text(), testing::HasSubstr("00:00:00"));
    EXPECT_THAT(card.txtGuaranteedLeftCount->text(), testing::HasSubstr("3"));

    // The store closes a gift past its period within a second; this one has time left.
    game().SetPlayerLv(row.openLv);
    info.lastOpenTime = Clock::Now().AddSeconds(-100);
    store().SaveThemeGiftInfo();
    const int diamonds = game().GetDiamant();
    page().ScrollToView(page().frmThemeGift);
    driver.Wait(0.5);
    for (const char* part : {"btnTip", "frmItemGridWeapon"}) {
        // Tapping a part may open a window over the store, which would cover the next part, so
        // each round starts with all windows closed.
        WindowManager::CloseAllWindow();
        driver.Tap(std::string("lstThemeGift.0.") + part);
        EXPECT_EQ(game().GetDiamant(), diamonds) << part << " bought the gift";
    }
    WindowManager::CloseAllWindow();
    // The gift has been on screen for a while already, yet it must not be marked as seen before
    // the wait below has run with no window over it.
    EXPECT_FALSE(Prefs::HasKey(PrefsKey::STORE_SHOWED_THEME_GIFT));
    driver.Wait(2.2);
    EXPECT_EQ(Prefs::GetInt(PrefsKey::STORE_SHOWED_THEME_GIFT), 1) << "seen for more than 2 s";
}

// The time left is the period less the whole seconds since the gift opened, so a fraction of a
// second past a whole one takes nothing off it.
TEST_F(ChestScreensTest, AThemeGiftCountsItsTimeLeftInWholeSeconds) {
    const ThemeGiftData& row = store().lstThemeGiftData.front();
    ThemeGiftInfo& info = store().dicThemeGiftInfo.At(row.id);
    info.isOpen = true;
    info.guaranteedLeftOpenTimes = 3;
    store().isThemeGiftOpen = true;
    UIThemeGiftBtn& card = *page().frmThemeGift->lstThemeGift->ItemAt<UIThemeGiftBtn>(0);
    // The second row implies a period of 172800 + 86400 = 259200 seconds. In the first row
    // 255600.5 seconds have passed, 255600 of them count, and 3600 are left. In the last row the
    // period is over by a fraction, and 0 is left.
    const struct {
        double ago;
        int left;
    } cases[] = {
        {THEME_GIFT_OPEN_DURATION - 3600 + 0.5, 3600},
        {172800.75, 86400},
        {172801, 86399},
        {THEME_GIFT_OPEN_DURATION + 0.25, 0},
    };
    for (const auto& c : cases) {
        info.lastOpenTime = Clock::Now().AddSeconds(-c.ago);
        // Refreshing the card directly, right after the time is set, keeps the delay well below
        // the quarter second that would carry 172800.75 over to the next whole second.
        card.RefreshView(0);
        EXPECT_THAT(card.txtLeftTime->text(), testing::HasSubstr(ChestCountDown(c.left)))
            << "opened " << c.ago << " s ago";
    }
}

TEST_F(ChestScreensTest, TheOpenAgainButtonOffersTheWayTheNextOpenIsPaid) {
    struct Case {
        int keys;
        bool discount;
        int costType, oldPrice, openAll;
        std::string price;
    };
    // A key is used before any diamonds, so the discount in the first row changes nothing. Cost
    // type 0 shows keys held against keys needed, and 2 shows diamonds: 50 with the discount, 60
    // without. The button to open all appears at two keys, not at one.
    const Case cases[] = {
        {1, true, 0, 1, 0, "1/1"},
        {2, false, 0, 1, 1, "2/1"},
        {0, true, 2, 0, 0, "x50"},
        {0, false, 2, 1, 0, "x60"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.price);
        keys().SetBlueKeyCount(each.keys);
        const auto window = WindowManager::Open<StoreEquipChestOpenOneWindow>(
            Piece("2013"), StoreChestType::BLUE, each.discount);
        ASSERT_TRUE(window);
        UIStoreEquipChestOpenOneFrame& frame = *window->skin();
        UIStoreEquipChestOpenBtn& again = *frame.btnOpen;
        EXPECT_EQ(again.ctrlCostType->selectedIndex(), each.costType);
        EXPECT_EQ(again.ctrlDiscount->selectedIndex(), each.oldPrice);
        EXPECT_EQ(again.frmPrice->text(), each.price);
        // The struck-out price is shown only beside a discount, where page 0 of ctrlDiscount
        // stands for having one.
        if (each.oldPrice == 0) EXPECT_EQ(again.frmPriceInvalid->text(), "x60");
        EXPECT_EQ(frame.ctrlShowOnceOpen->selectedIndex(), each.openAll);
        window->Close();
    }
}

TEST_F(ChestScreensTest, OnlyARareFindLightsUpTheScreen) {
    // Both pieces come from the same type of chest, so the difference in effect can only stem from
    // the piece.
    for (const auto& [id, rare] : {std::pair{"2013", false}, {"2014", true}}) {
        SCOPED_TRACE(id);
        const auto window = WindowManager::Open<StoreEquipChestOpenOneWindow>(
            Piece(id), StoreChestType::PURPLE, false);
        ASSERT_TRUE(window);
        UIStoreEquipChestOpenOneFrame& frame = *window->skin();
        EXPECT_EQ(frame.frmGrid->ctrlUnknown->selectedIndex(), 1) << "hidden until revealed";
        WatchOpening();
        // The grid is read again after the full opening, since until then it still hides what was
        // found.
        EXPECT_EQ(frame.frmGrid->ctrlUnknown->selectedIndex(), 0);
        // A common piece must leave the holder empty, not just hold an invisible effect.
        EXPECT_EQ(frame.fullScreenEffectHolder->object() != nullptr, rare);
        if (rare) EXPECT_EQ(frame.fullScreenEffectHolder->object()->localPosition().z, 1000);
        EXPECT_TRUE(frame.frmGuide->visible()) << "the tutorial's step was current at the open";
        window->Close();
    }
}

TEST_F(ChestScreensTest, ManyFindsLandInTheirCellsOneAfterAnother) {
    const List<Shared<EquipInfo>> pieces = {Piece("1014"), Piece("2013"), Piece("3016")};
    const auto window =
        WindowManager::Open<StoreEquipChestOpenMultiWindow>(StoreChestType::PURPLE_GOLDEN, pieces);
    ASSERT_TRUE(window);
    ListView& cells = *window->skin()->lstRewardEquip;
    // Collects the names of the visible cells in list order, so one comparison checks which pieces
    // have landed and in which cells.
    const auto shown = [&] {
        List<std::string> names;
        for (int index = 0; index < cells.itemCount(); ++index) {
            const auto cell = cells.ItemAt<UIStoreRewardEquipGrid>(index);
            if (cell->visible()) names.Add(cell->txtEquipName->text());
        }
        return names;
    };
    EXPECT_TRUE(shown().empty());
    // Polling for exactly one name catches the moment between the first and second landing. If all
    // pieces appeared together, the count would skip 1 and the wait would run out after 3 seconds.
    driver.WaitUntil([&] { return shown().Count() == 1; }, 3, "the first piece");
    EXPECT_EQ(shown(), List<std::string>{ItemModel::inst()->GetItemName("1014")});
    WatchOpening();
    EXPECT_EQ(shown(), (List<std::string>{ItemModel::inst()->GetItemName("1014"),
                                          ItemModel::inst()->GetItemName("2013"),
                                          ItemModel::inst()->GetItemName("3016")}));
    // The grid that flies to the cells must be gone once the last piece has landed.
    EXPECT_FALSE(window->skin()->tweenEquipGrid->visible());
}

TEST_F(ChestScreensTest, AnEggSaysWhatDuplicatesBecame) {
    const ItemData& pet = Must(ItemModel::inst()->GetItemData("12005"));
    // Zero means nothing was converted, so the material line stays off. With 5 it is shown and
    // names the amount.
    for (const int material : {0, 5}) {
        const auto window = WindowManager::Open<StoreOpenOnePetEggWindow>(
            pet, 1, material, StoreChestType::PET_EGG_GREEN);
        ASSERT_TRUE(window);
        UIStoreOpenOnePetEggFrame& frame = *window->skin();
        EXPECT_EQ(frame.ctrlConvertMaterial->selectedIndex(), material > 0 ? 1 : 0);
        if (material > 0) EXPECT_THAT(frame.txtConvertMaterial->text(), testing::HasSubstr("x5"));
        EXPECT_EQ(frame.btnOpen->frmPrice->text(), "x30") << "the paid price, even when free";
        // The pet itself appears only in the course of the opening, so its holder is read after
        // the wait.
        WatchOpening();
        EXPECT_TRUE(frame.petHolder->visible());
        EXPECT_FALSE(frame.frmItemGrid->visible()) << "a pet is shown as itself";
        window->Close();
    }
}

}  // namespace
}  // namespace tarnwick
