/*
 * Runs real-money purchases from order to grant against a local store, and checks the diamonds,
 * the purchase counts, the announcements, the tips and the server's order rows that result. The
 * fixture goes online and listens for announcements; a test then opens the store, fixes the
 * outcome of the next request, buys, and runs a few frames so that the answer can arrive.
 * Reopening starts the game again on the same save, which is how unfinished orders and lapsed
 * memberships are tested. The price tests compare texts and amounts instead, and the last test
 * kills a buying run at varied moments and checks that payments and grants still agree.
 */
#include <unistd.h>

#include "engine/core/Text.h"
#include "engine/data/Files.h"
#include "engine/data/Prefs.h"
#include "engine/scene/Engine.h"
#include "game/core/Message.h"
#include "game/data/GameText.h"
#include "game/equipment/EquipModel.h"
#include "game/items/DropData.h"
#include "game/liveops/DailyGiftModel.h"
#include "game/online/ThirdEvent.h"
#include "game/online/ThirdSDK.h"
#include "game/store/IAPCenter.h"
#include "game/store/StoreModel.h"
#include "services/Device.h"
#include "services/Service.h"
#include "services/ServicePresenter.h"
#include "services/local/LocalPurchases.h"
#include "services/local/LocalSchema.h"
#include "support/game/OnlineTest.h"
#include "widgets/Stage.h"
#include "widgets/TextField.h"
#include "widgets/UiRoot.h"

namespace tarnwick {
namespace {

using Request = LocalConditions::Request;
using Outcome = LocalConditions::Outcome;
using FailType = PurchaseFailInfo::FailType;

constexpr const char* DIAMOND_PACK = "2001";  // 80 diamonds, never doubled
constexpr const char* DOUBLED_PACK = "2101";  // 80 diamonds, twice as many the first time
constexpr const char* SUPREME_MEMBERSHIP = "15001";
constexpr int PACK_DIAMONDS = 80;

IAPCenter& Center() { return *IAPCenter::inst(); }
// Dereferences the lookup at once, so the id must be one that the catalogue holds.
const GoodsData& Goods(const std::string& goodsId) {
    return *StoreModel::inst()->GetGoodsData(goodsId);
}

// Searches the widget tree depth first and returns the first text found under the name txtTip. A
// tip whose text is empty does not end the search, because the loop over the children goes on
// until a text is not empty. No tip at all gives an empty string.
std::string LastTip() {
    std::function<std::string(const Widget&)> find = [&](const Widget& widget) -> std::string {
        if (widget.name == "txtTip") return widget.text();
        if (const auto* container = dynamic_cast<const Container*>(&widget)) {
            for (const Ref<Widget>& child : container->children()) {
                if (std::string text = find(*child); !text.empty()) return text;
            }
        }
        return "";
    };
    return find(*UiRoot::inst());
}

// Input can be held back in two ways, by a root that takes no touches or by a child on the stage's
// top layer; a purchase has let go of the UI only when neither is left.
bool Locked() {
    return !UiRoot::inst()->touchable() || Stage::inst()->topLayer()->childCount() > 0;
}

class PurchaseTest : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        GoOnline();
        Listen();
    }

    // Reopen registers again after the restart. The list is not cleared there, so it holds the
    // announcements of the whole test.
    void Listen() {
        Message::AddListener(MsgType::PROCESS_PURCHASE, &_listener,
                             [this](const std::string& product) { announced.Add(product); });
    }

    // Registers the products, as the game does once its save is read, and comes home.
    // Quits, and starts again on the same save once so much time has passed.
    void Reopen(TimeSpan closedFor = {}) {
        // The closed times add up, because the clock is advanced by the total after each switch:
        // Reopen for 10 days and then for 25 advances it by 10 days the first time and by 35 the
        // second.
        _closed = _closed + closedFor;
        SwitchTo("first");
        Clock::Advance(_closed.totalSeconds());
        GoOnline();
        Listen();
    }

