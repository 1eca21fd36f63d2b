/*
 * Drives the mystery man's window with taps and purchase messages, then checks the hero's hit
 * points, the stock of potions, the stored preferences and the closing of the window. The fixture
 * starts each test with a wounded hero, so that full hit points prove a drink. Deliver plays the
 * store's part, and what it adds to the stock is what the later counts are reckoned from.
 */
#include "ChoiceTest.h"
#include "engine/data/Prefs.h"
#include "game/battle/screens/BattleMysteryManWindow.h"
#include "game/core/Message.h"
#include "game/data/GameText.h"
#include "game/data/PrefsKey.h"
#include "game/store/StoreModel.h"
#include "game/store/goods/GoodsData.h"

namespace tarnwick {
namespace {

using Mystery = BattleMysteryManWindow;

class MysteryManTest : public ChoiceTest {
protected:
    void SetUp() override {
        ChoiceTest::SetUp();
        StartArena();
        heroInfo().currHp = heroInfo().hpMax / 4;
    }

    static const GoodsData& Goods(int index) {
        return *StoreModel::inst()->GetGoodsDataByGroup(
            GoodsGroup::MYSTERY_MAN_RESTORE_HP_POTION)[index];
    }
    // What the store does for a purchase that it has delivered.
    static void Deliver(const GoodsData& goods) {
        // The potions are in the stock before the message tells the window of them, so the stock
        // read afterwards is this sum less what the window drank.
        game().ChangeRestoreHpPotionCount(goods.itemCount);
        Message::Send(MsgType::PROCESS_PURCHASE, goods.currencyId());
    }
    static bool IsHealed() { return heroInfo().currHp == heroInfo().hpMax; }
};

TEST_F(MysteryManTest, APotionFromTheStockHealsAndTheWindowClosesASecondLater) {
    game().SetRestoreHpPotionCount(2);
    auto& skin = Open<Mystery>();
    EXPECT_EQ(skin.ctrlUse->selectedIndex(), Mystery::STOCK);

    Tap(skin.btnUsePotion);
    EXPECT_TRUE(IsHealed());
    EXPECT_EQ(game().GetRestoreHpPotionCount(), 1);
    EXPECT_FALSE(skin.btnUsePotion->enabled());
    RunSeconds(0.6);
    EXPECT_EQ(skin.txtHasPotionCount->text(), GameText::LEFT_RESTORE_HP_POTION_COUNT(1));
    ExpectClosedAndRunning<Mystery>();
}

// The window saves the battle as it closes, a second after a drink, or later after a purchase; a
// battle cut short before then goes on without the mystery man, but with the hit points drunk.
TEST_F(MysteryManTest, APotionDrunkIsSavedWithTheHitPointsThatItGave) {
    // This older save holds a quarter of the hit points. A resume that fell back on it would show
    // the hero wounded, so full hit points can only come from a save made after the drink. The
    // maximum is handed back for the check after the resume.
    const auto wounded = [] {
        const int hpMax = heroInfo().hpMax;
        heroInfo().currHp = hpMax / 4;
        heroInfo().currHpRatio = 0.25f;
        battle().SaveBattleProgressInfo(BattleSaveProgressType::ALL);
        return hpMax;
    };
    StartSection(2);
    int hpMax = wounded();
    game().SetRestoreHpPotionCount(2);
    Tap(Open<Mystery>().btnUsePotion);
    // No time is run between the tap and the cut, so the save that the window makes on closing
    // cannot be the one found here.
    KillAndResume(2);
    EXPECT_EQ(game().GetRestoreHpPotionCount(), 1);
    EXPECT_EQ(heroInfo().currHp, hpMax);

    hpMax = wounded();
    game().SetRestoreHpPotionCount(0);
    Open<Mystery>();
    Deliver(Goods(0));
    KillAndResume(2);
    EXPECT_EQ(game().GetRestoreHpPotionCount(), Goods(0).itemCount - 1);
    EXPECT_EQ(heroInfo().currHp, hpMax);
}

TEST_F(MysteryManTest, TheFirstPurchaseIsDrunkAtOnceAndBothCloseTheWindow) {
    game().SetRestoreHpPotionCount(0);
    auto& skin = Open<Mystery>();
    EXPECT_NE(skin.ctrlUse->selectedIndex(), Mystery::STOCK);
    // The message names a product, and one that this window does not sell must heal nobody.
    Message::Send(MsgType::PROCESS_PURCHASE, std::string("some.other.product"));
    EXPECT_FALSE(IsHealed());

    Deliver(Goods(0));
    EXPECT_TRUE(IsHealed());
    EXPECT_EQ(game().GetRestoreHpPotionCount(), Goods(0).itemCount - 1);
    RunSeconds(0.6);
    EXPECT_EQ(skin.frmBuyPotion1->txtCount->text(), Format("x{0}", Goods(0).itemCount - 1));
    EXPECT_TRUE(WindowManager::IsOpenedOrOpening<Mystery>());

    // Wounded again, the hero would show a second drink; only the first purchase of a visit is
    // drunk.
    heroInfo().currHp = 1;
    Deliver(Goods(1));
    EXPECT_FALSE(IsHealed());
    RunSeconds(0.6);
    // Nothing was drunk from the second heap.
    EXPECT_EQ(skin.frmBuyPotion2->txtCount->text(), Format("x{0}", Goods(1).itemCount));
    EXPECT_EQ(skin.ctrlUse->selectedIndex(), Mystery::STOCK);
    ExpectClosedAndRunning<Mystery>();
    // One potion is gone from both heaps together: heaps of 3 and 5 would leave 7.
    EXPECT_EQ(game().GetRestoreHpPotionCount(), Goods(0).itemCount + Goods(1).itemCount - 1);
}

TEST_F(MysteryManTest, LeavingTheOfferCountsASkipOnceADayAndAnUnreadableDateIsNone) {
    game().SetRestoreHpPotionCount(0);
    // Text that cannot be read as a date must not pass for today's, so opening starts a new day
    // and clears the 5 old skips.
    Prefs::SetString(PrefsKey::LAST_OPEN_MYSTERY_MAN_TIME, "not a date");
    Prefs::SetInt(PrefsKey::JUMP_MYSTERY_MAN_BUY_RESTORE_HP_POTION, 5);
    auto& skin = Open<Mystery>();
    EXPECT_EQ(Prefs::GetInt(PrefsKey::JUMP_MYSTERY_MAN_BUY_RESTORE_HP_POTION), 0);

    skin.ctrlUse->SetSelectedIndex(Mystery::OFFER);
    // The first tap counts the skip and only leaves the offer's page; it takes the second to close
    // the window.
    Tap(skin.btnClose);
    EXPECT_EQ(Prefs::GetInt(PrefsKey::JUMP_MYSTERY_MAN_BUY_RESTORE_HP_POTION), 1);
    EXPECT_NE(skin.ctrlUse->selectedIndex(), Mystery::OFFER);
    Tap(skin.btnClose);
    ExpectClosedAndRunning<Mystery>();
    EXPECT_FALSE(IsHealed());

    Open<Mystery>();
    EXPECT_EQ(Prefs::GetInt(PrefsKey::JUMP_MYSTERY_MAN_BUY_RESTORE_HP_POTION), 1);
    WindowManager::Close<Mystery>();
    // A whole day moves the clock to another date whatever the hour, while the visit before it
    // fell on the same day and kept its skip.
    Clock::Advance(24 * 60 * 60);
    Open<Mystery>();
    EXPECT_EQ(Prefs::GetInt(PrefsKey::JUMP_MYSTERY_MAN_BUY_RESTORE_HP_POTION), 0);
}

}  // namespace
}  // namespace tarnwick
