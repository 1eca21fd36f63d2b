#include "game/battle/runtime/BattleManager.h"
#include "game/equipment/EquipDefine.h"
#include "game/equipment/EquipModel.h"
#include "game/heroes/HeroModel.h"
#include "game/items/ItemModel.h"
#include "game/store/IAPCenter.h"
#include "game/store/StoreModel.h"
#include "game/store/screens/UIStoreFrame.h"
#include "game/ui/WindowManager.h"
#include "playtest/Bot.h"
#include "support/game/HomeTest.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

// The offers as a player meets them: each pops up at its moment over the home page, shows what it
// sells, is paid for on the store's sheet and granted once, and the next of its chain follows.
class OffersJourneyTest : public HomeTest {
protected:
    UIStoreFrame& store() { return driver.Find("frmStore").Expect<UIStoreFrame>(); }
    // A purple piece in every slot: what the legend chest's offer waits for.
    static void WearPurpleEverywhere() {
        const Map<EquipPart, std::string> purple{
            {EquipPart::WEAPON, "1004"}, {EquipPart::HAT, "2014"},   {EquipPart::CLOTHES, "3014"},
            {EquipPart::BADGE, "4014"},  {EquipPart::BOOTS, "6014"}, {EquipPart::NECKLACE, "7014"},
            {EquipPart::RING, "8014"}};
        EquipModel& equipment = *EquipModel::inst();
        for (int slot = 0; slot < EquipDefine::LST_EQUIP_SLOT_PART.Count(); ++slot) {
            const std::string& id = purple.At(EquipDefine::LST_EQUIP_SLOT_PART[slot]);
            equipment.EquipPutOn(Own(id), slot);
        }
    }

    static Shared<EquipInfo> Own(const std::string& id) {
        const Shared<EquipInfo> piece = EquipInfo::CreateDefaultEquipInfo(id, id);
        EquipModel::inst()->GetNewEquips({piece});
        return piece;
    }
    static std::string HeroName(const std::string& heroId) {
        return HeroModel::inst()->GetHeroData(heroId)->heroName_t();
    }
    // The reward lists and reminders that a purchase leaves, tapped away.
    void CloseAll() {
        driver.WaitUntil(
            [&] {
                if (driver.windows().empty()) return true;
                if (driver.CanTap("btnCancel")) {
                    driver.Tap("btnCancel");
                } else if (driver.CanTap("btnClose")) {
                    driver.Tap("btnClose");
                } else {
                    driver.TapAt({360, 1200});
                }
                driver.Wait(0.5);
                return false;
            },
            30, "no window");
    }
    static int Pieces() { return EquipModel::inst()->GetAllEquipInfoList().Count(); }

    // Into the next section from the home page, and out again through the pause menu: a defeat.
    void LoseABattle() {
        driver.Tap("btnStart");
        driver.WaitUntil([&] { return BattleManager::inst() && driver.scene() == "BattleScene"; },
                         30, "the battle");
        driver.WaitUntil(
            [&] {
                if (driver.CanTap("btnPause")) return true;
                Bot(driver).Fight(0.2);
                return false;
            },
            30, "the pause button");
        for (const char* step : {"btnPause", "btnHome", "btnSure"}) {
            driver.WaitUntil([&] { return driver.CanTap(step); }, 10, step);
            driver.Tap(step);
            driver.Wait(0.5);
        }
        driver.WaitUntil(
            [&] {
                if (driver.scene() == "MainScene") return true;
                for (const char* path : {"txtContinue", "btnContinue", "btnClose"}) {
                    if (driver.CanTap(path)) {
                        driver.Tap(path);
                        break;
                    }
                }
                return false;
            },
            60, "the way home");
        driver.Wait(1.5);
    }

    // The store's sheet for real money, answered by its confirm button.
    void PayOnTheSheet() {
        driver.WaitUntil([&] { return driver.CanTap("btnConfirm"); }, 5, "the store's sheet");
        driver.Tap("btnConfirm");
        driver.Wait(1);
    }
};

// A player in purple from head to foot who loses a battle is offered the legend chest, the one
// chest that only its offer opens; the equipment pack due at the same moment waits its turn, and
// follows.
TEST_F(OffersJourneyTest,
       AfterADefeatInPurpleTheLegendChestIsOfferedBoughtOnceAndThenSoldInTheStore) {
    WearPurpleEverywhere();
    game().SaveSectionPassInfo(SectionGroup::NORMAL_MODE, 2, 0, 0);
    Restart();
    CloseAll();
    LoseABattle();
    ASSERT_THAT(driver.windows(), ElementsAre("PurchaseEquipChestGoldenWindow"));
    const GoodsData& chest =
        *StoreModel::inst()->GetGoodsDataByGroup(GoodsGroup::EQUIP_CHEST_GOLEND)[0];
    EXPECT_EQ(TextOf("btnEquipChestGolden.txtPrice"),
              IAPCenter::inst()->GetIapPrice(chest.goodsId));
    EXPECT_EQ(TextOf("btnEquipChestGolden.txtDiscount"), "75%");

    const int pieces = Pieces();
    driver.Tap("btnEquipChestGolden");
    PayOnTheSheet();
    EXPECT_EQ(TopWindow(), "GameTipFrame2Window") << "the reminder to sign in, after a purchase";
    driver.Tap("btnCancel");
    driver.Wait(0.5);
    EXPECT_EQ(TopWindow(), "StoreEquipChestOpenMultiWindow");
    const int given = Pieces() - pieces;
    EXPECT_GE(given, 8) << "a whole set";
    EXPECT_EQ(IAPCenter::inst()->GetBuyGoodsCount(chest.goodsId), 1);
    driver.Tap("btnClose");
    driver.Wait(0.5);
    EXPECT_EQ(TopWindow(), "PurchaseEquipChestGoldenWindow") << "it stays after a purchase";
    driver.Tap("btnClose");
    driver.Wait(1);

    ASSERT_THAT(driver.windows(), ElementsAre("PurchaseWindowEquipGiftWindow"))
        << "next in the chain";
    const std::string pack = "4651";
    EXPECT_EQ(TextOf("btnBuy.lblPrice"), IAPCenter::inst()->GetIapPrice(pack));
    const int before = Pieces();
    driver.Tap("btnBuy");
    PayOnTheSheet();
    EXPECT_EQ(IAPCenter::inst()->GetBuyGoodsCount(pack), 1);
    EXPECT_EQ(Pieces(), before + 1) << "its one piece";
    CloseAll();

    // The chest stays in the store, where it is bought again.
    GoToTab("btnShop");
    store().ScrollToView(store().frmEquipChest);
    driver.Wait(0.6);
    driver.Tap("btnChestGolden");
    PayOnTheSheet();
    EXPECT_EQ(IAPCenter::inst()->GetBuyGoodsCount(chest.goodsId), 2);
    const int owned = Pieces();
    EXPECT_GE(owned - pieces, 2 * given - 1);

    Restart();
    EXPECT_EQ(Pieces(), owned) << "nothing is granted again";
    EXPECT_EQ(IAPCenter::inst()->GetBuyGoodsCount(chest.goodsId), 2);
    EXPECT_TRUE(StoreModel::inst()->chestGoldenUnlock());
    GoToTab("btnHome");
    LoseABattle();
    EXPECT_FALSE(driver.windows().Contains("PurchaseEquipChestGoldenWindow")) << "offered once";
}

}  // namespace
}  // namespace tarnwick
