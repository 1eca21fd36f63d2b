#include "engine/core/Text.h"
#include "game/battle/hero/HeroBehaviour.h"
#include "game/battle/runtime/BattleHeroInfo.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/data/MainDefine.h"
#include "game/equipment/EquipDefine.h"
#include "game/equipment/EquipModel.h"
#include "game/heroes/HeroDefine.h"
#include "game/heroes/HeroModel.h"
#include "game/home/MainModel.h"
#include "game/items/ItemModel.h"
#include "game/items/TalentModel.h"
#include "game/items/screens/ImproveAbilityWayWindow.h"
#include "game/liveops/MatchTokenModel.h"
#include "game/liveops/QuestModel.h"
#include "game/liveops/TimeRewardModel.h"
#include "game/modes/Expedition2Model.h"
#include "game/online/ThirdSDK.h"
#include "game/pets/PetDefine.h"
#include "game/pets/PetModel.h"
#include "game/store/IAPCenter.h"
#include "game/store/StoreDefine.h"
#include "game/store/StoreModel.h"
#include "game/store/offers/PurchaseWindowModel.h"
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
    // What a purchase or a claim leaves (reward lists, the new hero, a reminder to sign in), tapped
    // away until `done` holds.
    void TapAway(const std::function<bool()>& done, const std::string& what) {
        driver.WaitUntil(
            [&] {
                if (done()) return true;
                const char* const ways[] = {"btnCancel", "btnAcquire", "btnClose"};
                const auto way = std::ranges::find_if(
                    ways, [&](const char* path) { return driver.CanTap(path); });
                if (way != std::end(ways)) {
                    driver.Tap(*way);
                } else {
                    driver.Wait(1.5);
                    driver.TapAt({360, 1240});  // a reward list closes on a tap anywhere
                }
                driver.Wait(0.5);
                return false;
            },
            30, what + " over " + Text::Join(driver.windows(), ", "));
    }
    void CloseAll() {
        TapAway([&] { return driver.windows().empty(); }, "no window");
    }
    void CloseAllBut(const std::string& window) {
        TapAway([&] { return TopWindow() == window; }, window);
    }
    // Up to `window`, once the flights to the top bar over it have gone.
    void CloseAllButOffer(const std::string& window) {
        TapAway(
            [&] {
                const List<std::string> windows = driver.windows().Where(
                    [](const std::string& each) { return !each.starts_with("Fly"); });
                return !windows.empty() && windows.back() == window;
            },
            window);
        driver.WaitUntil([&] { return TopWindow() == window; }, 10, "the flights to the top bar");
    }
    // Up to the next offer of a chain. The coins and diamonds flying to the top bar take no
    // touch, and go by themselves.
    void CloseUntilOffer() {
        TapAway(
            [&] {
                const List<std::string> windows = driver.windows().Where(
                    [](const std::string& window) { return !window.starts_with("Fly"); });
                // An offer due after a purchase waits until the purchase has shown all it brings.
                if (windows.empty()) return !IAPCenter::inst()->holdsOffers();
                return windows.back().starts_with("Purchase");
            },
            "the next offer");
        driver.WaitUntil(
            [&] {
                return !driver.windows().Any(
                    [](const std::string& window) { return window.starts_with("Fly"); });
            },
            10, "the flights to the top bar");
    }
    // Closes the offers of a chain that are not looked at here, up to `window`, which has to come.
    void CloseOffersUntil(const std::string& window) {
        driver.WaitUntil(
            [&] {
                if (TopWindow() == window) return true;
                if (driver.windows().empty()) return false;
                if (driver.CanTap("btnClose")) driver.Tap("btnClose");
                driver.Wait(0.5);
                return false;
            },
            30, window + " over " + Text::Join(driver.windows(), ", "));
        driver.Wait(1);
    }
    // A window drawn whole, beside the save.
    void Look(const std::string& name) { driver.Shot((folder.path() / (name + ".png")).string()); }
    // On the home page, with the section of this index the furthest reached and selected, and the
    // idle reward open.
    void StartIn(int sectionIndex) {
        game().SaveSectionPassInfo(SectionGroup::NORMAL_MODE, sectionIndex, 0, 0);
        game().SetSelectSectionIndex(sectionIndex);
        TimeRewardModel::inst()->UnlockTimeReward();
        Restart();
        CloseAll();
    }
    static void UseUp(const std::string& item) {
        ItemModel::inst()->UseItem(item, ItemModel::inst()->GetItemCount(item));
    }
    // The selected hero's growth window, from the character page.
    void OpenHeroUpgrade() {
        GoToTab("btnChar");
        driver.Tap("btnChangeHero");
        driver.Wait(0.5);
        driver.Tap("btnUpgrade");
        driver.Wait(0.5);
        ASSERT_EQ(TopWindow(), "HeroUpgradeWindow");
    }
    // A claim, and the reward list it shows.
    void ClaimByTouch(const std::string& cell) {
        driver.Tap(cell);
        driver.Wait(0.5);
        ASSERT_EQ(TopWindow(), "GetItemWindow") << cell;
        CloseAllBut("MatchTokenWindow");
    }
    // A new one at every start.
    static MatchTokenModel& pass() { return *MatchTokenModel::inst(); }
    static int Pieces() { return EquipModel::inst()->GetAllEquipInfoList().Count(); }

    // Into the selected section from the home page, where the hero falls at the first blow and
    // the player declines to live again: a defeat, back on the home page.
    void LoseABattle() {
        driver.Tap("btnStart");
        driver.WaitUntil([&] { return BattleManager::inst() && driver.scene() == "BattleScene"; },
                         30, "the battle");
        int rounds = 0;
        driver.WaitUntil(
            [&] {
                if (driver.scene() == "MainScene") return true;
                // Left with one hit point, the hero falls at the first hit; one that no enemy
                // reaches in some twenty rounds of play is struck down all the same, so that a bot
                // that plays well cannot win the battle.
                if (BattleManager::inst() && BattleModel::inst()->mainHeroInfo) {
                    int& hp = BattleModel::inst()->mainHeroInfo->currHp;
                    hp = std::min(hp, 1);
                    const Ref<HeroBehaviour> hero = BattleManager::inst()->mainHero();
                    if (hero && hp > 0 && ++rounds > 20) {
                        hero->SubtractBlood(hp, "", 0, EnemyDamageType::BULLET, false);
                    }
                }
                for (const char* path : {"txtContinue", "btnContinue", "btnClose"}) {
                    if (driver.CanTap(path)) {
                        driver.Tap(path);
                        return false;
                    }
                }
                Bot(driver).Fight(0.3);
                return false;
            },
            120, "the way home");
        driver.Wait(1.5);
    }

    // The store's sheet for real money, answered by its confirm button.
    void PayOnTheSheet() {
        driver.WaitUntil([&] { return driver.CanTap("btnConfirm"); }, 5, "the store's sheet");
        driver.Tap("btnConfirm");
        driver.Wait(1);
    }
    // The reminder to sign in follows the purchase's tip and the items it brought.
    void AwaitTheReminder(const std::string& when) {
        driver.WaitUntil([&] { return TopWindow() == "GameTipFrame2Window"; }, 5,
                         "the reminder to sign in, " + when);
    }
};

