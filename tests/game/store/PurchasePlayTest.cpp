#include "engine/core/Fault.h"
#include "game/core/GameManager.h"
#include "game/core/GameTool.h"
#include "game/core/Message.h"
#include "game/equipment/EquipPart.h"
#include "game/liveops/DailyGiftModel.h"
#include "game/store/IAPCenter.h"
#include "game/store/StoreModel.h"
#include "game/store/offers/PurchaseWindowModel.h"
#include "game/store/offers/PurchaseWindowTool.h"
#include "game/ui/GetItemWindow.h"
#include "game/ui/WindowManager.h"
#include "support/game/PlayTest.h"
#include "widgets/Stage.h"
#include "widgets/UiRoot.h"

namespace tarnwick {
namespace {

// The store's first diamond pack: 80 diamonds for 0.99, and twice as many the first time.
constexpr const char* DIAMOND_PACK = "2101";
constexpr const char* DIAMOND_PRODUCT = "tarnwick.diamonds.1";
constexpr int FIRST_DIAMONDS = 160;

class PurchasePlayTest : public PlayTest {
protected:
    void SetUp() override {
        driver.Start();
        // As every opener does, it asks the window's store for its diamonds.
        driver.Open("BuyDiamondWindow");
        Message::Send(MsgType::GO_TO_BUY_DIAMOND);
        driver.Wait(1);
        Message::AddListener(MsgType::PROCESS_PURCHASE, &_listener,
                             [this](const std::string& product) { announced.Add(product); });
    }

    static int Diamonds() { return GameManager::inst()->GetDiamant(); }
    static bool Locked() {
        return !UiRoot::inst()->touchable() || Stage::inst()->topLayer()->childCount() > 0;
    }
    bool SheetIsUp() { return driver.CanTap("btnConfirm") && driver.CanTap("btnCancel"); }

    void Buy() {
        driver.Tap("frmDiamond0");
        driver.RunFrames(3);
    }

