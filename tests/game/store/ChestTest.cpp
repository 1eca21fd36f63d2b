/*
 * Opens store chests, theme gifts and pet eggs through StoreTool and the egg commands, then reads
 * back what they cost and gave. The tests start with PURSE diamonds, and Spent() refills the
 * purse, so a reading covers just the opens since the previous one. Rig() swaps drop tables for a
 * fixed item, which makes guaranteed draws stand out. The models are singletons whose counters and
 * keys carry over from one step to the next, so the order of opens within a test matters.
 */
#include "game/core/GameTool.h"
#include "game/core/Message.h"
#include "game/data/GameText.h"
#include "game/equipment/EquipModel.h"
#include "game/items/DropData.h"
#include "game/items/ItemModel.h"
#include "game/liveops/AchievementRewardModel.h"
#include "game/pets/PetModel.h"
#include "game/store/StoreModel.h"
#include "game/store/chests/PetEggCommonds.h"
#include "game/store/chests/StoreTool.h"
#include "game/ui/UIGameTipFrame.h"
#include "support/game/Drops.h"
#include "support/game/ModelTest.h"
#include "widgets/UiRoot.h"

namespace tarnwick {
namespace {

constexpr int PURSE = 100'000;

class ChestTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        game().SetDiamant(PURSE);
    }

    static StoreModel& store() { return *StoreModel::inst(); }
    static AchievementRewardModel& keys() { return *AchievementRewardModel::inst(); }
    static const EquipList& bag() { return EquipModel::inst()->lstUnequippedEquipInfo; }
    static int InBag(const std::string& itemId) {
        return bag().Where([&](const auto& piece) { return piece->itemId == itemId; }).Count();
    }

    // The diamonds spent since the last call.
    static int Spent() {
        // A test that sets its own balance must restore PURSE before calling this. An open for 60
        // leaves 99,940, reads as 60, and the refill starts the next reading afresh.
        const int spent = PURSE - game().GetDiamant();
        game().SetDiamant(PURSE);
        return spent;
    }
    // Makes drops give one of this item.
    static void Rig(std::initializer_list<int> dropIds, int itemId) {
        for (const int dropId : dropIds) {
            // The whole entry is replaced, so its usual contents cannot turn up. Ids not named
            // keep their tables, which is how guaranteed draws still give their own items.
            game().dicDropData[dropId] = {{0, {DropData{.dropId = dropId, .dropId2 = itemId}}}};
        }
    }
    static List<std::optional<Prefs::Value>> SavedState() {
        List<std::optional<Prefs::Value>> values;
        for (const std::string& key : Prefs::Keys()) values.Add(Prefs::Get(key));
        return values;
    }
};

// The starting key pays for the first open. With neither a key nor a free open left, the next
// costs 60 diamonds.
TEST_F(ChestTest, BlueTakesAKeyBeforeItsFreeOpenAndDiamondsLast) {
    ASSERT_TRUE(StoreTool::TryOpenEquipChestBlue(false, true));
    EXPECT_EQ(std::tuple(Spent(), keys().blueKeyCount(), InBag("1012")), std::tuple(0, 0, 1));
    ASSERT_TRUE(StoreTool::TryOpenEquipChestBlue(false, true));
    EXPECT_EQ(Spent(), 60);
    ASSERT_TRUE(StoreTool::TryOpenEquipChestBlue(true, false));
    EXPECT_EQ(Spent(), 50);

    RestartAfter(TimeSpan::FromSeconds(299));
    EXPECT_FALSE(store().isChestBlueFree());
    // This second brings the free open back. The open below still takes the key, so the free one
    // remains afterwards.
    Clock::Advance(1);
    keys().SetBlueKeyCount(1);
    ASSERT_TRUE(StoreTool::TryOpenEquipChestBlue(false, true));
    EXPECT_EQ(keys().blueKeyCount(), 0);
    EXPECT_TRUE(store().isChestBlueFree());
    // The early opens walk through a numbered sequence: four have been made, so 42005 is next.
    EXPECT_EQ(StoreTool::GetChestBlueCurrDropId(false), 42005);
}

