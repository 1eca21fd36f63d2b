#include "game/equipment/EquipModel.h"
#include "game/home/GuideModel.h"
#include "game/items/ItemModel.h"
#include "game/liveops/AchievementRewardModel.h"
#include "game/liveops/QuestModel.h"
#include "game/pets/PetModel.h"
#include "game/store/StoreModel.h"
#include "game/store/screens/UIStoreFrame.h"
#include "game/ui/UIGuideFrame.h"
#include "support/Rects.h"
#include "support/game/GuidePointer.h"
#include "support/game/HomeTest.h"
#include "support/game/LayoutRects.h"

namespace tarnwick {
namespace {

using namespace StoreDefine;

// From the first main screen, the tutorial leads to the store's blue chest; then the player opens
// every chest and egg that diamonds can pay for, once and ten times, and finds it all kept.
class ChestJourneyTest : public HomeTest {
protected:
    bool PointsAt(const std::string& pointer, const std::string& target) {
        const Widget& guide = driver.Find(pointer);
        const Vec2 offset =
            guide.RectOnStage().centre() - driver.Find(target).RectOnStage().centre();
        return guide.shown() && Math::Length(offset) < 1;
    }
    UIStoreFrame& store() { return driver.Find("frmStore").Expect<UIStoreFrame>(); }

    // Taps an open button and checks what it cost; the result window plays out and is closed.
    void Open(const std::string& button, int cost, const std::string& window) {
        SCOPED_TRACE(button);
        const int before = game().GetDiamant();
        driver.Tap(button);
        EXPECT_EQ(TopWindow(), window);
        EXPECT_EQ(before - game().GetDiamant(), cost);
        driver.Wait(9);
        if (driver.CanTap("btnClose")) {
            driver.Tap("btnClose");
        } else {
            driver.TapAt({360, 640});  // the reward list closes on a tap anywhere
        }
        driver.Wait(0.5);
        EXPECT_TRUE(driver.windows().empty()) << TopWindow();
    }
    void ShowSection(const Ref<Widget>& section) {
        store().ScrollToView(section);
        driver.Wait(0.6);
    }