    List<std::string> announced;

private:
    Owner _listener;
};

TEST_F(PurchasePlayTest, ADiamondPackIsPaidOnItsSheetAndGrantedOnce) {
    const int before = Diamonds();
    Buy();
    ASSERT_TRUE(SheetIsUp());
    EXPECT_THAT(TextOf("txtPrice"), testing::HasSubstr("0.99"));
    EXPECT_TRUE(Locked());
    driver.Tap("btnConfirm");
    driver.Wait(1);
    EXPECT_EQ(Diamonds(), before + FIRST_DIAMONDS);
    EXPECT_EQ(announced, List<std::string>{DIAMOND_PRODUCT});
    EXPECT_EQ(IAPCenter::inst()->GetBuyGoodsCount(DIAMOND_PACK), 1);
    EXPECT_FALSE(Locked());

    // A restart delivers nothing again: the store heard that the purchase was finished.
    driver.Stop();
    driver.Start();
    driver.Wait(1);
    EXPECT_EQ(Diamonds(), before + FIRST_DIAMONDS);
    EXPECT_EQ(IAPCenter::inst()->iapPurchaseCount(), 1);
}

TEST_F(PurchasePlayTest, NoOtherOutcomeGrantsAnythingOrLeavesTheUiLocked) {
    const int before = Diamonds();
    Buy();
    driver.Tap("btnCancel");
    driver.Wait(1);
    EXPECT_FALSE(Locked());
    for (const char* outcome : {"cancelled", "failed"}) {
        Do(std::string("service purchase ") + outcome);
        Buy();
        EXPECT_FALSE(SheetIsUp()) << outcome;
        driver.Wait(1);
        EXPECT_FALSE(Locked()) << outcome;
    }
    EXPECT_EQ(Diamonds(), before);
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(IAPCenter::inst()->iapPurchaseCount(), 0);

    Do("service purchase paid");
    Buy();
    EXPECT_FALSE(SheetIsUp());
    driver.Wait(1);
    EXPECT_EQ(Diamonds(), before + FIRST_DIAMONDS);
    EXPECT_FALSE(Locked());
}

TEST_F(PurchasePlayTest, APetPackAndAGoldenChestShowWhatTheyGave) {
    for (const auto& [pack, shown] : {std::pair{"4601", "NewPetWindow"},
                                      std::pair{"16001", "StoreEquipChestOpenMultiWindow"}}) {
        Do("service purchase paid");
        IAPCenter::inst()->BuyGoods(*StoreModel::inst()->GetGoodsData(pack));
        driver.Wait(1);
        EXPECT_TRUE(driver.windows().Contains(shown)) << pack;
        EXPECT_EQ(IAPCenter::inst()->GetBuyGoodsCount(pack), 1) << pack;
    }
    // A pet pack whose roll holds no pet has none to show.
    WindowManager::CloseAllWindow();
    driver.Wait(1);
    auto& catalogue = StoreModel::inst()->dicGoodsData;
    catalogue.At("4601").itemId = catalogue.At("1000").itemId;
    Do("service purchase paid");
    IAPCenter::inst()->BuyGoods(*StoreModel::inst()->GetGoodsData("4601"));
    driver.Wait(1);
    EXPECT_EQ(IAPCenter::inst()->GetBuyGoodsCount("4601"), 2);
    EXPECT_FALSE(driver.windows().Contains("NewPetWindow"));
}

// An offer bought from the queue closes, and the offer behind it waits: the store's sheet stands
// over nothing but what the player chose, and the next offer comes once what was bought and the
// reminder after it have been shown, or at once when the purchase is called off.
TEST_F(PurchasePlayTest, TheNextOfferWaitsUntilThePurchaseOfTheOneBeforeHasEnded) {
    WindowManager::CloseAllWindow();
    driver.Wait(1);
    for (const bool paid : {true, false}) {
        SCOPED_TRACE(paid ? "paid" : "called off");
        ASSERT_TRUE(PurchaseWindowTool::ShowPurchaseMaterialAutoPopupWindow(EquipPart::WEAPON));
        ASSERT_TRUE(PurchaseWindowTool::ShowPurchaseGoldAutoPopupWindow());
        ASSERT_EQ(TopWindow(), "PurchaseWindowMaterialWindow");
        driver.Tap("btnBuy");
        driver.Wait(1);
        ASSERT_TRUE(SheetIsUp());
        EXPECT_FALSE(driver.windows().Contains("PurchaseWindowGoldWindow"));
        driver.Tap(paid ? "btnConfirm" : "btnCancel");
        driver.Wait(1);
        if (paid) {
            // What it gave, then the reminder to keep the save in the cloud, and only then the
            // offer.
            for (const char* shown : {"GetItemWindow", "GameTipFrame2Window"}) {
                ASSERT_EQ(TopWindow(), shown);
                EXPECT_FALSE(driver.windows().Contains("PurchaseWindowGoldWindow")) << shown;
                WindowManager::Close(WindowManager::GetWindow(shown));
                driver.Wait(1);
            }
        }
        EXPECT_EQ(TopWindow(), "PurchaseWindowGoldWindow");
        WindowManager::CloseAllWindow();
        driver.Wait(1);
        PurchaseWindowModel::inst()->purchaseWindowInfo() = {};
    }
}

// Until the player signs in, each purchase ends with the reminder to keep the save in the cloud. It
// comes once the purchase has had its say: after the tip that it is done, or as the window of what
// it gave closes.
TEST_F(PurchasePlayTest, TheReminderToSignInWaitsForTheTipAndTheItemsOfThePurchase) {
    const auto reminded = [&] { return driver.windows().Contains("GameTipFrame2Window"); };
    WindowManager::CloseAllWindow();
    driver.Wait(1);
    Do("service purchase paid");
    IAPCenter::inst()->BuyGoods(
        *StoreModel::inst()->GetGoodsDataByGroup(GoodsGroup::BOUNTY_TOKEN)[0]);
    driver.Wait(1);
    EXPECT_TRUE(GameTool::IsGameTipShowing());
    EXPECT_FALSE(reminded()) << "over the tip";
    driver.Wait(2);
    EXPECT_EQ(TopWindow(), "GameTipFrame2Window");
    WindowManager::CloseAllWindow();

    Do("service purchase paid");
    IAPCenter::inst()->BuyGoods(*DailyGiftModel::inst()->lstDailyGoodsData[0]);
    driver.Wait(4);
    EXPECT_EQ(TopWindow(), "GetItemWindow");
    EXPECT_FALSE(reminded()) << "over the items";
    WindowManager::GetWindow<GetItemWindow>()->Close();
    driver.Wait(0.5);
    EXPECT_EQ(TopWindow(), "GameTipFrame2Window");
    WindowManager::CloseAllWindow();

    // The items closed while the tip is still up: the reminder comes in their place at once, not
    // when the tip ends, under the player's next tap.
    Do("service purchase paid");
    IAPCenter::inst()->BuyGoods(*DailyGiftModel::inst()->lstDailyGoodsData[0]);
    driver.WaitUntil([&] { return TopWindow() == "GetItemWindow"; }, 4, "the items");
    driver.Wait(0.5);
    ASSERT_TRUE(GameTool::IsGameTipShowing());
    WindowManager::GetWindow<GetItemWindow>()->Close();
    driver.Wait(0.1);
    EXPECT_EQ(TopWindow(), "GameTipFrame2Window");
    EXPECT_FALSE(GameTool::IsGameTipShowing()) << "over the reminder";
}

}  // namespace
}  // namespace tarnwick