// Eleven keys give eleven pieces but a single message. By then the chest has left its opening
// sequence, and the section decides the drop: 40001 at section 5, 40011 at section 6.
TEST_F(ChestTest, AllKeysOpenAtOnceAndAreAnnouncedOnce) {
    int announced = 0;
    Message::AddListener(MsgType::OPEN_EQUIP_CHEST_BLUE_SUCCESS, GameLifetime(),
                         [&] { ++announced; });
    keys().SetBlueKeyCount(11);
    StoreTool::OnceOpenEquipChestBlue();
    EXPECT_EQ(std::tuple(bag().Count(), keys().blueKeyCount(), announced), std::tuple(11, 0, 1));
    ReachSection(5);
    EXPECT_EQ(StoreTool::GetChestBlueCurrDropId(false), 40001);
    ReachSection(6);
    EXPECT_EQ(StoreTool::GetChestBlueCurrDropId(false), 40011);
}

TEST_F(ChestTest, PurpleTakesItsFreeOpenBeforeAKey) {
    keys().SetPurpleKeyCount(1);
    EXPECT_FALSE(store().isChestPurpleFree());
    RestartAfter(TimeSpan::FromDays(1));
    // The reverse of the blue chest's order: the free open goes first and keeps the key, then the
    // key, then 300 diamonds.
    for (const auto& keysAndSpent : {std::pair(1, 0), std::pair(0, 0), std::pair(0, 300)}) {
        ASSERT_TRUE(StoreTool::TryOpenEquipChestPurple(false, true));
        EXPECT_EQ(std::pair(keys().purpleKeyCount(), Spent()), keysAndSpent);
    }
    EXPECT_EQ(Prefs::GetInt("StoreChestPurpleIsFirstOpen"), 1);
}

TEST_F(ChestTest, TheTenthPurpleDrawIsGuaranteedFromASequenceSharedWithTheTenfoldChest) {
    Rig({40002, 40003}, 2012);
    keys().SetPurpleKeyCount(10);
    StoreTool::OnceOpenEquipChestPurple();
    EXPECT_EQ(std::tuple(InBag("1033"), InBag("2012"), InBag("1004")), std::tuple(1, 8, 1));
    EXPECT_EQ(store().chestPurpleGuaranteedLeftOpenTimes(), 10);

    ASSERT_TRUE(StoreTool::TryOpenEquipChestPurple(false, true));
    ASSERT_TRUE(StoreTool::TryOpenEquipChestPurpleGolden(true));
    // The single open costs 300 and the tenfold one 2600. The count falls from 10 to 9, the ninth
    // draw of the tenfold chest is the guaranteed one and gives 3014, and the tenth takes the
    // restarted count from 10 to 9.
    EXPECT_EQ(std::tuple(Spent(), InBag("2012"), InBag("3014")), std::tuple(2900, 18, 1));
    EXPECT_EQ(store().chestPurpleGuaranteedLeftOpenTimes(), 9);

    // An ordinary draw that gives 8024 restarts the count early, so it returns to 10 instead of
    // falling to 8.
    Rig({40002}, 8024);
    ASSERT_TRUE(StoreTool::TryOpenEquipChestPurple(false, true));
    EXPECT_EQ(store().chestPurpleGuaranteedLeftOpenTimes(), 10);
    EXPECT_EQ(StoreTool::GetChestPurpleCurrDrop(true, false), 41002);
}

TEST_F(ChestTest, AnOpenWithoutDiamondsOrWithoutAPrizeChangesNothing) {
    const auto expectRefusals = [] {
        const auto before = SavedState();
        EXPECT_FALSE(StoreTool::TryOpenEquipChestBlue(false, true));
        EXPECT_FALSE(StoreTool::TryOpenEquipChestPurple(false, true));
        EXPECT_FALSE(StoreTool::TryOpenEquipChestPurpleGolden(true));
        // The tenfold form is needed here, since the first single open is free and would succeed
        // without diamonds.
        EXPECT_FALSE(StoreTool::TryOpenEquipUpgradeDebrisChest(true, true));
        EXPECT_FALSE(StoreTool::TryOpenHeroDebrisChest(true, false));
        EXPECT_FALSE(StoreTool::TryOpenThemeGift(store().lstThemeGiftData.front(), false, true));
        EXPECT_FALSE(OpenPetEggGreenCommond(true).Excute());
        EXPECT_FALSE(OpenPetEggPurpleCommond(true).Excute());
        StoreTool::OnceOpenEquipChestBlue();
        StoreTool::OnceOpenEquipChestPurple();
        EXPECT_EQ(SavedState(), before);
    };
    keys().SetBlueKeyCount(0);
    game().SetDiamant(59);
    expectRefusals();

    game().SetDiamant(PURSE);
    keys().SetBlueKeyCount(3);
    keys().SetPurpleKeyCount(3);
    // Clearing has to come before Rig(), or it would wipe the rigged entry as well. Diamonds and
    // keys now suffice, and only a usable prize is lacking.
    game().dicDropData.clear();
    Rig({42001}, 200);
    expectRefusals();
}

