/*
 * Drives the store's pages and purchase windows with simulated taps on the running game, then
 * compares balances, labels and saved state with expected numbers. A test typically sets balances
 * or preferences, opens a page, taps, waits for the screen to settle and reads the result through
 * the game's models and widgets. Several restart the game midway to see what was saved. The
 * preference that opens hero mode is written before Restart(), and goods data changed in the model
 * is changed before the page that shows it is opened.
 */
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/data/Files.h"
#include "game/core/EventCenter.h"
#include "game/core/GameModel.h"
#include "game/core/Message.h"
#include "game/data/PrefsKey.h"
#include "game/home/screens/MainScreenFixture.h"
#include "game/items/DropTool.h"
#include "game/items/ItemModel.h"
#include "game/liveops/QuestModel.h"
#include "game/liveops/QuestTool.h"
#include "game/store/StoreModel.h"
#include "game/store/screens/BuyDiamondWindow.h"
#include "game/store/screens/BuyPowerWindow.h"
#include "game/store/screens/DiamondToCoinWindow.h"
#include "game/store/screens/MainShopWindow.h"
#include "game/store/screens/UIStoreCoinFrame.h"
#include "game/store/screens/UIStoreDiamondFrame.h"
#include "game/store/screens/UIStoreFrame.h"
#include "game/ui/WindowManager.h"
#include "widgets/Stage.h"
#include "widgets/UiRoot.h"

namespace tarnwick {
namespace {

// The store and the two balances are looked up at each call and not kept, so the same helpers
// serve on both sides of a Restart().
class StoreScreensTest : public MainScreenFixture {
protected:
    static UIStoreFrame& store() { return screen().frmStore->Expect<UIStoreFrame>(); }
    static int diamonds() { return game().GetDiamond(); }
    static int coins() { return game().GetCoin(); }

