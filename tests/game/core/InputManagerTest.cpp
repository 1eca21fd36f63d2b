/*
 * Checks how InputManager turns finger events into begin, move and end callbacks. Each callback
 * appends to one string, and frameWith pushes one event, runs a frame and empties the string, so
 * an expectation covers one frame only.
 */
#include "game/core/InputManager.h"

#include "engine/platform/Input.h"
#include "support/TestSupport.h"

namespace tarnwick {
namespace {

TEST(InputManagerTest, AClickBeginsAndMovesInOneFrameAndEndsOnRelease) {
    std::string seen;
    const auto note = [&](const char* what) {
        return Callback<Vec2>(GameLifetime(), [&seen, what](Vec2 at) {
            seen += Format("{0} {1},{2}; ", what, at.x, at.y);
        });
    };
    InputManager::inst()->onTouchBegin = note("begin");
    InputManager::inst()->onTouchMove = note("move");
    InputManager::inst()->onTouchEnd = note("end");
    const auto frameWith = [&](InputEvent::Type type, int finger) {
        Input::inst()->Push({.type = type, .position = {100, 280}, .finger = finger});
        Input::inst()->BeginFrame();
        RunFrames();
        return std::exchange(seen, "");
    };

    using enum InputEvent::Type;
    // The y axis is flipped: 280 goes in and 1000 comes out, which add up to 1280.
    EXPECT_EQ(frameWith(TOUCH_BEGIN, 0), "begin 100,1000; move 100,1000; ");
    // While the first finger is held, a second one starts no click, and its release ends none.
    EXPECT_EQ(frameWith(TOUCH_BEGIN, 1), "move 100,1000; ");
    EXPECT_EQ(frameWith(TOUCH_END, 0), "end 100,1000; ");
    EXPECT_EQ(frameWith(TOUCH_END, 1), "");
}

}  // namespace
}  // namespace tarnwick