    // The order matters: the products are registered first, and purchases left unfinished are
    // delivered only after the main screen is reported up. Whatever a test changes for such a
    // delivery must be in place before this call.
    static void OpenStore() {
        Center().InitOrvelPurchase();
        RunFrames(2);
        Center().OnMainScreenUp();
        RunFrames(3);
    }

    // The outcome has to be set before the purchase starts, since it applies to the next request.
    // The frames afterwards let the answer, the grant and the tip come through before the test
    // looks.
    void Buy(const std::string& goodsId, Outcome outcome = Outcome::SUCCEED) {
        conditions->SetNext(Request::PURCHASE, outcome);
        Center().BuyGoods(Goods(goodsId));
        RunFrames(4);
    }

    // Counts in the server's own table, so a test can compare what the store believes with what
    // the game has saved.
    static int64_t Orders(const char* state) {
        return std::get<int64_t>(server().database().Query(
            "SELECT COUNT(*) FROM orders WHERE state = ?", {state})[0][0]);
    }

    List<std::string> announced;

private:
    Owner _listener;
    TimeSpan _closed;
};

// A sheet that the player leaves open.
struct OpenSheet : ServicePresenter {
    void ChooseProfile(const List<std::string>&,
                       Callback<const std::optional<std::string>&>) override {}
    // Keeps the callback instead of calling it, so the purchase stays under way until the test
    // calls answer with true or false.
    void ConfirmPurchase(const PurchaseOffer&, Callback<bool> confirmed) override {
        answer = confirmed;
    }
    void ShowAd(float, Callback<bool>) override {}

    Callback<bool> answer;
};

TEST_F(PurchaseTest, APaidPackIsGrantedCountedAndAnnouncedAndOnlyTheFirstIsDoubled) {
    OpenStore();
    const int before = game().GetDiamant();
    Buy(DOUBLED_PACK);
    Buy(DOUBLED_PACK);
    Buy(DIAMOND_PACK);
    // The first doubled pack gives 160, the second 80 and the plain one 80: 320 in all, or four
    // times 80.
    EXPECT_EQ(game().GetDiamant(), before + 4 * PACK_DIAMONDS);
    EXPECT_EQ(announced.Count(), 3);
    EXPECT_EQ(Center().GetBuyGoodsCount(DOUBLED_PACK), 2);
    EXPECT_EQ(Center().iapPurchaseCount(), 3);
    EXPECT_FLOAT_EQ(Center().totalPayAmount(), 3 * 0.99f);
    EXPECT_TRUE(Center().hasIAP());
    EXPECT_FALSE(Locked());
    EXPECT_EQ(Orders("finished"), 3);

    Buy(DIAMOND_PACK, Outcome::CANCEL);
    EXPECT_EQ(LastTip(), GameText::BUY_CANCELED());
    Buy(DIAMOND_PACK, Outcome::FAIL);
    EXPECT_EQ(LastTip(), GameText::BUY_FAILED() + " (5)");
    // The same totals as before the two attempts: neither a cancelled nor a failed purchase grants
    // or counts.
    EXPECT_EQ(game().GetDiamant(), before + 4 * PACK_DIAMONDS);
    EXPECT_EQ(Center().iapPurchaseCount(), 3);
    EXPECT_FALSE(Locked());
}

// Each kind of pack is granted, counted and announced, also when the offer that sold it has gone
// since: a material pack without its materials, an equipment pack with nothing worn.
TEST_F(PurchaseTest, EveryKindOfPackIsGrantedOnItsOwnTerms) {
    OpenStore();
    // Each id may stand here only once, since the loop expects a count of exactly 1 after buying
    // it.
    const List<std::string> packs = {"1000", "4001", "4101",  "4201",  "4305",  "4401", "4601",
                                     "4651", "5001", "13001", "16001", "19001", "4701"};
    for (const std::string& pack : packs) {
        Buy(pack);
        EXPECT_EQ(Center().GetBuyGoodsCount(pack), 1) << pack;
        EXPECT_EQ(announced.back(), Goods(pack).currencyId()) << pack;
        EXPECT_FALSE(Locked()) << pack;
    }
    EXPECT_EQ(Center().iapPurchaseCount(), packs.Count());
    EXPECT_EQ(Orders("finished"), packs.Count());
}