// Where every draw came out unusable, nothing is charged and the player is told why.
TEST_F(ChestTest, AnOpenThatDrawsNothingSaysSo) {
    keys().SetBlueKeyCount(3);
    keys().SetPurpleKeyCount(3);
    game().dicDropData.clear();
    Rig({42001}, 200);
    const auto tip = [] {
        for (const Ref<Widget>& child : UiRoot::inst()->children())
            if (const auto toast = child.As<UIGameTipFrame>()) return toast->txtTip->text();
        return std::string();
    };
    const List<std::function<void()>> opens = {
        [] { StoreTool::TryOpenEquipChestBlue(false, true); },
        [] { StoreTool::TryOpenEquipChestPurple(false, true); },
        [] { StoreTool::TryOpenEquipChestPurpleGolden(true); },
        [] { OpenPetEggGreenCommond(true).Excute(); },
        [] { OpenPetEggPurpleCommond(true).Excute(); },
        [] { StoreTool::OnceOpenEquipChestBlue(); },
        [] { StoreTool::OnceOpenEquipChestPurple(); },
    };
    for (int open = 0; open < opens.Count(); ++open) {
        // Replaces the previous open's tip, which could otherwise satisfy the check when the
        // current open says nothing.
        GameTool::ShowGameTip("");
        opens[open]();
        EXPECT_EQ(tip(), GameText::CHEST_DREW_NOTHING()) << open;
    }
    EXPECT_EQ(Spent(), 0);
    EXPECT_EQ(keys().blueKeyCount(), 3);
}

// Counts below zero restart at zero: after one blue open the next drop is 42002, the second of the
// sequence, and the green egg is free as a first one.
TEST_F(ChestTest, NegativeSavedCountsStartOver) {
    store().chestBlueOpenTimes = -4;
    store().petEggGreenOpenTimes = -1;
    Restart();
    ASSERT_TRUE(StoreTool::TryOpenEquipChestBlue(false, true));
    EXPECT_EQ(StoreTool::GetChestBlueCurrDropId(false), 42002);
    ASSERT_TRUE(OpenPetEggGreenCommond(false).Excute());
    EXPECT_EQ(Spent(), 0);
}

TEST_F(ChestTest, OnlyTheFirstSingleEquipmentDebrisChestIsFree) {
    Rig({42201}, 101);
    // The free single open has to come first. Together the three purchases make 1 + 1 + 10 = 12
    // opens, and ten at once cost 540 instead of 600.
    for (const auto& [multiOpen, price] : {std::pair(false, 0), {false, 60}, {true, 540}}) {
        ASSERT_TRUE(StoreTool::TryOpenEquipUpgradeDebrisChest(true, multiOpen));
        EXPECT_EQ(Spent(), price);
    }
    EXPECT_EQ(ItemModel::inst()->GetItemCount("101"), 12);
    EXPECT_EQ(store().equipUpgradeDebrisChestOpenTimes(), 12);
    ASSERT_TRUE(StoreTool::TryOpenHeroDebrisChest(true, false));
    EXPECT_EQ(Spent(), 120);
}