// A player in purple from head to foot who loses a battle is offered the legend chest, the one
// chest that only its offer opens; the pack of the section lost and the equipment pack, due at
// the same moment, wait their turn and follow.
TEST_F(OffersJourneyTest,
       AfterADefeatInPurpleTheLegendChestIsOfferedBoughtOnceAndThenSoldInTheStore) {
    WearPurpleEverywhere();
    game().SaveSectionPassInfo(SectionGroup::NORMAL_MODE, 2, 0, 0);
    game().SetSelectSectionIndex(2);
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
    EXPECT_EQ(TopWindow(), "StoreEquipChestOpenMultiWindow") << "the chest opens first";
    AwaitTheReminder("after a purchase");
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

    ASSERT_THAT(driver.windows(), ElementsAre("PurchaseStoreSaleWindow")) << "next in the chain";
    const std::string sectionPack = "1002";
    EXPECT_EQ(TextOf("btnBuy.txtPrice"), IAPCenter::inst()->GetIapPrice(sectionPack));
    const int diamonds = game().GetDiamond();
    driver.Tap("btnBuy");
    PayOnTheSheet();
    EXPECT_EQ(IAPCenter::inst()->GetBuyGoodsCount(sectionPack), 1);
    EXPECT_GT(game().GetDiamond(), diamonds);
    CloseUntilOffer();

    ASSERT_THAT(driver.windows(), ElementsAre("PurchaseWindowEquipGiftWindow")) << "and the next";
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

// Back from a battle at level 8: the first theme gift has opened, and a pair of pieces waits for a
// third. The theme gift is bought with diamonds, then the equipment offer follows and is bought
// too; neither comes back at the next return.
TEST_F(OffersJourneyTest,
       BackFromABattleTheThemeGiftAndThenTheEquipmentOfferAreBoughtWithDiamonds) {
    game().SetPlayerLv(8);
    game().SetDiamond(2000);
    for (int copy = 0; copy < 2; ++copy) Own("2013");
    Restart();
    CloseAll();
    LoseABattle();
    ASSERT_EQ(TopWindow(), "PurchaseThemeGiftWindow");
    const int diamonds = game().GetDiamond();
    const int pieces = Pieces();
    driver.Tap("btnThemeGift");
    driver.Wait(0.5);
    EXPECT_EQ(game().GetDiamond(), diamonds - StoreDefine::THEME_GIFT_COST);
    const StoreModel& store = *StoreModel::inst();
    EXPECT_EQ(store.dicThemeGiftInfo.At(store.lstThemeGiftData[0].id).totalBuyCount, 1);
    EXPECT_GT(Pieces(), pieces) << "it holds a piece";
    CloseUntilOffer();
    ASSERT_EQ(TopWindow(), "PurchaseThemeGiftWindow") << "it stays while its gift is open";
    // In pixels of the 720-wide screen, as the other dialogs leave it.
    const Json close = Do("ui btnClose").At("rect");
    EXPECT_LE(close.items()[0].AsInt() + close.items()[2].AsInt(), 720 - 16)
        << "the close button keeps clear of the screen's edge";
    driver.Tap("btnClose");
    driver.Wait(1);

    ASSERT_EQ(TopWindow(), "PurchaseWindowEquipWindow") << "next in the chain";
    EXPECT_EQ(TextOf("equip0.lblName"), ItemModel::inst()->GetItemName("2013"));
    // The part's badge is the dark disc of every other piece's tile, on the piece's part.
    const Json badge = driver.Describe("equip0.frmEquipPart");
    EXPECT_TRUE(badge.At("visible").AsBool());
    EXPECT_EQ(badge.At("controllers").At("ctrlEquipPart").AsInt(),
              static_cast<int>(EquipModel::inst()->GetEquipData("2013")->equipPart));
    const int price = ItemModel::inst()->GetItemSaleDiamond("2013");
    EXPECT_EQ(TextOf("btnBuy.lblPrice"), Format("{0}", price));
    const int before = game().GetDiamond();
    driver.Tap("btnBuy");
    driver.Wait(0.5);
    EXPECT_EQ(game().GetDiamond(), before - price);
    EXPECT_EQ(EquipModel::inst()->GetEquipCount("2013"), 3);
    CloseAll();

    const int after = game().GetDiamond();
    LoseABattle();
    EXPECT_FALSE(driver.windows().Contains("PurchaseThemeGiftWindow") ||
                 driver.windows().Contains("PurchaseWindowEquipWindow"))
        << Text::Join(driver.windows(), ", ");
    EXPECT_EQ(game().GetDiamond(), after);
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

// Too few coins for a talent, and too little of the weapon's material for its next level: each
// shortage offers its pack. The coins are bought at once; the material offer flies into its button
// on the home page, and is bought from there.
TEST_F(OffersJourneyTest, AShortageOffersItsPackWhichIsBoughtOnTheSpotOrLaterFromItsButton) {
    TalentModel::inst()->UnlockTalent();
    game().SetCoin(0);
    Restart();
    CloseAll();

    GoToTab("btnTalent");
    driver.Tap("btnUpgrade");
    driver.Wait(0.5);
    ASSERT_THAT(driver.windows(), ElementsAre("PurchaseWindowGoldWindow"));
    const int packCoins = StoreModel::inst()->GetGoodsData("4001")->itemCount;
    EXPECT_EQ(TextOf("lblGold"), Format("x{0}", packCoins));
    EXPECT_EQ(TextOf("btnBuy.lblPrice"), IAPCenter::inst()->GetIapPrice("4001"));
    EXPECT_THAT(TextOf("txtLeftTime"), testing::StartsWith("00:"));
    driver.Tap("btnBuy");
    PayOnTheSheet();
    CloseAll();
    EXPECT_EQ(game().GetCoin(), packCoins);
    EXPECT_EQ(IAPCenter::inst()->GetBuyGoodsCount("4001"), 1);

    const std::string material = EquipDefine::DIC_EQUIP_UPGRADE_MATERIAL_ID.At(EquipPart::WEAPON);
    ItemModel::inst()->UseItem(material, ItemModel::inst()->GetItemCount(material));
    game().SetCoin(100000);
    GoToTab("btnChar");
    driver.Tap("frmSlot0");
    driver.Wait(0.5);
    driver.Tap("btnUpgrade");
    driver.Wait(0.5);
    ASSERT_THAT(driver.windows(), ElementsAre("EquipInfoWindow", "PurchaseWindowMaterialWindow"));
    driver.Wait(1);
    Look("material");
    EXPECT_EQ(TextOf("materialCom2.lblName"), ItemModel::inst()->GetItemName(material))
        << "the weapon's own material";
    driver.Tap("btnClose");
    driver.Wait(0.5);
    CloseAll();

    GoToTab("btnHome");
    driver.Tap("btnPurchaseMaterial");
    driver.Wait(0.5);
    ASSERT_EQ(TopWindow(), "PurchaseWindowMaterialWindow") << "again, from its button";
    driver.Tap("btnBuy");
    PayOnTheSheet();
    CloseAll();
    const int bought = ItemModel::inst()->GetItemCount(material);
    EXPECT_GT(bought, 0);
    EXPECT_FALSE(driver.CanTap("btnPurchaseMaterial")) << "its button goes with the purchase";
    Restart();
    EXPECT_EQ(ItemModel::inst()->GetItemCount(material), bought);
    EXPECT_EQ(IAPCenter::inst()->GetBuyGoodsCount("4101"), 1);
}

// Too few medals for the hero's next level, too little food for the pet's: each offers its own
// pack, for the hero and the pet concerned. The hero's is bought; the pet's is left for its button.
TEST_F(OffersJourneyTest, AHeroOrPetShortageOffersItsPack) {
    constexpr int FOX = 2001;
    PetModel::inst()->UnlockPetFunction();
    PetModel::inst()->UnlockPet(FOX, false, true);
    game().SetPlayerLv(5);  // the hero's level cap follows the player's
    game().SetCoin(100000);
    for (const char* material : {"110", PetDefine::PET_UPGRADE_MATERIAL_ID}) UseUp(material);
    Restart();
    CloseAll();

    OpenHeroUpgrade();
    driver.Tap("btnUpgrade");
    driver.Wait(0.5);
    ASSERT_EQ(TopWindow(), "PurchaseWindowHeroUpgradeWindow");
    EXPECT_EQ(TextOf("materialCom0.lblName"), ItemModel::inst()->GetItemName("110"));
    driver.Tap("btnBuy");
    PayOnTheSheet();
    EXPECT_EQ(IAPCenter::inst()->GetBuyGoodsCount("4201"), 1);
    const int medals = ItemModel::inst()->GetItemCount("110");
    EXPECT_GT(medals, 0);
    CloseAll();

    driver.Tap("btnChangePet");
    driver.Wait(0.5);
    driver.Tap("lstUnlockedPet.0");
    driver.Wait(0.5);
    driver.Tap("btnUpgrade");
    driver.Wait(0.5);
    ASSERT_EQ(TopWindow(), "PurchaseWindowPetUpWindow");
    EXPECT_EQ(TextOf("materialCom0.lblName"),
              ItemModel::inst()->GetItemName(PetDefine::PET_UPGRADE_MATERIAL_ID));
    driver.Tap("btnClose");
    driver.Wait(0.5);
    CloseAll();
    GoToTab("btnHome");
    EXPECT_TRUE(driver.CanTap("btnPurchasePetUp")) << "its button on the home page";
    Restart();
    EXPECT_EQ(ItemModel::inst()->GetItemCount("110"), medals);
}

// A new player with neither coins nor medals who follows the ways to get medals back to the home
// page finds the home page there, not the coin offer that the hero's window would have made had
// the player closed it.
TEST_F(OffersJourneyTest, AWayToGetMedalsLeadsHomeWithNoOfferOverIt) {
    HeroModel::inst()->UnlockHeroSelect();
    game().SetPlayerLv(5);
    game().SetCoin(0);
    UseUp("110");
    Restart();
    CloseAll();

    OpenHeroUpgrade();
    driver.Tap("btnUpgrade");
    driver.Wait(0.5);
    ASSERT_EQ(TopWindow(), "PurchaseWindowHeroUpgradeWindow");
    driver.Tap("btnClose");
    driver.Wait(0.5);
    driver.Tap("btnUpgrade");
    driver.Wait(0.5);
    ASSERT_EQ(TopWindow(), "GetItemWayWindow");
    driver.Tap("lstGetItemWay.0.btnGoTo");
    driver.Wait(1.5);
    EXPECT_THAT(driver.windows(), testing::Not(testing::Contains("PurchaseWindowGoldWindow")));
    EXPECT_FALSE(driver.windows().Any([](const std::string& window) {
        return window == "HeroUpgradeWindow" || window == "HeroSelectWindow";
    }));
    EXPECT_TRUE(driver.CanTap("btnStart")) << Text::Join(driver.windows(), ", ");
}

// The first start of a day: the season pass, then the hero's and the pet's packs, one after the
// other. The pass and the hero are bought, the pet's pack declined; none comes back.
TEST_F(OffersJourneyTest, TheLoginChainOffersThePassAndThePacksInTurn) {
    pass().UnlockMatchToken();
    game().SaveSectionPassInfo(SectionGroup::NORMAL_MODE, 4, 0, 0);
    Clock::Advance(86400);
    Restart();
    ASSERT_EQ(TopWindow(), "BuyMatchTokenWindow");
    driver.Tap("btnBuy");
    PayOnTheSheet();
    EXPECT_TRUE(pass().HasBuyMatchToken());
    CloseUntilOffer();

    ASSERT_EQ(TopWindow(), "PurchaseHeroGiftWindow");
    EXPECT_THAT(TextOf("txtHeroName"), testing::HasSubstr(HeroName("1004")));
    driver.Tap("btnBuy");
    PayOnTheSheet();
    EXPECT_TRUE(HeroModel::inst()->GetHeroInfo("1004")->unlocked);

    CloseUntilOffer();

    ASSERT_EQ(TopWindow(), "PurchaseWindowPetGiftWindow");
    driver.Tap("btnClose");
    driver.Wait(1);
    CloseAll();

    Clock::Advance(86400);
    Restart();
    EXPECT_FALSE(driver.windows().Any([](const std::string& window) {
        return window == "BuyMatchTokenWindow" || window == "PurchaseHeroGiftWindow" ||
               window == "PurchaseWindowPetGiftWindow";
    })) << Text::Join(driver.windows(), ", ");
    EXPECT_EQ(IAPCenter::inst()->GetBuyGoodsCount("4305"), 1);
    EXPECT_TRUE(pass().HasBuyMatchToken());
}

// After a defeat, a player past the first sections is also shown the ways to grow stronger, after
// the packs of the chain; one of its ways leads to its page. The equipment pack seen then comes
// back at the next login, where it is bought; the idle reward follows it. A day later the
// membership, whose clock that login started, opens in turn and is subscribed to, and the summit's
// season reward waits behind the offers instead of standing on them.
TEST_F(OffersJourneyTest, ASettledPlayersDefeatAndLoginsOfferTheWaysThePackTheMembershipInTurn) {
    StartIn(2);
    LoseABattle();
    CloseOffersUntil("PurchaseWindowEquipGiftWindow");
    driver.Tap("btnClose");
    driver.Wait(1);
    ASSERT_EQ(TopWindow(), "ImproveAbilityWayWindow") << "the ways follow the pack";
    Look("improve-ability");
    const int gear = static_cast<int>(ImproveAbilityWayWindow::ImproveAbilityWay::EQUIP_UPGRADE);
    int row = 0;
    while (driver.Describe(Format("lstGetItemWay.{0}", row))
               .At("controllers")
               .At("ctrlImproveAbilityWay")
               .AsInt() != gear) {
        ++row;
    }
    driver.Tap(Format("lstGetItemWay.{0}.btnGoTo", row));
    driver.Wait(1.5);
    EXPECT_EQ(MainModel::inst()->activeBtn, BottomBarBtn::CHAR) << "the gear";
    CloseAll();

    Clock::Advance(3 * 3600);
    Restart();
    CloseOffersUntil("PurchaseWindowEquipGiftWindow");
    EXPECT_FALSE(driver.windows().Contains("MemberSubscriptionWindow"))
        << "its first login only starts its clock";
    Look("equip-gift-login");
    const std::string pack = "4651";
    const int pieces = Pieces();
    driver.Tap("btnBuy");
    PayOnTheSheet();
    EXPECT_EQ(IAPCenter::inst()->GetBuyGoodsCount(pack), 1);
    EXPECT_EQ(Pieces(), pieces + 1);
    CloseAllButOffer("TimeRewardWindow");
    Look("time-reward-login");
    const int coins = game().GetCoin();
    driver.Tap("btnReward");
    driver.Wait(0.5);
    EXPECT_GT(game().GetCoin(), coins) << "the idle reward is taken";
    CloseAll();

    Expedition2Model::inst()->seasonInfo = {1, Clock::Now().AddDays(-40), true, 5};
    Expedition2Model::inst()->SaveSeasonInfo();
    Clock::Advance(86400 + 60);
    Restart();
    CloseOffersUntil("MemberSubscriptionWindow");
    EXPECT_FALSE(driver.windows().Contains("Expedition2SeasonRewardWindow")) << "it waits";
    Look("membership-login");
    driver.Tap("btnSubscribe");
    PayOnTheSheet();
    EXPECT_TRUE(IAPCenter::inst()->diamondMemberSubscriptionValid());
    EXPECT_EQ(Pieces(), pieces + 1) << "the pack, bought, is not offered again";
    CloseAllButOffer("Expedition2SeasonRewardWindow");
    EXPECT_FALSE(driver.windows().Any([](const std::string& window) {
        return window.starts_with("Purchase") || window == "MemberSubscriptionWindow" ||
               window == "TimeRewardWindow";
    })) << "it comes after them, alone: "
        << Text::Join(driver.windows(), ", ");
    Look("season-reward-login");
    driver.Tap("btnReceive");
    driver.Wait(0.5);
    EXPECT_EQ(Expedition2Model::inst()->seasonInfo.season, 2);
    CloseAll();

    Clock::Advance(3600);
    Restart();
    EXPECT_FALSE(driver.windows().Contains("MemberSubscriptionWindow") ||
                 driver.windows().Contains("PurchaseWindowEquipGiftWindow"))
        << Text::Join(driver.windows(), ", ");
}

// A player without the membership who clears the second section is offered it on the way home;
// the idle reward follows.
TEST_F(OffersJourneyTest, ClearingTheSecondSectionOffersTheMembershipThatRemovesTheAds) {
    StartIn(1);
    Clock::Advance(3 * 3600);  // the idle reward shown at the start is due again
    driver.Tap("btnStart");
    driver.WaitUntil([&] { return driver.scene() == "BattleScene"; }, 30, "the battle");
    ASSERT_EQ(Bot(driver).Fight(900).outcome, "won");
    driver.WaitUntil(
        [&] {
            if (driver.scene() == "MainScene") return true;
            for (const char* path : {"txtContinue", "btnContinue"}) {
                if (driver.CanTap(path)) {
                    driver.Tap(path);
                    break;
                }
            }
            driver.Wait(0.3);
            return false;
        },
        60, "the main screen");
    driver.Wait(1.5);
    CloseOffersUntil("MemberSubscriptionWindow");
    Look("membership-section");
    EXPECT_FALSE(
        PurchaseWindowModel::inst()->purchaseWindowInfo().memberSubscriptionPassSectionAutoOpen);
    driver.Tap("btnClose");
    driver.Wait(1);
    CloseOffersUntil("TimeRewardWindow");
    CloseAll();
    LoseABattle();
    EXPECT_FALSE(driver.windows().Contains("MemberSubscriptionWindow")) << "once";
}

// Too few stones for the hero's next rank: the awakening pack, for that hero, is bought and
// granted once.
TEST_F(OffersJourneyTest, AnAwakeningShortageOffersTheStonesOfItsHero) {
    game().SaveSectionPassInfo(SectionGroup::NORMAL_MODE, HeroDefine::HERO_AWAKE_UNLOCK_SECTION, 0,
                               0);
    game().SetCoin(100000);
    HeroModel::inst()->UnlockHeroSelect();
    HeroModel::inst()->UpdateHeroLevel(HeroModel::inst()->selctedHeroId(), 15);
    const std::string stone = HeroDefine::HERO_RANK_UP_MEDAL_ID;
    UseUp(stone);
    Restart();
    CloseAll();

    OpenHeroUpgrade();
    driver.Tap("btnPageAwake");
    driver.Wait(0.5);
    driver.Tap("btnAwake");
    driver.Wait(1);
    ASSERT_EQ(TopWindow(), "PurchaseWindowHeroAwakeWindow");
    Look("hero-awake");
    EXPECT_EQ(TextOf("materialCom0.lblName"), ItemModel::inst()->GetItemName(stone));
    driver.Tap("btnBuy");
    PayOnTheSheet();
    const int stones = ItemModel::inst()->GetItemCount(stone);
    EXPECT_GT(stones, 0);
    CloseAllBut("HeroUpgradeWindow");
    driver.Tap("btnClose");
    driver.Wait(1);
    EXPECT_FALSE(driver.windows().Contains("PurchaseWindowHeroAwakeWindow")) << "once";
    Restart();
    EXPECT_EQ(ItemModel::inst()->GetItemCount(stone), stones);
}

// Each purchase with real money reminds a player who has not signed in that a cloud save keeps the
// progress safe; once signed in from the reminder, the purchases upload the save instead.
TEST_F(OffersJourneyTest, EachPurchaseRemindsToSignInUntilThePlayerDoes) {
    game().SaveSectionPassInfo(SectionGroup::NORMAL_MODE, 2, 0, 0);  // the store is open
    Restart();
    CloseAll();
    const auto buyDiamonds = [&] {
        GoToTab("btnShop");  // a reward list is tapped away over the tab bar
        store().ScrollToDiamondView();
        driver.Wait(0.6);
        driver.Tap("frmDiamond0");
        PayOnTheSheet();
    };
    buyDiamonds();
    AwaitTheReminder("after the first purchase");
    Look("sign-in-reminder");
    driver.Tap("btnCancel");
    CloseAll();
    buyDiamonds();
    AwaitTheReminder("again");
    Do("service signin ok");
    driver.Tap("btnSure");
    driver.WaitUntil(
        [] { return ThirdSDK::GetAuthInterface()->HasProvider(FIREBASE_PROVIDER_ID::GOOGLE); }, 10,
        "the sign-in");
    CloseAll();
    buyDiamonds();
    driver.Wait(3);
    EXPECT_FALSE(driver.windows().Contains("GameTipFrame2Window"));
    EXPECT_EQ(IAPCenter::inst()->iapPurchaseCount(), 3);
}

}  // namespace
}  // namespace tarnwick
