#include "game/battle/runtime/BattleManager.h"
#include "game/data/MainDefine.h"
#include "game/equipment/EquipDefine.h"
#include "game/equipment/EquipModel.h"
#include "game/heroes/HeroModel.h"
#include "game/items/ItemModel.h"
#include "game/liveops/MatchTokenModel.h"
#include "game/liveops/QuestModel.h"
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
    // A claim, and the reward list it shows, tapped away once it has played.
    void ClaimByTouch(const std::string& cell) {
        driver.Tap(cell);
        driver.Wait(0.5);
        ASSERT_EQ(TopWindow(), "GetItemWindow") << cell;
        CloseAllBut("MatchTokenWindow");
    }
    void CloseAllBut(const std::string& window) {
        driver.WaitUntil(
            [&] {
                if (TopWindow() == window) return true;
                if (driver.CanTap("btnCancel")) {
                    driver.Tap("btnCancel");
                } else {
                    driver.Wait(1.5);
                    driver.TapAt({360, 640});
                }
                driver.Wait(0.5);
                return false;
            },
            30, window);
    }
    // A new one at every start.
    static MatchTokenModel& pass() { return *MatchTokenModel::inst(); }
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
    const std::string chest =
        StoreModel::inst()->GetGoodsDataByGroup(GoodsGroup::EQUIP_CHEST_GOLEND)[0]->goodsId;
    EXPECT_EQ(TextOf("btnEquipChestGolden.txtPrice"), IAPCenter::inst()->GetIapPrice(chest));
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
    EXPECT_EQ(IAPCenter::inst()->GetBuyGoodsCount(chest), 1);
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
    EXPECT_EQ(IAPCenter::inst()->GetBuyGoodsCount(chest), 2);
    const int owned = Pieces();
    EXPECT_GE(owned - pieces, 2 * given - 1);

    Restart();
    EXPECT_EQ(Pieces(), owned) << "nothing is granted again";
    EXPECT_EQ(IAPCenter::inst()->GetBuyGoodsCount(chest), 2);
    EXPECT_TRUE(StoreModel::inst()->chestGoldenUnlock());
    GoToTab("btnHome");
    LoseABattle();
    EXPECT_FALSE(driver.windows().Contains("PurchaseEquipChestGoldenWindow")) << "offered once";
}