// The material offer's pack tells analytics which pack it was and what it granted, after the
// materials were turned to the offer's part.
TEST_F(PurchaseTest, TheMaterialPackReportsWhatItGranted) {
    constexpr const char* MATERIAL_PACK = "4101";
    OpenStore();
    Buy(MATERIAL_PACK);
    // A journal that is not there reads as empty, so the search below finds nothing and the
    // assertion reports it.
    const std::string journal =
        Files::Read(folder.path() / "first" / "analytics.jsonl").value_or("");
    const List<std::string> lines = Text::Split(journal, '\n');
    const auto line = std::ranges::find_if(lines, [](const std::string& each) {
        return each.find("BUY_GUIDE_SHARP") != std::string::npos;
    });
    ASSERT_NE(line, lines.end()) << journal;
    EXPECT_THAT(*line, testing::HasSubstr(Format(R"(["id","{0}"])", Goods(MATERIAL_PACK).itemId)));
}

// A gift of something that is no gift, or a golden chest that rolls nothing, is no purchase; a pet
// equipment pack with nothing worn gives what it has.
TEST_F(PurchaseTest, APackThatGivesNothingIsNeitherCountedNorAnnounced) {
    constexpr const char* SECTION_PACK = "1000";
    constexpr const char* EQUIP_PACK = "4651";
    constexpr const char* GOLDEN_CHEST = "16001";
    constexpr int GOLDEN_CHEST_DROP = 42101;
    OpenStore();
    auto& catalogue = StoreModel::inst()->dicGoodsData;
    // Must be changed before the purchase, so that the grant meets an item that is no gift.
    catalogue.At(SECTION_PACK).itemId = "10001";  // a portrait
    // Asserting the removal makes the test stop if the table no longer has this drop; otherwise
    // the chest would not be the empty one meant here.
    ASSERT_TRUE(game().dicDropData.Remove(GOLDEN_CHEST_DROP));
    for (const char* pack : {SECTION_PACK, GOLDEN_CHEST}) {
        Buy(pack);
        EXPECT_EQ(LastTip(), GameText::BUY_FAILED()) << pack;
        EXPECT_EQ(Center().GetBuyGoodsCount(pack), 0) << pack;
        EXPECT_FALSE(Locked()) << pack;
    }
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(Center().iapPurchaseCount(), 0);

    // Empties the slots in place through the reference; the list keeps its length.
    for (Shared<EquipInfo>& worn : EquipModel::inst()->lstEquippedEquipInfo) worn = nullptr;
    Buy(EQUIP_PACK);
    EXPECT_EQ(Center().GetBuyGoodsCount(EQUIP_PACK), 1);
    EXPECT_EQ(announced.back(), Goods(EQUIP_PACK).currencyId());
    EXPECT_FALSE(Locked());
}

TEST_F(PurchaseTest, TheStoreRefusesWhatItCannotSell) {
    // Bought before OpenStore on purpose: with no products registered yet, the store is
    // unavailable, which has another tip than a product it does not know.
    Center().BuyGoods(Goods(DIAMOND_PACK));
    RunFrames(2);
    EXPECT_EQ(LastTip(), GameText::BUY_PURCHASE_UNAVAILABLE());
    OpenStore();
    Center().DoIapPurchase("tarnwick.nothing");
    RunFrames(2);
    EXPECT_EQ(LastTip(), GameText::BUY_PRODUCT_UNAVAILABLE());

    // While the first sheet is open, a second purchase is refused.
    OpenSheet& sheet = Service<ServicePresenter>::Install<OpenSheet>();
    // Goes past the fixture's Buy, which would set the outcome beforehand and leave the sheet
    // nothing to decide.
    Center().BuyGoods(Goods(DIAMOND_PACK));
    RunFrames(2);
    ASSERT_TRUE(sheet.answer);
    ThirdSDK::DoIapPurchase(Goods(DIAMOND_PACK).currencyId());
    RunFrames(2);
    EXPECT_EQ(LastTip(), GameText::BUY_PURCHASE_PENDING());
    // The refused second request must not disturb the first, which can still be confirmed and is
    // the only one counted.
    sheet.answer(true);
    RunFrames(3);
    EXPECT_EQ(Center().iapPurchaseCount(), 1);
    EXPECT_FALSE(Locked());
}

