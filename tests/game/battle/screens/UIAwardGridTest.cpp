/*
 * Fills one prize cell with growing amounts of coins and diamonds and reads back its picture and
 * its caption.
 */
#include "game/battle/screens/UIAwardGrid.h"

#include "engine/core/Format.h"
#include "game/battle/screens/BossWheelData.h"
#include "game/liveops/TimeRewardTool.h"
#include "support/game/ModelTest.h"

namespace tarnwick {
namespace {

using AwardGrid = ModelTest;

TEST_F(AwardGrid, ABiggerPrizeIsABiggerHeapAndMinutesAreShownAsCoins) {
    ReachSection(3);
    using enum CurrencyType;
    // The counts stand on both sides of a step: 60 coins still get the plain heap and 61 the next
    // one, as 5 and 6 diamonds do.
    const struct {
        CurrencyType currency;
        int count;
        std::string icon;
    } cases[] = {{COIN, 60, "金币"},   {COIN, 61, "金币1"},   {COIN, 300, "金币2"},
                 {DIAMOND, 5, "钻石"}, {DIAMOND, 6, "钻石2"}, {DIAMOND, 20, "钻石3"}};
    const auto grid = UIAwardGrid::CreateInstance();
    for (const auto& c : cases) {
        grid->InitView(BossWheelData{.currencyType = c.currency, .count = c.count});
        // A coin prize counts minutes of income, a diamond prize the diamonds themselves.
        const float each = c.currency == COIN ? TimeRewardTool::GetAddCoinPerMinute() : 1;
        EXPECT_EQ(grid->imgItem->url(), "ui://Common/商店-" + c.icon);
        EXPECT_EQ(grid->txtCount->text(), Format("x{0}", static_cast<int>(each * c.count)));
    }
}

}  // namespace
}  // namespace tarnwick