// The season pass from its button on the home page: a free and a paid level claimed, the rest at
// once, a level bought with diamonds and the bonus chest past the top; then the bounty's page
// bought and a prize taken. All of it is there after a restart.
TEST_F(OffersJourneyTest, ThePassesAreClimbedAndClaimedByTouchAndKeptOverARestart) {
    pass().UnlockMatchToken();
    pass().AddMatchTokenExperience(100);
    game().SetDiamond(1000);
    game().SaveSectionPassInfo(SectionGroup::NORMAL_MODE, MainDefine::BOUNTY_TOKEN_UNLOCK_SECTION,
                               0, 0);
    Restart();
    CloseAll();
    ASSERT_EQ(pass().GetMatchTokenLevel(), 3);
    const List<MatchTokenRewardData> rows = pass().GetMatchTokenRewardDataList();

    driver.Tap("frmMain.btnMatchToken");
    driver.Wait(3);
    ASSERT_THAT(driver.windows(), ElementsAre("MatchTokenWindow", "BuyMatchTokenWindow"))
        << "the first opening of a season sells the pass";
    driver.Tap("btnClose");
    driver.Wait(0.5);

    const int coins = game().GetCoin();
    ClaimByTouch("lstReward.0.rewardItem1");
    EXPECT_EQ(game().GetCoin(), coins + rows[0].item1Cnt);
    EXPECT_TRUE(pass().IsRewardDrawed(1, false));
    driver.Tap("lstReward.0.rewardItem2");
    driver.Wait(0.5);
    EXPECT_FALSE(pass().IsRewardDrawed(1, true)) << "the paid track is closed";

    driver.Tap("bottomFrame.btnBuy");
    driver.Wait(0.5);
    ASSERT_EQ(TopWindow(), "BuyMatchTokenWindow");
    driver.Tap("btnBuy");
    PayOnTheSheet();
    CloseAllBut("MatchTokenWindow");
    ASSERT_TRUE(pass().HasBuyMatchToken());
    EXPECT_FALSE(pass().IsRewardDrawed(1, true)) << "bought from the pass, nothing is taken yet";
    int diamonds = game().GetDiamond();
    ClaimByTouch("lstReward.0.rewardItem2");
    EXPECT_EQ(game().GetDiamond(), diamonds + rows[0].item2Cnt);

    driver.Tap("btnOnceReward");
    driver.Wait(0.5);
    CloseAllBut("MatchTokenWindow");
    for (int level = 1; level <= 3; ++level) {
        EXPECT_TRUE(pass().IsRewardDrawed(level, false) && pass().IsRewardDrawed(level, true))
            << level;
    }
    EXPECT_FALSE(pass().HasDrawableMatchTokenReward());

    diamonds = game().GetDiamond();
    const int price = static_cast<int>(
        std::ceil(rows[3].unlockDiamond * (rows[3].exprience - pass().matchTokenInfo.totalExp)));
    driver.Tap("lstReward.3.btnUnlock");
    driver.Wait(0.5);
    EXPECT_EQ(pass().GetMatchTokenLevel(), 4);
    EXPECT_EQ(game().GetDiamond(), diamonds - price);

    pass().AddMatchTokenExperience(rows.back().exprience + 100 - pass().matchTokenInfo.totalExp);
    driver.WaitUntil(
        [&] {
            if (driver.CanTap("btnExtraReward")) return true;
            driver.Drag({360, 1000}, {360, 300}, 0.3);
            driver.Wait(0.3);
            return false;
        },
        30, "the bonus chest");
    driver.Tap("btnExtraReward");
    driver.Wait(0.5);
    EXPECT_EQ(pass().extraRewardReceivedTimes(), 1);
    CloseAllBut("MatchTokenWindow");
    driver.Tap("btnBack");
    driver.Wait(0.5);
    CloseAll();

    driver.Tap("frmMain.btnBountyToken");
    driver.Wait(3);
    ASSERT_EQ(TopWindow(), "BountyTokenWindow");
    const GoodsData bounty = *StoreModel::inst()->GetGoodsDataByGroup(GoodsGroup::BOUNTY_TOKEN)[0];
    driver.Tap("btnBuy");
    PayOnTheSheet();
    CloseAllBut("BountyTokenWindow");
    EXPECT_EQ(IAPCenter::inst()->GetBuyGoodsCount(bounty.goodsId), 1);
    const int quest = QuestModel::inst()
                          ->lstQuestData
                          .Find([&](const QuestData& each) {
                              return each.questGroup == QuestGroup{bounty.unlockQuestGroup};
                          })
                          ->questId;
    QuestModel::inst()->ChangeQuestState(quest, QuestState::COMPLETED);
    driver.Wait(0.5);
    driver.Tap("lstQuest.0.btnReward");
    driver.Wait(3);
    EXPECT_EQ(QuestModel::inst()->GetQuestInfo(quest).questState, QuestState::REWARDED);
    CloseAllBut("BountyTokenWindow");

    const int coinsNow = game().GetCoin();
    const int diamondsNow = game().GetDiamond();
    const MatchTokenInfo climbed = pass().matchTokenInfo;
    driver.Stop();
    ASSERT_EQ(driver.Start(), "MainScene");
    EXPECT_EQ(game().GetCoin(), coinsNow);
    EXPECT_EQ(game().GetDiamond(), diamondsNow);
    EXPECT_TRUE(pass().HasBuyMatchToken());
    EXPECT_EQ(pass().GetMatchTokenLevel(), climbed.level);
    EXPECT_EQ(pass().extraRewardReceivedTimes(), 1);
    EXPECT_EQ(pass().matchTokenInfo.highDraws, climbed.highDraws);
    EXPECT_EQ(IAPCenter::inst()->GetBuyGoodsCount(bounty.goodsId), 1);
    EXPECT_EQ(QuestModel::inst()->GetQuestInfo(quest).questState, QuestState::REWARDED);
}

}  // namespace
}  // namespace tarnwick