// A pack whose gift cannot be opened is not counted; it comes again at the next start and, as it
// still cannot be granted, is refunded.
TEST_F(PurchaseTest, APackThatCannotBeGrantedIsKeptOnceAndThenRefunded) {
    OpenStore();
    const auto broken = [] { StoreModel::inst()->dicGoodsData.At("1000").itemId = "none"; };
    broken();
    Buy("1000");
    EXPECT_EQ(LastTip(), GameText::BUY_FAILED());
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(Center().iapPurchaseCount(), 0);
    EXPECT_FALSE(Locked());
    EXPECT_EQ(Orders("pending"), 1);

    Reopen();
    // The catalogue is broken again before OpenStore, because that call delivers the pending
    // order; with a sound gift it would be granted and not refunded.
    broken();
    OpenStore();
    EXPECT_EQ(Center().iapPurchaseCount(), 0);
    EXPECT_EQ(Orders("pending"), 0);
    EXPECT_EQ(Orders("cancelled"), 1);
    EXPECT_TRUE(WasWarned("refunds"));
}

TEST_F(PurchaseTest, AnUnfinishedPurchaseComesAgainOnlyOnceHomeIsUp) {
    OpenStore();
    // Paid, and the game ended before it heard of it.
    server().database().Execute("INSERT INTO orders VALUES ('GPA.old', ?, ?, 'pending', 0)",
                                {Device::Current().uniqueId(), Goods(DIAMOND_PACK).currencyId()});
    Reopen();
    // Read after the restart, so that the difference below is the late delivery alone.
    const int before = game().GetDiamant();
    // The steps of OpenStore are taken one by one here, to see that registering the products alone
    // grants nothing.
    Center().InitOrvelPurchase();
    RunFrames(5);
    EXPECT_EQ(game().GetDiamant(), before);
    Center().OnMainScreenUp();
    RunFrames(5);
    EXPECT_EQ(game().GetDiamant(), before + PACK_DIAMONDS);
    EXPECT_EQ(Orders("pending"), 0);
    EXPECT_FALSE(Locked());
}

TEST_F(PurchaseTest, AMembershipHoldsWhileTheStoreReportsItUnexpired) {
    OpenStore();
    EXPECT_FALSE(Center().supremeMemberSubscriptionValid());
    Buy(SUPREME_MEMBERSHIP);
    EXPECT_EQ(LastTip(), GameText::BUY_SUCCESS());
    EXPECT_TRUE(Center().supremeMemberSubscriptionValid());

    Reopen(TimeSpan::FromDays(10));
    // Asked before OpenStore, so the membership must hold from what is known without registering
    // the products again.
    EXPECT_TRUE(Center().supremeMemberSubscriptionValid());
    Reopen(TimeSpan::FromDays(25));
    // By now 35 days have passed since the purchase. It has lapsed before the store is opened, and
    // opening it must not bring it back.
    EXPECT_FALSE(Center().supremeMemberSubscriptionValid());
    OpenStore();
    EXPECT_FALSE(Center().supremeMemberSubscriptionValid());
    EXPECT_FALSE(Center().diamondMemberTried());
}