    // Reaches the coin page through the top bar's add button once the shop tab is open. The wait
    // gives the page time to come to rest before a test taps a pack.
    void OpenStoreAtCoins() {
        GoToTab("btnShop");
        driver.Tap("frmTopBar.comCoin.btnAddCoin");
        driver.Wait(1);
    }
};

TEST_F(StoreScreensTest, CoinsBoughtWithDiamondsOutliveARestart) {
    OpenStoreAtCoins();
    const int startCoins = coins();
    const int startDiamonds = diamonds();
    // Used only up to Restart(). After it the test compares with the written number 3000 and no
    // longer asks this page.
    const UIStoreCoinFrame& coinPage = *store().frmCoin;
    driver.Tap("frmCoin1");
    // The price has left the balance as soon as the tap returns, while the coins are compared
    // after a wait of two seconds.
    EXPECT_EQ(diamonds(), startDiamonds - 60);
    driver.Wait(2);
    EXPECT_EQ(coins(), startCoins + coinPage.CoinsOf(1));

    Restart();
    EXPECT_EQ(diamonds(), startDiamonds - 60);
    EXPECT_EQ(coins(), startCoins + 3000);
}

TEST_F(StoreScreensTest, AShortPurchasePointsAtThePackThatCoversIt) {
    game().SetDiamond(100);
    OpenStoreAtCoins();
    // With 100 diamonds the pack at 1280 is 1180 short, so its ctrlShort stands at 1. The pack at
    // 60 can be paid for and stays at 0.
    EXPECT_EQ(store().frmCoin->frmCoin4->ctrlShort->selectedIndex(), 1);
    EXPECT_EQ(store().frmCoin->frmCoin[1]->ctrlShort->selectedIndex(), 0);
    driver.Tap("frmCoin4");  // 1280 diamonds
    // A purchase that cannot be paid for takes nothing; it moves the player on to a guide over the
    // diamond packs.
    EXPECT_EQ(diamonds(), 100);
    EXPECT_EQ(store().frmDiamond->guideBuyIndex(), 3);  // 1850 covers 1180

    // By the packs of 80, 420, 880, 1850, 4800 and 10000 diamonds.
    const std::pair<int, int> cases[] = {{0, 1}, {80, 1}, {81, 1}, {420, 2}, {9999, 5}, {50000, 5}};
    // Slots count from 0, so 80 diamonds is slot 0 and 10000 is slot 5. The pack must hold more
    // than the shortage: 420 passes over the pack of 420 and gives slot 2, with 880. A shortage of
    // 0 still gives slot 1, not the smallest pack, and 50000, which no pack covers, falls back to
    // slot 5.
    for (const auto& [shortage, slot] : cases) {
        Message::Send(MsgType::SHOW_STORE_DIAMOND_GUIDE, shortage);
        EXPECT_EQ(store().frmDiamond->guideBuyIndex(), slot) << shortage;
    }
    // The menu event withdraws the guide on the live page: the slot returns to NO_GUIDE and the
    // frame around the pack is hidden.
    EventCenter::Broadcast(SelfEventType::MENU, 2);
    EXPECT_EQ(store().frmDiamond->guideBuyIndex(), UIStoreDiamondFrame::NO_GUIDE);
    EXPECT_FALSE(store().frmDiamond->frmGuide->visible());
}

TEST_F(StoreScreensTest, TheFreeCoinsComeThreeTimesADay) {
    OpenStoreAtCoins();
    // A reference to the card on the open page, so the later reads see its changes without another
    // lookup.
    const UIStoreCoinItem& free = *store().frmCoin->frmCoin[0];
    EXPECT_EQ(free.ctrlFree->selectedIndex(), 1);
    EXPECT_EQ(free.txtFreeTimes->text(), "3 left today");
    const int startCoins = coins();
    // However the video ends, the screen takes touches again.
    const auto uiFree = [] {
        // Touches can stay blocked in two ways: the root refuses them, or something is left on the
        // stage's top layer. Both must be clear.
        return UiRoot::inst()->touchable() && Stage::inst()->topLayer()->childCount() == 0;
    };
    // A video skipped or failed pays nothing and uses up no turn: after these two and one rewarded
    // video the label reads 2 left, not 0.
    for (const char* outcome : {"skipped", "failed"}) {
        Do(std::string("service ad ") + outcome);
        driver.Tap("frmCoin0");
        driver.Wait(3);
        EXPECT_EQ(coins(), startCoins) << outcome;
        EXPECT_TRUE(uiFree()) << outcome;
    }
    Do("service ad rewarded");
    driver.Tap("frmCoin0");
    driver.Wait(3);
    EXPECT_EQ(coins(), startCoins + 1000);
    EXPECT_TRUE(uiFree());
    EXPECT_EQ(free.txtFreeTimes->text(), "2 left today");
    // The number set counts turns taken, not turns left. With 3 of 3 taken the free offer ends,
    // and the open card changes to its price of 20 without being opened again.
    StoreModel::inst()->SetFreeCoinGetTimes(3);
    EXPECT_EQ(free.ctrlFree->selectedIndex(), 0);
    EXPECT_EQ(free.txtPrice->text(), "20");
}

// With no video to be had, every window and store page counts its own taps from one.
TEST_F(StoreScreensTest, EachWindowAndPageCountsItsOwnTapsOnAMissingVideo) {
    // The video that the game holds goes on the first tap; none comes after it.
    Do("service network down");
    Do("service ad skipped");
    // Collects the tap numbers logged for one scene, in the order of the log. The scene is
    // searched for with its quotes, so a longer name that merely contains it does not match. A log
    // that cannot be read counts as empty text and gives no taps.
    const auto counts = [this](const std::string& scene) {
        List<int> taps;
        const std::string text = Files::Read(folder.path() / "analytics.jsonl").value_or("");
        for (const auto& line : Text::Split(text, '\n')) {
            if (line.find("AD_BTN_CLICK") == std::string::npos) continue;
            if (line.find("\"" + scene + "\"") == std::string::npos) continue;
            const std::string mark = "[\"num\",";
            // std::stoi stops at the first character that does not belong to the number, so the
            // rest of the line needs no cutting off.
            taps.Add(std::stoi(line.substr(line.find(mark) + mark.size())));
        }
        return taps;
    };
    for (int window = 0; window < 2; ++window) {
        driver.Tap("frmTopBar.comPower.btnAddPower");
        driver.Wait(0.5);
        for (int tap = 0; tap < 2; ++tap) {
            driver.Tap("btnAd");
            driver.Wait(2.5);
        }
        WindowManager::CloseAllWindow();
    }
    // The first window logs 1 for the tap that plays the held video and 1 again for the first tap
    // that finds none. The second window logs 1 and 2 on a count of its own; a count carried over
    // would have gone on with 2 and 3.
    EXPECT_THAT(counts(BuyPowerWindow::AD_SCENE), testing::ElementsAre(1, 1, 1, 2));

    OpenStoreAtCoins();
    for (int tap = 0; tap < 2; ++tap) {
        driver.Tap("frmCoin0");
        driver.Wait(2.5);
    }
    WindowManager::Open<BuyDiamondWindow>();
    driver.Wait(0.5);
    // Turns the store inside the diamond window to its coins, so the next tap on frmCoin0 lands
    // there and not on the shop tab's page. That page starts its own count, hence 1, 2, 1 and not
    // 1, 2, 3.
    Message::Send(MsgType::GO_TO_BUY_COIN, false);
    driver.Wait(0.5);
    driver.Tap("frmCoin0");
    driver.Wait(2.5);
    EXPECT_THAT(counts(UIStoreCoinFrame::AD_SCENE), testing::ElementsAre(1, 2, 1));
}

TEST_F(StoreScreensTest, EnergyFromTheTopBarAndAShortageLeadsToTheDiamonds) {
    // 150 diamonds pay for one purchase at 100 and leave 50, which makes the second tap on the
    // same button a shortage.
    game().SetDiamond(150);
    game().SetPower(3);
    driver.Tap("frmTopBar.comPower.btnAddPower");
    driver.Wait(0.5);
    ASSERT_TRUE(WindowManager::GetWindow<BuyPowerWindow>());
    driver.Tap("btnDiamond");
    EXPECT_EQ(diamonds(), 50);
    EXPECT_EQ(game().GetPower(), 3 + BuyPowerWindow::DIAMOND_GET_POWER);
    EXPECT_TRUE(WindowManager::GetWindow<BuyPowerWindow>()) << "it stays open for another purchase";

    driver.Tap("btnDiamond");
    driver.Wait(1);
    EXPECT_EQ(diamonds(), 50);
    ASSERT_EQ(TopWindow(), "BuyDiamondWindow");
    const auto window = WindowManager::GetWindow<BuyDiamondWindow>();
    // Two store frames exist at this point, one in the window and one on the shop tab. The
    // window's frame takes over as the top store while it is open.
    EXPECT_TRUE(window->skin()->frmStore->IsTopStore());
    EXPECT_FALSE(store().IsTopStore());

    Restart();
    EXPECT_EQ(diamonds(), 50);
    EXPECT_EQ(game().GetPower(), 3 + BuyPowerWindow::DIAMOND_GET_POWER);

    // Taken as a starting value because the number counts down: one rewarded video lowers it by
    // one.
    const int adTimes = game().GetAdBuyPowerTimes();
    driver.Tap("frmTopBar.comPower.btnAddPower");
    driver.Wait(0.5);
    Do("service ad rewarded");
    driver.Tap("btnAd");
    driver.Wait(3);
    EXPECT_EQ(game().GetPower(),
              3 + BuyPowerWindow::DIAMOND_GET_POWER + BuyPowerWindow::AD_GET_POWER);
    EXPECT_EQ(game().GetAdBuyPowerTimes(), adTimes - 1);
}

TEST_F(StoreScreensTest, TheMainShopSellsASlotFromItsHomeButton) {
    // Written before the restart, so that the game comes up with hero mode already open.
    Prefs::SetInt(PrefsKey::HERO_MODE_UNLOCKED, 1);
    Restart();
    driver.Tap("frmMain.btnShop");
    driver.Wait(0.5);
    ASSERT_EQ(TopWindow(), "MainShopWindow");
    const auto window = WindowManager::GetWindow<MainShopWindow>();
    // The list shares its goods with the model, which is why the purchase below can be read from
    // slots[0] without asking the model again.
    const List<Shared<ShopGoodsInfo>> slots =
        StoreModel::inst()->dicShopInfo.At(1001).SortedGoods();
    ASSERT_FALSE(slots.empty());
    ASSERT_EQ(slots[0]->data().saleType, SaleType::FREE);
    EXPECT_TRUE(window->skin()->btnPageDiamond->imgRedDot->visible());

    driver.Tap("frmGoods.lstGoods.0.btnBuy");
    EXPECT_EQ(slots[0]->boughtTimes, 1);
    EXPECT_EQ(TopWindow(), "GetItemWindow");

    Restart();
    // Asked for anew, because slots still holds the goods from before the restart and would not
    // show what was saved.
    EXPECT_EQ(StoreModel::inst()->dicShopInfo.At(1001).SortedGoods()[0]->boughtTimes, 1);
}

// Before hero mode opens, the shops are empty and say when they open, with no clock at zero, and
// name the growth quest that comes with hero mode; once that quest is handed out and the main
// screen comes back, the clock counts down to the next restock.
TEST_F(StoreScreensTest, TheMainShopSaysWhichQuestOpensIt) {
    std::string named;
    // Opens the chip page, notes whether the clock is shown and whether the goods list is empty,
    // and closes the window again. As a side effect it keeps the opening text in named, but only
    // while the clock is hidden, so the last call leaves that text alone.
    const auto clock = [&] {
        const Ref<MainShopWindow> window = WindowManager::Open<MainShopWindow>(MainShopPage::CHIP);
        const bool shown = window->skin()->txtCountDown->shown();
        const bool empty = window->skin()->frmGoods->lstGoods->itemCount() == 0;
        if (!shown) named = driver.Describe("txtOpens").At("text").AsText();
        window->Close();
        return std::pair{shown, empty};
    };
    EXPECT_EQ(clock(), std::pair(false, true));
    const QuestData* opening = nullptr;
    // Builds the whole sentence for each growth quest and compares it with the one on the window.
    // Any difference in name or wording leaves opening null, and the assertion below stops the
    // test before it is dereferenced.
    for (const QuestData& quest : QuestModel::inst()->lstQuestData) {
        const std::string desc = QuestTool::GetQuestDesc(quest);
        if (quest.questGroup == QuestGroup::MAIN &&
            named == Format("Opens with Hero Mode, which comes with the quest “{0}”", desc))
            opening = &quest;
    }
    ASSERT_TRUE(opening) << named << " names no growth quest";

    // opening points into the quest model's own list, so it is used here, ahead of the restart,
    // and not after it.
    QuestTool::ReceiveQuest(*opening);
    EXPECT_TRUE(GameModel::inst()->heroModelUnlocked()) << "the quest named brings hero mode";
    Restart();
    EXPECT_EQ(clock(), std::pair(true, false));
}

// A page that no shop answers to is a fault of the caller: the window says so and shows no shop,
// and its real pages still work.
TEST_F(StoreScreensTest, TheMainShopOnAnUnknownPageShowsNoShop) {
    Prefs::SetInt(PrefsKey::HERO_MODE_UNLOCKED, 1);
    Restart();
    // The window still opens for such a value. It logs the error expected on the next line and
    // keeps shop id 0 with an empty goods list.
    const auto window = WindowManager::Open<MainShopWindow>(static_cast<MainShopPage>(4));
    ExpectErrors("未处理的分页 4");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->shopId(), 0);
    EXPECT_EQ(window->skin()->frmGoods->lstGoods->itemCount(), 0);

