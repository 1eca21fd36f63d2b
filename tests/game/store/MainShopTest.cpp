/*
 * Checks how the main shop stocks its slots, takes payment for them and restores them on load,
 * with tests writing goods and shop tables straight into StoreModel. A true result from Buy()
 * means that the purchase was accepted: currency and materials settle at once, while a product or
 * a video is granted later, by a message or after some frames. The tests therefore also watch
 * boughtTimes and the medal count. VideoGoodsTest chooses how each video ends, and covers the blue
 * chest and green egg too.
 */
#include "game/ads/AdLabor.h"
#include "game/core/Message.h"
#include "game/items/DropData.h"
#include "game/items/ItemModel.h"
#include "game/liveops/AchievementRewardModel.h"
#include "game/store/StoreModel.h"
#include "game/store/chests/PetEggCommonds.h"
#include "game/store/chests/StoreTool.h"
#include "game/store/goods/BuyGoodsCommond.h"
#include "services/local/LocalServices.h"
#include "support/game/Ads.h"
#include "support/game/Drops.h"
#include "support/game/ModelTest.h"

namespace tarnwick {
namespace {

constexpr int SHOP = 1001;

class MainShopTest : public ModelTest {
protected:
    static StoreModel& store() { return *StoreModel::inst(); }
    static ShopInfo& shop() { return store().dicShopInfo.At(SHOP); }
    static int medals() { return ItemModel::inst()->GetItemCount("110"); }

