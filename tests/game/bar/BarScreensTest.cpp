/*
 * Checks three pieces of the bar's arithmetic by calling static functions, with no window opened:
 * how far the camera may move, which slots a roulette stage pays, and which offer a draw gives.
 */
#include "game/bar/BarData.h"
#include "game/bar/BarScene.h"
#include "game/bar/RouletteDefine.h"
#include "game/bar/roulette/SuperRouletteWindow.h"
#include "game/bar/screens/BarDialogWindows.h"
#include "support/TestSupport.h"

namespace tarnwick {
namespace {

// The camera's sideways room, for a phone, a square and a screen wider than the bar.
TEST(BarScreens, TheCameraNeverGetsReversedBoundsOnAWideScreen) {
    EXPECT_NEAR(BarCameraBehaviour::PosXMax(720.f / 1280), 4.285f, 0.001f);
    EXPECT_NEAR(BarCameraBehaviour::PosXMax(1), 0.085f, 0.001f);
    // At this width the falling line through the two values above would go below zero, which would
    // put the left bound right of the right one.
    EXPECT_EQ(BarCameraBehaviour::PosXMax(2), 0);
}

// Slot, rate and the first 2X slot, and where the stage lands.
TEST(BarScreens, AStageNeverPaysAMultiplierSlotNorTheSameSlotTwice) {
    using RouletteDefine::SUPER_ROLL_2X_RATE, RouletteDefine::SUPER_ROLL_4X_RATE;
    struct Case {
        int slot, rate, prev, fixed;
    };
    // A draw of 2 is a multiplier, so it moves to 3; the first pass already holds 3, so it ends on
    // 4. From 15 the next slot is 0.
    for (const Case& c : {Case{2, SUPER_ROLL_2X_RATE, 3, 4}, Case{10, SUPER_ROLL_2X_RATE, 11, 12},
                          Case{5, SUPER_ROLL_2X_RATE, 5, 6}, Case{15, SUPER_ROLL_2X_RATE, 15, 0},
                          Case{1, SUPER_ROLL_2X_RATE, 2, 1}, Case{6, SUPER_ROLL_4X_RATE, -1, 7},
                          Case{2, SUPER_ROLL_4X_RATE, -1, 3}, Case{10, 1, -1, 11}}) {
        EXPECT_EQ(SuperRouletteWindow::FixRandDropSoltByRate(c.slot, c.rate, c.prev), c.fixed)
            << c.slot << " at rate " << c.rate << " after " << c.prev;
    }
    // A 4X stage pays four slots, four apart, so a start on 6 would also pay 10, a multiplier.
    for (int slot = 0; slot < RouletteDefine::ROLL_MAX_SLOT; ++slot) {
        const int fixed = SuperRouletteWindow::FixRandDropSoltByRate(slot, SUPER_ROLL_4X_RATE, -1);
        for (const int paid : SuperRouletteWindow::PaidSlots(SUPER_ROLL_4X_RATE, fixed, -1)) {
            EXPECT_NE(paid, RouletteDefine::SUPER_ROLL_2X_SLOT) << slot;
            EXPECT_NE(paid, RouletteDefine::SUPER_ROLL_4X_SLOT) << slot;
        }
    }
    EXPECT_EQ(SuperRouletteWindow::PaidSlots(SUPER_ROLL_2X_RATE, 7, 4), (List<int>{4, 7}));
}

TEST(BarScreens, TheMysteryManOffersByRate) {
    BarMysteryShopData row{.rate1 = 45, .rate2 = 35, .rate3 = 20};
    EXPECT_EQ(BarDialogMysteryShopWindow::RollOffer(row, 0), 1);
    EXPECT_EQ(BarDialogMysteryShopWindow::RollOffer(row, 44), 1);
    // The rates add up to bounds: draws 0 to 44 give offer 1, 45 to 79 offer 2, and 80 onwards
    // offer 3.
    EXPECT_EQ(BarDialogMysteryShopWindow::RollOffer(row, 45), 2);
    EXPECT_EQ(BarDialogMysteryShopWindow::RollOffer(row, 80), 3);
    row = {.rate3 = 5};
    // Offers with a rate of zero are passed over, even by a draw of 0.
    for (int draw = 0; draw < 5; ++draw)
        EXPECT_EQ(BarDialogMysteryShopWindow::RollOffer(row, draw), 3);
}

}  // namespace
}  // namespace tarnwick