TEST_F(ChestTest, AThemeGiftSellsThreeDaysOfSevenOrUntilItsGuarantee) {
    const ThemeGiftData gift = store().lstThemeGiftData.front();
    EXPECT_FALSE(store().isThemeGiftOpen);
    game().SetPlayerLv(gift.openLv);
    RunSeconds(1.1);
    store().SetShowedThemeGiftTip(true);
    // The sale still runs at three days and ends a second later. Four more days pass the seven-day
    // mark, which opens a new period and clears the flag for the shown tip.
    RestartAfter(TimeSpan::FromDays(3));
    EXPECT_TRUE(store().isThemeGiftOpen);
    RestartAfter(TimeSpan::FromSeconds(1));
    EXPECT_FALSE(store().isThemeGiftOpen);
    RestartAfter(TimeSpan::FromDays(4));
    EXPECT_TRUE(store().isThemeGiftOpen);
    EXPECT_FALSE(store().showedThemeGiftTip());

    Rig({gift.dropId}, 101);
    // Looking in the bag before each purchase shows that nine did not bring the piece. The tenth
    // does, and the sale then closes before its three days are over.
    for (int bought = 0; bought < 10; ++bought) {
        EXPECT_EQ(InBag(gift.equipId), 0);
        ASSERT_TRUE(StoreTool::TryOpenThemeGift(gift, false, true));
    }
    EXPECT_EQ(std::tuple(Spent(), InBag(gift.equipId)), std::tuple(2000, 1));
    Restart();
    EXPECT_FALSE(store().isThemeGiftOpen);
    EXPECT_EQ(store().dicThemeGiftInfo.At(gift.id).totalBuyCount, 10);
}

TEST_F(ChestTest, TheFirstGreenEggIsAFreePetUnlessTenAreBought) {
    Rig({47101}, 113);
    // Nine eggs come from the rigged drop and one gives a pet. Buying ten leaves the free open in
    // place.
    ASSERT_TRUE(OpenPetEggGreenCommond(true).Excute());
    EXPECT_EQ(std::tuple(Spent(), ItemModel::inst()->GetItemCount("113")), std::tuple(270, 9));
    EXPECT_EQ(PetModel::inst()->GetUnlockedPetCount(), 1);
    EXPECT_TRUE(store().isPetEggGreenFree());

    store().petEggGreenOpenTimes = 0;
    for (const int price : {0, 30}) {
        ASSERT_TRUE(OpenPetEggGreenCommond(false).Excute());
        EXPECT_EQ(Spent(), price);
    }
}

TEST_F(ChestTest, ThePurpleEggsGuaranteeIsFollowedDrawByDraw) {
    Rig({47301}, 113);
    // With three to go, the third draw is the guaranteed one. The count restarts at ten, and the
    // seven draws left bring it back to 3.
    store().SetPetEggPurpleGuaranteedLeftOpenTimes(3);
    ASSERT_TRUE(OpenPetEggPurpleCommond(true).Excute());
    EXPECT_EQ(std::tuple(Spent(), ItemModel::inst()->GetItemCount("113")), std::tuple(1350, 8));
    EXPECT_EQ(PetModel::inst()->GetUnlockedPetCount(), 2);
    EXPECT_EQ(store().petEggPurpleGuaranteedLeftOpenTimes(), 3);
    EXPECT_EQ(store().petEggPurpleGuaranteedOpenTimes, 1);
}

TEST_F(ChestTest, OnlySparePetsAndTheirShardsCountAsConverted) {
    const DropList drops = Drops("13001x4 12001x1 114x50 12001x1 13002x9");
    // The first 12001 is the new pet, so only the second counts, as 10. The four 13001 belong to
    // that pet and count singly, while 114 and 13002 add nothing.
    EXPECT_EQ(OpenPetEggCommondBase::CountConvertedMaterial(drops), 4 + 10);
    EXPECT_EQ(TextOf(drops), "13001x4 12001x1 114x50 12001x1 13002x9");
    EXPECT_EQ(OpenPetEggCommondBase::CountConvertedMaterial(Drops("12001x3")), 2 * 10);
}

TEST_F(ChestTest, BuyingASectionPackBringsTheNextOnSale) {
    ReachSection(2);
    const auto onSale = [] {
        return StoreTool::GetCanBuyGoodsIndexList(GoodsGroup::SECTION_GIFT, false);
    };
    EXPECT_EQ(onSale(), (List<int>{0, 1}));
    // Writing the saved count directly stands for a purchase, and the list follows it without a
    // restart.
    Prefs::SetInt("StoreGoodsBuyTimes_1001", 1);
    EXPECT_EQ(onSale(), (List<int>{0, 2}));
    EXPECT_EQ(StoreTool::GetCanBuyGoodsIndexList(GoodsGroup::SECTION_GIFT, true), List<int>{0});
    EXPECT_TRUE(StoreTool::IsCanBuySectionGoods(2002));
    for (const int section : {2, 3001, 999}) EXPECT_FALSE(StoreTool::IsCanBuySectionGoods(section));
}

}  // namespace
}  // namespace tarnwick
