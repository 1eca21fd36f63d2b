/*
 * Checks when the second day gift may be claimed and what claiming it does. The first fixture
 * writes the time of first showing straight into the purchase window record and asks CanReward;
 * the second plays through the driver, from opening the window to the hero's unlocking.
 */
#include "game/liveops/screens/SecondDayGiftWindow.h"

#include "game/core/TimeTool.h"
#include "game/heroes/HeroModel.h"
#include "game/store/offers/PurchaseWindowModel.h"
#include "game/ui/WinTool.h"
#include "game/ui/WindowManager.h"
#include "support/game/ModelTest.h"
#include "support/game/PlayTest.h"

namespace tarnwick {
namespace {

class SecondDayGift : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        WinTool::RegisteWindows();
    }
    static void StampAt(uint32_t stamp) {
        PurchaseWindowModel::inst()->purchaseWindowInfo().secondDayGiftLastOpenTime = stamp;
    }
};

TEST_F(SecondDayGift, ItCanBeClaimedADayAfterItWasFirstShownAndNeverBefore) {
    const uint32_t now = TimeTool::GetUtcSecond();
    // The limit is inclusive: 86399 seconds are too few, 86400 enough. For a stamp an hour ahead
    // the unsigned difference wraps to 4294963696, yet the gift must stay closed. A stamp of 0
    // counts as claimable.
    for (const auto& [stamp, claimable] :
         {std::pair{now - 86399, false}, {now - 86400, true}, {now + 3600, false}, {0u, true}}) {
        StampAt(stamp);
        EXPECT_EQ(SecondDayGiftWindow::CanReward(), claimable) << static_cast<int64_t>(now - stamp);
    }
}

class SecondDayGiftPlay : public PlayTest {};

TEST_F(SecondDayGiftPlay, TheClaimUnlocksTheHeroAndShowsWhatItGave) {
    driver.Start();
    driver.Open("SecondDayGiftWindow");
    driver.Tap("btnReward");
    driver.Wait(1);
    EXPECT_TRUE(HeroModel::inst()->IsHeroUnlocked(SecondDayGiftWindow::HERO_ID));
    EXPECT_FALSE(driver.windows().Contains("SecondDayGiftWindow"));
    EXPECT_TRUE(driver.windows().Contains("GetItemWindow"));
    EXPECT_TRUE(driver.windows().Contains("NewHeroWindow"));
    EXPECT_FALSE(SecondDayGiftWindow::CanReward());
}

}  // namespace
}  // namespace tarnwick