    // A new slot that sells five medals, once.
    static Shared<ShopGoodsInfo> Stock(SaleType saleType, std::string currencyId, float price = 0) {
        store().dicGoodsData.Set("t", {.goodsId = "t",
                                       .saleType = saleType,
                                       .currencyIdAndroid = std::move(currencyId),
                                       .price = price,
                                       .buyLimitTimes = 1,
                                       .itemId = "110",
                                       .itemCount = 5});
        // The slot becomes the shop's whole stock. The caller shares it and can still read it once
        // a restock has dropped it.
        shop().lstShopGoodsInfo = {MakeShared<ShopGoodsInfo>(ShopGoodsInfo{"t"})};
        return shop().lstShopGoodsInfo.front();
    }
    static bool Buy(const Shared<ShopGoodsInfo>& slot) {
        return BuyMainShopGoodsCommond(SHOP, slot).Excute();
    }
};

TEST_F(MainShopTest, StaysEmptyUntilUnlockedAndThenRestocksOnItsHour) {
    const int interval = store().dicShopData.At(SHOP).refreshInterval;
    RestartAfter(TimeSpan::FromDays(9));
    EXPECT_TRUE(shop().lstShopGoodsInfo.empty());
    store().UnlockMainShop();
    const DateTime unlocked = Clock::Now();
    ASSERT_TRUE(Buy(shop().SortedGoods().front()));

    // At exactly one interval the old stock still stands. After two intervals and 100 seconds it
    // is replaced, and the recorded time is a whole number of intervals after the unlock, so the
    // extra seconds do not shift later restocks.
    RestartAfter(TimeSpan::FromSeconds(interval));
    EXPECT_TRUE(shop().SortedGoods().front()->isSoldOut());
    Clock::Advance(interval + 100);
    RunSeconds(1.1);
    EXPECT_TRUE(shop().SortedGoods().front()->hasRedDot());
    EXPECT_EQ(shop().lastRefreshTime, unlocked.AddSeconds(2 * interval));
}

TEST_F(MainShopTest, AGroupLeavesWhatItCannotFillToTheNext) {
    // The groups below hold the addresses of these locals, so they must outlive the refresh.
    const GoodsData locked{.goodsId = "locked", .refreshWeight = 9, .unlockSection = 9};
    const GoodsData weightless{.goodsId = "weightless"};
    const GoodsData a{.goodsId = "a", .refreshWeight = 1};
    const GoodsData b{.goodsId = "b", .refreshWeight = 900};
    store().dicGroupGoodsData.Set(GoodsGroup{901}, {&locked, &weightless});
    store().dicGroupGoodsData.Set(GoodsGroup{902}, {&a, &b});
    // Nothing in group 901 can be drawn: one item is locked until section 9, the other has no
    // weight. Its slot passes to group 902, which fills two slots with a and b and does not repeat
    // b despite its weight of 900.
    store().dicShopData.Set(SHOP,
                            {SHOP, GoodsGroup{901}, 1, GoodsGroup::NONE, 5, GoodsGroup{902}, 1});
    store().RefreshShopInfo(SHOP, START());

    List<std::string> stock;
    for (const auto& slot : shop().lstShopGoodsInfo) stock.Add(slot->goodsId);
    stock.Sort();
    EXPECT_EQ(stock, (List<std::string>{"a", "b"}));
}

TEST_F(MainShopTest, LoadingDropsUnknownSlotsAndDamagedShops) {
    store().UnlockMainShop();
    Prefs::SetString("StoreShopInfo_1001", R"({"lastRefreshTime":"2026-03-11T12:00:00",
        "lstShopGoodsInfo":[{"goodsId":"gone"},null,{"goodsId":"101001","boughtTimes":1}]})");
    Prefs::SetString("StoreShopInfo_1002", "{");
    RestartAfter(TimeSpan::FromSeconds(5));
    // Of the three saved slots only the known one stays. It is sold out and shows no dot, so the
    // main shop's dot must come from elsewhere.
    ASSERT_EQ(shop().lstShopGoodsInfo.Count(), 1);
    EXPECT_FALSE(shop().hasRedDot());
    EXPECT_TRUE(store().HasMainShopRedDot());
}

TEST_F(MainShopTest, APurchaseTakesTheWholePartOfThePriceOrNothing) {
    struct Case {
        SaleType saleType;
        const char* currencyId;
        const char* money;
        int (*balance)();
    };
    game().SetCoin(0);
    game().SetDiamant(0);
    // A price of 99.9 is charged as 99: 98 is refused and nothing moves, then one more succeeds
    // and leaves 0. Medals carry over between cases, so each compares with its own starting count.
    for (const Case& each : std::initializer_list<Case>{
             {SaleType::USE_CURRENCY, "2", "201", [] { return game().GetDiamant(); }},
             {SaleType::USE_CURRENCY, "1", "200", [] { return game().GetCoin(); }},
             {SaleType::MATERIAL_EXCHANGE, "112", "112",
              [] { return ItemModel::inst()->GetItemCount("112"); }}}) {
        SCOPED_TRACE(each.money);
        const auto slot = Stock(each.saleType, each.currencyId, 99.9f);
        const int before = medals();
        Give(Format("{0}x98", each.money));
        EXPECT_FALSE(Buy(slot));
        EXPECT_EQ(std::tuple(each.balance(), medals(), slot->boughtTimes),
                  std::tuple(98, before, 0));
        Give(Format("{0}x1", each.money));
        EXPECT_TRUE(Buy(slot));
        EXPECT_EQ(std::tuple(each.balance(), medals(), slot->boughtTimes),
                  std::tuple(0, before + 5, 1));
    }
}

TEST_F(MainShopTest, AnUnknownWayToPayIsRefused) {
    for (const SaleType saleType : {SaleType::USE_CURRENCY, SaleType{9}}) {
        // The price is 0, so a refusal cannot be due to a lack of money.
        const auto slot = Stock(saleType, "7");
        EXPECT_FALSE(Buy(slot));
        EXPECT_EQ(slot->boughtTimes + medals(), 0);
    }
}

TEST_F(MainShopTest, ASlotIsCountedWhenItsPaymentArrivesUnlessTheShopWasRestocked) {
    const auto pay = [](std::string product) { Message::Send(MsgType::PROCESS_PURCHASE, product); };
    auto slot = Stock(SaleType::IAP, "product");
    // Both purchases are accepted because nothing is counted until a payment arrives. Another
    // product's payment is ignored, and a second one for this product leaves the count at its
    // limit of one.
    ASSERT_TRUE(Buy(slot));
    ASSERT_TRUE(Buy(slot));
    pay("another");
    EXPECT_EQ(slot->boughtTimes, 0);
    pay("product");
    pay("product");
    EXPECT_EQ(slot->boughtTimes, 1);

    slot = Stock(SaleType::IAP, "product");
    ASSERT_TRUE(Buy(slot));
    // The restock replaces the slots, so the late payment must not be counted on the old one.
    store().RefreshShopInfo(SHOP, START());
    pay("product");
    EXPECT_EQ(slot->boughtTimes, 0);
}

// The videos of the local services, which the test ends as it pleases.
class VideoGoodsTest : public MainShopTest {
protected:
    void SetUp() override {
        MainShopTest::SetUp();
        InstallLocalServices(folder.path(), conditions);
        StartAds();
    }
    // Whether the purchase was granted when its video ended so.
    bool GrantedAfter(LocalConditions::Outcome outcome, const std::function<bool()>& buy,
                      const std::function<int()>& count) {
        // Past the wait after a failed unit, and the periodic reload.
        Clock::Advance(11);
        RunFrames();
        AdLabor::CheckAllAd();
        RunFrames(4);
        conditions->SetNext(LocalConditions::Request::AD, outcome);
        const int before = count();
        // True for each outcome, as it says only that the purchase began. The count tells whether
        // anything was granted.
        EXPECT_TRUE(buy());
        RunFrames(4);
        return count() > before;
    }