    struct Balances {
        int diamonds, pieces, crystals, blueKeys, greenEggs, purpleEggs, debris;
        List<int> pets;
        bool operator==(const Balances&) const = default;
    };
    static Balances Now() {
        const StoreModel& chests = *StoreModel::inst();
        Balances now{game().GetDiamant(),
                     EquipModel::inst()->lstUnequippedEquipInfo.Count(),
                     ItemModel::inst()->GetItemCount("114"),
                     AchievementRewardModel::inst()->blueKeyCount(),
                     chests.petEggGreenOpenTimes,
                     chests.petEggPurpleOpenTimes,
                     chests.equipUpgradeDebrisChestOpenTimes(),
                     {}};
        for (const auto& pet : PetModel::inst()->GetUnlockedPets()) now.pets.Add(pet->petId);
        return now;
    }
};

TEST_F(ChestJourneyTest, FollowsTheTutorialToTheBlueChestAndOpensEveryChestItCanAfford) {
    ASSERT_TRUE(PointsAt("frmBottomBar.frmGuide", "frmBottomBar.btnShop"));
    GoToTab("btnShop");
    ASSERT_TRUE(PointsAt("frmStore.frmGuide", "btnChestBlue"));
    // The pointer stands on the chest's card; the page was built out of sight, and in sight the
    // hand points from beside the card's words.
    const Rect hand =
        driver.Find("frmStore.frmGuide").Expect<UIGuideFrame>().imgFinger->RectOnStage();
    for (const Rect& word : WordsOnStage(driver.Find("btnChestBlue")))
        EXPECT_FALSE(Overlap(hand, word)) << Describe(hand) << " over " << Describe(word);
    const int pieces = EquipModel::inst()->lstUnequippedEquipInfo.Count();
    Open("btnChestBlue", 0, "StoreEquipChestOpenOneWindow");
    EXPECT_EQ(AchievementRewardModel::inst()->blueKeyCount(), 0) << "the tutorial's key";
    EXPECT_EQ(EquipModel::inst()->lstUnequippedEquipInfo.Count(), pieces + 1);
    EXPECT_TRUE(GuideModel::inst()->IsGuideComplete(GuideKey::OPEN_STORE_EQUIP_CHEST_BLUE));

    // Diamonds from the store, the pets and the shard chests unlocked on the way.
    game().ChangeDiamond(20000);
    PetModel::inst()->UnlockPetFunction();
    QuestModel::inst()->ChangeQuestState(STORE_DEBRIS_CHEST_UNLOCK_QUEST_ID,
                                         QuestState::NOT_COMPLETED);
    driver.Wait(1.2);

    ShowSection(store().frmEquipChest);
    Open("btnChestBlue", CHEST_BLUE_COST, "StoreEquipChestOpenOneWindow");
    // Again from the result, at the price of a second open in a row.
    driver.Tap("btnChestBlue");
    driver.Wait(9);
    Open("btnOpen", CHEST_BLUE_CONTINUOUS_OPEN_COST, "StoreEquipChestOpenOneWindow");
    Open("btnChestPurple", CHEST_PURPLE_COST, "StoreEquipChestOpenOneWindow");
    Open("btnChestPurpleGolden", CHEST_PURPLE_GOLDEN_COST, "StoreEquipChestOpenMultiWindow");

    ShowSection(store().frmPetEgg);
    Open("btnPetEggGreen.btnOpenOnce", 0, "StoreOpenOnePetEggWindow");
    Open("btnPetEggGreen.btnOpenMultipleTimes", PET_EGG_GREEN_MULTI_OPEN_COST,
         "StoreOpenMultiPetEggWindow");
    Open("btnPetEggPurple.btnOpenOnce", PET_EGG_PURPLE_COST, "StoreOpenOnePetEggWindow");
    Open("btnPetEggPurple.btnOpenMultipleTimes", PET_EGG_PURPLE_MULTI_OPEN_COST,
         "StoreOpenMultiPetEggWindow");

    ShowSection(store().frmDebrisChest);
    Open("btnEquipUpgradeDebris.btnOpenOnce", 0, "GetItemWindow");
    Open("btnEquipUpgradeDebris.btnOpenMultipleTimes",
         EQUIP_UPGRADE_DEBRIS_CHEST_MULTI_OPEN_COST_DIAMOND, "GetItemWindow");
    Open("btnHeroDebris.btnOpenOnce", HERO_DEBRIS_CHEST_COST_DIAMOND, "GetItemWindow");
    Open("btnHeroDebris.btnOpenMultipleTimes", HERO_DEBRIS_CHEST_MULTI_OPEN_COST_DIAMOND,
         "GetItemWindow");

    const Balances before = Now();
    EXPECT_EQ(before.greenEggs, 11);
    EXPECT_EQ(before.purpleEggs, 11);
    EXPECT_EQ(before.debris, 11);
    EXPECT_GE(before.pets.Count(), 1);
    Restart();
    EXPECT_EQ(Now(), before);
}

// A player with keys to spare opens the tutorial's chest: the result's arrow points at its close
// button from where it lies on neither of the buttons that open more.
TEST_F(ChestJourneyTest, TheResultsArrowPointsAtCloseBesideTheButtonsThatOpenMore) {
    AchievementRewardModel::inst()->SetBlueKeyCount(5);
    GoToTab("btnShop");
    driver.Tap("btnChestBlue");
    driver.Wait(9);
    ASSERT_EQ(TopWindow(), "StoreEquipChestOpenOneWindow");
    ASSERT_TRUE(driver.Find("btnOnceOpen").shown());
    const UIGuideFrame& pointer = driver.Find("frmGuide").Expect<UIGuideFrame>();
    ASSERT_TRUE(pointer.shown());
    EXPECT_THAT(WhatItCovers(pointer), testing::IsEmpty());
}

}  // namespace
}  // namespace tarnwick