TEST_F(PurchaseTest, PricesAreTheCataloguesUntilTheStoreAnswersInItsCurrency) {
    const std::string pack = "1003";  // 4.99, crossed out 19.99
    EXPECT_EQ(Center().GetIapPrice(pack), "$4.99");
    EXPECT_EQ(Center().GetIapPrice(pack, false), "4.99");
    EXPECT_EQ(Center().GetIapInvalidPrice(pack), "$19.99");
    EXPECT_EQ(Center().GetIapPrice("nothing"), "");

    auto& kit = dynamic_cast<LocalPurchases&>(*Service<PurchaseKit>::Find());
    // Set before OpenStore, which fetches the prices. 4.99 times 0.9 is 4.491, shown as 4.49, and
    // 19.99 times 0.9 is 17.991, shown as 17.99.
    kit.currency = {"EUR", "€", 0.9};
    OpenStore();
    EXPECT_EQ(Center().GetIapPrice(pack), "€4.49");
    EXPECT_EQ(Center().GetIapPrice(pack, false), "4.49");
    // The crossed-out price keeps the catalogue's ratio, written as the store writes its price.
    EXPECT_EQ(Center().GetIapInvalidPrice(pack), "€17.99");
    EXPECT_EQ(Center().GetCurrencyCode(), "EUR");
}

// The store's texts as it writes them in a few lands; the decimals are the currency's own.
TEST(CrossedOutPrice, TakesTheFormOfTheStoresPriceTextAndTheCurrencysDecimals) {
    // The store's price text is the pattern, value is the amount to write, and shown is the text
    // expected.
    struct Case {
        const char *store, *currency, *shown;
        double value;
    };
    // Symbol, spacing and separators follow the store's text, while the currency sets the
    // decimals: "R$ 5,9" still gives two, yen none and KWD three, so 4.9986 becomes 4.999.
    // Thousands are grouped only where the pattern groups them: "¥480" gives "¥1920", but "¥1,200"
    // gives "¥4,800". A text without a number gives the bare value.
    for (const Case& each : {
             Case{"$0.99", "USD", "$3.99", 3.99},
             Case{"US$4.99", "USD", "US$20.00", 20},
             Case{"$1,099.99", "USD", "$4,399.96", 4399.955},
             Case{"4,49 €", "EUR", "17,99 €", 17.99},
             Case{"1.099,99 €", "EUR", "4.399,96 €", 4399.96},
             Case{"¥480", "JPY", "¥1920", 1920.4},
             Case{"¥1,200", "JPY", "¥4,800", 4800},
             Case{"KWD 0.990", "KWD", "KWD 3.960", 3.96},
             Case{"KWD 1.250", "KWD", "KWD 4.999", 4.9986},
             Case{"₹449.00", "INR", "₹1799.00", 1799},
             Case{"₹1,099.00", "INR", "₹4,399.00", 4399},
             Case{"₩1,200", "KRW", "₩12,000", 12000},
             Case{"R$ 5,9", "BRL", "R$ 23,96", 23.96},
             Case{"free", "USD", "3.5", 3.5},
         }) {
        EXPECT_EQ(IAPCenter::PriceLike(each.store, each.currency, each.value), each.shown)
            << each.store;
    }
}

TEST_F(PurchaseTest, TheStoreSellsEveryRealMoneyGoodsAtItsCataloguePrice) {
    OpenStore();
    for (const auto& [goodsId, goods] : StoreModel::inst()->dicGoodsData) {
        if (!goods.costsMoney()) continue;
        const PurchasePriceInfo price = ThirdSDK::GetIapPriceDetailInfo(goods.currencyId());
        // Half a cent of tolerance absorbs floating-point error but still catches a price that is
        // one cent off.
        EXPECT_NEAR(price.Price, goods.price, 0.005) << goodsId;
        EXPECT_EQ(price.CurrencyCode, "USD") << goodsId;
    }
}