    TempFolder folder;
    Shared<LocalConditions> conditions = MakeShared<LocalConditions>();
};

TEST_F(VideoGoodsTest, ASlotTheBlueChestAndTheGreenEggAreGivenForAWholeVideoOnly) {
    using enum LocalConditions::Outcome;
    const auto slot = Stock(SaleType::AD, AdSceneName::SCN_VIDEO_GOLD);
    const auto blueChests = [] { return store().isChestBlueFree() ? 0 : 1; };
    const auto greenEggs = [] { return store().petEggGreenOpenTimes.Get(); };
    // Prepares free opens that need a video: no key that would be taken first, a green egg count
    // past the free first one, and last free opens a day ago.
    AchievementRewardModel::inst()->SetBlueKeyCount(0);
    store().SetChestBlueLastFreeOpenTime(START().AddDays(-1));
    store().petEggGreenOpenTimes = 1;
    game().dicDropData[47101] = {{0, {DropData{.dropId = 47101, .dropId2 = 113}}}};
    store().SetPetEggGreenLastFreeOpenTime(START().AddDays(-1));

    const struct {
        std::function<bool()> buy;
        std::function<int()> count;
    } purchases[] = {
        {[slot] { return Buy(slot); }, [slot] { return slot->boughtTimes + medals(); }},
        {[] { return StoreTool::TryOpenEquipChestBlue(false, true); }, blueChests},
        {[] { return OpenPetEggGreenCommond(false).Excute(); }, greenEggs},
    };
    // Success comes last because it uses the purchase up. Cancelled and failed videos are counted
    // too, so three purchases with three outcomes make 9.
    for (const auto& [buy, count] : purchases) {
        EXPECT_FALSE(GrantedAfter(CANCEL, buy, count));
        EXPECT_FALSE(GrantedAfter(FAIL, buy, count));
        EXPECT_TRUE(GrantedAfter(SUCCEED, buy, count));
    }
    EXPECT_EQ(slot->boughtTimes, 1);
    EXPECT_EQ(game().totalVideos(), 9);
}

TEST_F(MainShopTest, FreeCoinsComeBackOnANewDay) {
    store().SetFreeCoinGetTimes(3);
    // Eleven hours on it is still the same day, and thirteen hours on it is the next, so the reset
    // follows the calendar day and not a span of 24 hours.
    RestartAfter(TimeSpan::FromHours(11));
    EXPECT_EQ(store().freeCoinGetTimes(), 3);
    RestartAfter(TimeSpan::FromHours(2));
    EXPECT_EQ(store().freeCoinGetTimes(), 0);
}

}  // namespace
}  // namespace tarnwick
