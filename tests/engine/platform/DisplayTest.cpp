#include "engine/platform/Display.h"

#include <SDL2/SDL.h>

#include "engine/platform/Input.h"
#include "support/TestSupport.h"

namespace tarnwick {
namespace {

using enum InputEvent::Type;

void Send(SDL_Event event) { SDL_PushEvent(&event); }

TEST(Display, TheMouseAndFingersTouchUntilTheFocusIsLost) {
    Display display(Display::Kind::OFFSCREEN, "test");
    Input input;
    const auto nextFrame = [&] {
        display.Poll(input);
        input.BeginFrame();
    };
    nextFrame();

    for (Uint8 button : {SDL_BUTTON_RIGHT, SDL_BUTTON_LEFT}) {
        Send({.button = {.type = SDL_MOUSEBUTTONDOWN,
                         .button = button,
                         .state = SDL_PRESSED,
                         .x = 90 * button,
                         .y = 160}});
    }
    Send({.tfinger = {.type = SDL_FINGERDOWN, .x = 0.5f, .y = 0.25f}});
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    nextFrame();
    ASSERT_EQ(input.touches().size(), 2u);
    EXPECT_EQ(input.touches()[0].position, Vec2(90, 160));
    EXPECT_EQ(input.touches()[1].position, Vec2(360, 320));
    EXPECT_TRUE(input.WasPressed(Key::ESCAPE));

    // The right button clicks when it is let go; the mouse moves without a button as a hover.
    Send({.button = {.type = SDL_MOUSEBUTTONUP,
                     .button = SDL_BUTTON_RIGHT,
                     .state = SDL_RELEASED,
                     .x = 90,
                     .y = 160}});
    Send({.motion = {.type = SDL_MOUSEMOTION, .state = 0, .x = 30, .y = 40}});
    nextFrame();
    EXPECT_TRUE(input.Happened(RIGHT_CLICK));
    EXPECT_TRUE(input.Happened(HOVER));
    EXPECT_EQ(input.pointer(), Vec2(30, 40));
    EXPECT_EQ(input.touches().size(), 2u) << "neither touches";

    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    nextFrame();
    EXPECT_FALSE(display.hasFocus());
    EXPECT_TRUE(input.Happened(TOUCH_CANCEL));
    EXPECT_TRUE(input.touches().empty());
}

}  // namespace
}  // namespace tarnwick