TEST_F(PurchaseTest, ADailyPackIsTheRowOnOfferToday) {
    OpenStore();
    DailyGiftModel& gifts = *DailyGiftModel::inst();
    ASSERT_FALSE(gifts.lstDailyGoodsData.empty());
    const GoodsData* onOffer = gifts.lstDailyGoodsData.front();
    const auto& catalogue = StoreModel::inst()->dicGoodsData;
    // Looks for another row sold under the same product id. The product alone cannot tell the two
    // apart, so the purchase must be counted for the row on offer and not for its twin.
    const auto twin = std::ranges::find_if(catalogue, [&](const auto& entry) {
        return entry.second.currencyId() == onOffer->currencyId() &&
               entry.second.goodsId != onOffer->goodsId;
    });
    Buy(onOffer->goodsId);
    EXPECT_EQ(Center().GetBuyGoodsCount(onOffer->goodsId), 1);
    // The catalogue need not hold a twin; without one this check is skipped.
    if (twin != catalogue.end()) EXPECT_EQ(Center().GetBuyGoodsCount(twin->second.goodsId), 0);
}

constexpr int STALLED_FRAMES = 200;

// Buys for ever, and reports each purchase once the store has heard that it is finished.
[[noreturn]] void BuyUntilKilled(LocalConditions& conditions, int report) {
    Center().InitOrvelPurchase();
    RunFrames(2);
    // Starts from the saved count, so the numbers go on from round to round: with 7 purchases
    // counted, the first one reported is 8.
    for (int bought = Center().iapPurchaseCount() + 1;; ++bought) {
        conditions.SetNext(Request::PURCHASE, Outcome::SUCCEED);
        Center().BuyGoods(Goods(DIAMOND_PACK));
        for (int frame = 0; Center().iapPurchaseCount() < bought; ++frame) {
            // Gives up on a purchase that never gets counted, instead of looping for ever. _exit
            // ends the process at once, without running destructors or exit handlers.
            if (frame > STALLED_FRAMES) _exit(2);
            RunFrames(1);
        }
        // The count rises before the store has heard of the finish; these frames let it hear
        // before the number is reported.
        RunFrames(2);
        if (write(report, &bought, sizeof bought) < 0) _exit(1);
    }
}

TEST_F(PurchaseTest, APurchaseKilledAtAnyMomentAfterPaymentIsGrantedExactlyOnce) {
    const int start = game().GetDiamant();
    // The killed run opens the same save itself, so the engine and the prefs are closed before it
    // starts, here for the first round and at the end of the loop for the later ones.
    Engine::Shutdown();
    Prefs::Close();
    int beforeGrant = 0;
    int afterGrant = 0;
    // The delay grows by 1.5 ms a round, from 0 to 22.5 ms, to spread the kills over different
    // stages of a purchase.
    for (int round = 0; round < 16; ++round) {
        const int finished = KillMidway(
            [this](int report) {
                SwitchTo("first");
                GoOnline();
                BuyUntilKilled(*conditions, report);
            },
            std::chrono::microseconds(round * 1500));

        SwitchTo("first");
        // Both numbers are read before OpenStore, which settles the pending order and would hide
        // where the kill struck.
        const int64_t unfinished = Orders("pending");
        const int64_t counted = Center().iapPurchaseCount();
        GoOnline();
        OpenStore();
        const int64_t paid = Orders("finished");
        EXPECT_EQ(Orders("pending"), 0);
        EXPECT_GE(paid, finished);
        EXPECT_EQ(Center().iapPurchaseCount(), paid);
        // Orders and diamonds carry over from round to round, so start stays the balance before
        // the first. With 5 orders paid the gain must be 400; a lost grant would leave it 80 short
        // and a repeated one 80 over.
        EXPECT_EQ(game().GetDiamant(), start + paid * PACK_DIAMONDS);
        // Killed after the payment, and before or after the grant was saved.
        if (unfinished > 0) ++(paid > counted ? beforeGrant : afterGrant);
        Engine::Shutdown();
        Prefs::Close();
    }
    // Most kills land between two purchases; some must have met one in flight.
    EXPECT_GT(beforeGrant + afterGrant, 0);
    // The loop ends with the engine and the prefs closed, so the save is opened once more before
    // the fixture is torn down.
    SwitchTo("first");
}

}  // namespace
}  // namespace tarnwick