    driver.Tap("btnPageChip");
    EXPECT_EQ(window->shopId(), 1003);
    EXPECT_EQ(window->skin()->txtCurrencyCount->text(),
              std::to_string(ItemModel::inst()->GetItemCount("213")));
}

// A free cell with no limit never sells out, and keeps its dot.
TEST_F(StoreScreensTest, AFreeCellWithNoLimitKeepsItsDot) {
    Prefs::SetInt(PrefsKey::HERO_MODE_UNLOCKED, 1);
    Restart();
    const Shared<ShopGoodsInfo> free = StoreModel::inst()->dicShopInfo.At(1001).SortedGoods()[0];
    // A limit of 0 means no limit. It is set on the model after the restart and before the shop
    // opens, so the cells are filled from the changed data.
    StoreModel::inst()->dicGoodsData.At(free->data().goodsId).buyLimitTimes = 0;
    driver.Tap("frmMain.btnShop");
    driver.Wait(0.5);
    const auto window = WindowManager::GetWindow<MainShopWindow>();
    ASSERT_TRUE(window);
    const auto dot = [this] { return driver.Describe("frmGoods.lstGoods.0.btnBuy.imgRedDot"); };
    EXPECT_TRUE(dot().At("visible").AsBool());
    driver.Tap("frmGoods.lstGoods.0.btnBuy");
    // The shop is closed and opened again so that the dot is judged on a freshly opened window,
    // after one purchase has been counted.
    WindowManager::CloseAllWindow();
    driver.Tap("frmMain.btnShop");
    driver.Wait(0.5);
    EXPECT_TRUE(dot().At("visible").AsBool());
}

TEST_F(StoreScreensTest, DiamondsCoverACoinShortageAtARisingRate) {
    // The costs fit 75 coins a diamond below 5000, 100 from 5000 and 125 from 25000, rounded down:
    // 4999 / 75 gives 66, 5000 / 100 gives 50. A larger need can thus cost less just past a step.
    // The cost does not fall under 1, even for 0 coins.
    const std::pair<int, int> costs[] = {{4999, 66}, {5000, 50},   {24999, 249}, {25000, 200},
                                         {1000, 13}, {30000, 240}, {10, 1},      {0, 1}};
    for (const auto& [needCoins, diamondCost] : costs) {
        EXPECT_EQ(DiamondToCoinTool::GetConsumeDiamond(needCoins), diamondCost) << needCoins;
    }

    // 3000 coins cost 3000 / 75 = 40 diamonds. With 39 nothing is taken and the diamond window
    // opens; exactly 40 is enough, leaves 0 and closes the exchange window.
    game().SetDiamond(39);
    WindowManager::Open<DiamondToCoinWindow>(3000);
    driver.Tap("btnDiamondToCoin");
    EXPECT_EQ(diamonds(), 39);
    driver.Wait(1);
    EXPECT_EQ(TopWindow(), "BuyDiamondWindow");
    WindowManager::CloseAllWindow();

    game().SetDiamond(40);
    const int startCoins = coins();
    WindowManager::Open<DiamondToCoinWindow>(3000);
    driver.Tap("btnDiamondToCoin");
    EXPECT_EQ(diamonds(), 0);
    EXPECT_EQ(coins(), startCoins + 3000);
    EXPECT_FALSE(WindowManager::GetWindow<DiamondToCoinWindow>());
}

// Coins for diamonds cost less than at the smallest pack's rate and say so as a cut in price; a
// diamond pack gives more for the money than the smallest one and says how much, rounded down.
TEST_F(StoreScreensTest, APacksBadgeSaysWhatThePackIsWorth) {
    // The lambda's deduced return type drops any reference, so it returns a list by value; the
    // const references that receive it keep that list alive.
    const auto& packs = [](GoodsGroup group) {
        return StoreModel::inst()->GetGoodsDataByGroup(group);
    };
    for (const GoodsGroup group : {GoodsGroup::DIAMOND_TO_COIN, GoodsGroup::DIAMOND_TO_COIN_NEW}) {
        const auto& coinPacks = packs(group);
        const float coinsADiamond = coinPacks[0]->itemCount / coinPacks[0]->price;
        for (const auto& pack : coinPacks) {
            // The share saved against the first pack's rate. At 50 coins a diamond, for example, 9
            // diamonds for 500 coins would save 1 - 9 * 50 / 500 = 0.1. The first pack saves 0
            // against itself, so it must carry no discount.
            const float saved = 1 - pack->price * coinsADiamond / pack->itemCount;
            EXPECT_NEAR(saved, pack->discount, 0.005) << pack->goodsId;
        }
    }
    const auto& diamondPacks = packs(GoodsGroup::DIAMOND_NEW);
    const float diamondsADollar = diamondPacks[0]->itemCount / diamondPacks[0]->price;
    for (const auto& pack : diamondPacks) {
        if (pack->discount <= 0) continue;
        const float more = pack->itemCount / pack->price / diamondsADollar - 1;
        EXPECT_GE(more, pack->discount) << pack->goodsId;
        // The two bounds together mean rounding down to a whole percent: a true gain of 23.9% has
        // to be stored as 0.23, neither 0.24 nor 0.22.
        EXPECT_LT(more, pack->discount + 0.01F) << pack->goodsId;
    }

    GoToTab("btnShop");
    const auto badge = [this](const std::string& card) {
        const Json frame = driver.Describe(card + ".frmDiscount");
        std::string words;
        for (const Json& part : frame.At("children").items()) {
            words += (words.empty() ? "" : " ") + part.At("text").AsText();
        }
        return words;
    };
    EXPECT_EQ(badge("frmCoin2"), "10% OFF");
    EXPECT_EQ(badge("frmDiamond5"), "23% MORE");
}

// A diamond pack's badge writes its share as a person would, whatever the float makes of it.
TEST_F(StoreScreensTest, ADiamondPacksBadgeWritesItsShareInFewDigits) {
    const GoodsList& packs = StoreModel::inst()->GetGoodsDataByGroup(GoodsGroup::DIAMOND_NEW);
    ASSERT_GE(packs.Count(), 5);
    const std::pair<float, const char*> cases[] = {
        {0.3f, "30%"}, {0.5f, "50%"}, {0.125f, "12.5%"}, {0.07f, "7%"}, {0.00005f, nullptr}};
    // Sorted as a copy, from the smallest pack up, so that index i names the same pack here as in
    // the page's row of cards. The model's own list keeps its order.
    GoodsList sorted = packs;
    sorted.Sort([](const GoodsData* a, const GoodsData* b) { return a->itemCount < b->itemCount; });
    for (int i = 0; i < std::ssize(cases); ++i) {
        StoreModel::inst()->dicGoodsData.At(sorted[i]->goodsId).discount = cases[i].first;
    }
    // Created after the discounts are changed, because the cards are expected to show the new
    // shares from the start.
    const Ref<UIStoreDiamondFrame> page = UIStoreDiamondFrame::CreateInstance();
    for (int i = 0; i < std::ssize(cases); ++i) {
        const UIStoreDiamondItem& card = *page->frmDiamond[i];
        const auto& [share, shown] = cases[i];
        // A share as small as 0.00005 would have nothing to show in so few digits, so its badge
        // stays off; the null text in the table marks that case.
        EXPECT_EQ(card.ctrlDiscount->selectedIndex(), shown ? 1 : 0) << share;
        if (shown) EXPECT_EQ(card.frmDiscount->txtDiscount->text(), shown) << share;
    }
    // The page was created directly and not opened by a window, so the test disposes of it itself.
    page->Dispose();
}

TEST_F(StoreScreensTest, APackBoughtElsewhereLeavesTheSaleOfBothGroups) {
    Prefs::SetInt(PrefsKey::HERO_MODE_UNLOCKED, 1);
    game().SaveSectionPassInfo(SectionGroup::NORMAL_MODE, 2, 0, 0);
    game().SaveSectionPassInfo(SectionGroup::HERO_MODE, 1, 0, 0);
    Prefs::SetInt(PrefsKey::HERO_GIFT_AUTO_POPUP_WINDOW.For("4305"), 1);  // no pop-up
    Restart();
    GoToTab("btnShop");
    store().scrollPane()->SetPosY(0);
    UIStoreSaleFrame& sale = *store().frmStoreSale;
    EXPECT_EQ(sale.ctrlShowType->selectedIndex(), UIStoreSaleFrame::STORE_WITH_TABS);
    EXPECT_EQ(sale.GetCanBuyGoodsId(), "1000");

    // The hero mode's first pack, bought in an offer window.
    Prefs::SetInt(PrefsKey::STORE_GOODS_BUY_TIMES.For("1201"), 1);
    // The buy count is stored before the message goes out, so it is in place when the open sale
    // frame reacts. The frame is not opened again; pack 1201 has to leave the sale while the page
    // is live.
    Message::Send(MsgType::PROCESS_PURCHASE, std::string("tarnwick.heromode.1"));
    driver.Tap("btnHeroGroup");
    EXPECT_EQ(sale.currGoodsGroup(), GoodsGroup::HERO_SECTION_GIFT);
    EXPECT_NE(sale.GetCanBuyGoodsId(), "1201");

    // Every pack shows its own rewards and no cell of the one before.
    driver.Tap("btnNormalGroup");
    // Looks at up to three packs in turn, and ends sooner when there is no next one to show.
    for (int shown = 0; shown < 3; ++shown) {
        const GoodsData& goods = *StoreModel::inst()->GetGoodsData(sale.GetCanBuyGoodsId());
        const int rewards =
            DropTool::RollDropInfos(ItemModel::inst()->GetItemData(goods.itemId)->itemParam)
                .Count();
        // The first cells show and the rest hide: a pack with 2 rewards shows cells 0 and 1. A
        // cell left over from a richer pack would be caught here.
        for (int cell = 0; cell < 4; ++cell) {
            EXPECT_EQ(sale.btnStoreSale->frmItem[cell]->visible(), cell < rewards) << goods.goodsId;
        }
        if (!sale.btnNextGift->visible()) break;
        driver.Tap("btnNextGift");
    }
}

}  // namespace
}  // namespace tarnwick
