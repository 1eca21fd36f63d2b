/*
 * Feeds raw touch events to Input and window points to Letterbox, and checks the tidied events and
 * logical coordinates that come out.
 */
#include "engine/platform/Input.h"

#include "engine/platform/Letterbox.h"
#include "support/TestSupport.h"

namespace tarnwick {
namespace {

using enum InputEvent::Type;
using testing::ElementsAre;

std::vector<InputEvent::Type> NextFrame(Input& input) {
    input.BeginFrame();
    std::vector<InputEvent::Type> types;
    for (const InputEvent& event : input.events()) types.push_back(event.type);
    return types;
}

TEST(Input, AFingerAlwaysBeginsMovesAndEndsOnce) {
    Input input;
    for (auto type : {TOUCH_MOVE, TOUCH_END, TOUCH_BEGIN, TOUCH_BEGIN})
        input.Push({.type = type, .position = {1, 2}});
    input.Push({.type = TOUCH_MOVE, .position = {5, 6}});
    EXPECT_THAT(NextFrame(input), ElementsAre(TOUCH_BEGIN, TOUCH_MOVE));
    EXPECT_EQ(input.touches().at(0).position, Vec2(5, 6));

    input.Push({.type = TOUCH_BEGIN, .finger = 1});
    input.CancelTouches();
    // This END comes after both fingers were cancelled, so it matches no finger that is down and
    // is dropped.
    input.Push({.type = TOUCH_END});
    EXPECT_THAT(NextFrame(input), ElementsAre(TOUCH_BEGIN, TOUCH_CANCEL, TOUCH_CANCEL));
    EXPECT_TRUE(input.touches().empty());
    EXPECT_THAT(NextFrame(input), ElementsAre());
}

TEST(Letterbox, MapsAWindowOfAnyShapeToTheLogicalScreen) {
    const Letterbox wide({1000, 640});
    // The height is the limit: 640 * 9 / 16 = 360 wide, with bars of (1000 - 360) / 2 = 320 at the
    // sides and two logical units to a pixel.
    EXPECT_EQ(wide.size, Vec2i(360, 640));
    EXPECT_EQ(wide.ToScreen({320, 0}), Vec2(0, 0));
    EXPECT_EQ(wide.ToScreen({500, 320}), Vec2(360, 640));

    const Letterbox tall({1440, 3000});
    // The bars are now above and below, (3000 - 2560) / 2 = 220 each, so y becomes (2780 - 220) /
    // 2 = 1280.
    EXPECT_EQ(tall.ToScreen({1440, 2780}), Vec2(720, 1280));
}

}  // namespace
}  // namespace tarnwick
