/*
 * Opens an SDL window with an OpenGL ES 3 context, turns SDL's events into the game's own and
 * copies finished frames to the window between bars. Poll drains SDL's queue through Handle, which
 * keeps quitting and focus for the display and pushes what ToInputEvent can translate to Input.
 * Mouse and finger positions pass through a Letterbox of the window's size, while Present uses one
 * of the drawable size. The static functions reach the window through two pointers that the
 * constructor sets last and the destructor clears.
 */
#include "engine/platform/Display.h"

#include <optional>
#include <stdexcept>
#include <string_view>

#include <SDL.h>

#include "engine/gl/Gl.h"
#include "engine/gl/RenderTarget.h"
#include "engine/platform/Input.h"
#include "engine/platform/Letterbox.h"

namespace tarnwick {
namespace {

using enum InputEvent::Type;

// Kept free of the desktop's height for the title bar, whose size is unknown until it is shown.
constexpr int TITLE_BAR_HEIGHT = 40;
constexpr int SMALLEST_WINDOW_DIVISOR = 4;
constexpr glm::vec4 BAR_COLOR{0.055f, 0.05f, 0.1f, 1};

// The one that is open, which the process owns; set and cleared by the display itself.
const Display* openDisplay = nullptr;
// The window of `openDisplay`, which owns it; the two are set and cleared together.
SDL_Window* openWindow = nullptr;

// SDL keeps only its latest error, so call this straight after the call that failed.
[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

// SDL falls back on drivers that show nothing; the player would hear a game and never see it.
bool FellBackOnNoDisplay() {
    // A driver named in SDL_VIDEODRIVER was asked for, so it does not count as a fallback.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

glm::ivec2 OpeningSize(Display::Kind kind) {
    SDL_Rect desktop;
    if (kind == Display::Kind::OFFSCREEN || SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return Letterbox::SCREEN;
    // With 1040 usable rows, for instance, the window is fitted into 1000.
    return Letterbox({desktop.w, desktop.h - TITLE_BAR_HEIGHT}).size;
}

SDL_Window* OpenWindow(Display::Kind kind, const std::string& title) {
    // SDL reads these attributes as it creates the window and the context, so they must be set
    // before.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // The window itself needs no depth, as Present only clears and copies colour.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const glm::ivec2 size = OpeningSize(kind);
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                            size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

Key ToKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_BACKSPACE: return Key::BACKSPACE;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::ENTER;
        // Android's back button does what Escape does on a keyboard.
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::ESCAPE;
        case SDLK_SPACE: return Key::SPACE;
        case SDLK_s: return Key::S;
        case SDLK_d: return Key::D;
        default: return Key::NONE;
    }
}

std::optional<InputEvent> ToInputEvent(const SDL_Event& event, glm::ivec2 window) {
    // SDL reports the mouse in window units, not in pixels, so `window` must be the window's size
    // and not the drawable one.
    const Letterbox box(window);
    const auto mouse = [&](InputEvent::Type type, int x, int y) {
        return InputEvent{.type = type, .position = box.ToScreen({x, y})};
    };
    const auto finger = [&](InputEvent::Type type) {
        // SDL gives fingers as fractions of the window: 0.5 across a window 800 wide is 400.
        const Vec2 inWindow = Vec2(event.tfinger.x, event.tfinger.y) * Vec2(window);
        // One is added to the finger's id because 0 is the mouse: SDL's finger 0 becomes 1.
        return InputEvent{.type = type,
                          .position = box.ToScreen(inWindow),
                          .finger = static_cast<int>(event.tfinger.fingerId + 1)};
    };

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The right button counts only when let go; its press falls through to the next test
            // and is dropped.
            if (event.button.button == SDL_BUTTON_RIGHT && event.button.state == SDL_RELEASED)
                return mouse(RIGHT_CLICK, event.button.x, event.button.y);
            if (event.button.button != SDL_BUTTON_LEFT) return {};
            return mouse(event.button.state == SDL_PRESSED ? TOUCH_BEGIN : TOUCH_END,
                         event.button.x, event.button.y);
        case SDL_MOUSEMOTION:
            return mouse((event.motion.state & SDL_BUTTON_LMASK) != 0 ? TOUCH_MOVE : HOVER,
                         event.motion.x, event.motion.y);
        case SDL_MOUSEWHEEL:
            return InputEvent{.type = WHEEL,
                              .position = box.ToScreen({event.wheel.mouseX, event.wheel.mouseY}),
                              .wheel = event.wheel.preciseY};
        case SDL_FINGERDOWN: return finger(TOUCH_BEGIN);
        case SDL_FINGERMOTION: return finger(TOUCH_MOVE);
        case SDL_FINGERUP: return finger(TOUCH_END);
        case SDL_TEXTINPUT: return InputEvent{.type = TEXT, .text = event.text.text};
        case SDL_KEYDOWN:
            // The repeats of a key held down come through too, each as a press of its own.
            if (const Key key = ToKey(event.key.keysym.sym); key != Key::NONE)
                return InputEvent{.type = KEY, .key = key};
            return {};
        default: return {};
    }
}

}  // namespace

Display::VideoSystem::VideoSystem(Kind kind) {
    if (kind == Kind::OFFSCREEN) {
        // The hints must stand before the video starts. This priority also beats a driver set in
        // the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody polls an offscreen display, so signals must keep their usual effect.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Otherwise SDL would report a finger a second time as the mouse, and one touch would arrive
    // as two.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // SDL asks X11 compositors to step aside for its windows unless told not to.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
    if (kind == Kind::WINDOW && FellBackOnNoDisplay()) {
        // A constructor that throws gets no destructor call, so what was started is stopped here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("there is no display to open a window on");
    }
}

Display::VideoSystem::~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

// The order of the members matters: the video starts before the window, and the window before the
// context, and they are torn down in reverse.
Display::Display(Kind kind, const std::string& title)
    : _video(kind),
      _window(OpenWindow(kind, title), SDL_DestroyWindow),
      _context(_window ? SDL_GL_CreateContext(_window.get()) : nullptr, SDL_GL_DeleteContext) {
    // Without a window there is no context either, so this one test catches both failures.
    if (!_context) Fail("the graphics driver does not offer OpenGL ES 3");
    SDL_SetWindowMinimumSize(_window.get(), Screen::WIDTH / SMALLEST_WINDOW_DIVISOR,
                             Screen::HEIGHT / SMALLEST_WINDOW_DIVISOR);
    SDL_GL_SetSwapInterval(1);
    // SDL may start with text input on; Poll turns it on once a field wants it.
    SDL_StopTextInput();
    // Nothing after this can throw, so a display that failed to open is never left here.
    openDisplay = this;
    openWindow = _window.get();
}

Display::~Display() {
    // A display opened later may have taken the place, and then its pointers must stay.
    if (openDisplay != this) return;
    openDisplay = nullptr;
    openWindow = nullptr;
}

Display::Facts Display::Current() {
    constexpr glm::ivec2 SCREEN{Screen::WIDTH, Screen::HEIGHT};
    if (!openDisplay) return {SCREEN, SCREEN, Screen::STANDARD_DPI, false};
    const int index = std::max(SDL_GetWindowDisplayIndex(openWindow), 0);
    // The window's size and the standard density stand in until SDL gives better answers below.
    Facts facts{openDisplay->drawableSize(), openDisplay->windowSize(), Screen::STANDARD_DPI,
                (SDL_GetWindowFlags(openWindow) & SDL_WINDOW_FULLSCREEN) != 0};
    if (SDL_DisplayMode mode; SDL_GetDesktopDisplayMode(index, &mode) == 0)
        facts.resolution = {mode.w, mode.h};
    if (float dpi = 0; SDL_GetDisplayDPI(index, &dpi, nullptr, nullptr) == 0 && dpi > 0)
        facts.dpi = dpi;
    return facts;
}

void Display::SetFullScreen(bool on) {
    if (openWindow) SDL_SetWindowFullscreen(openWindow, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Display::Poll(Input& input) {
    // SDL is told only of a change, since starting text input can also bring up a keyboard.
    if (input.wantsText() != static_cast<bool>(SDL_IsTextInputActive()))
        input.wantsText() ? SDL_StartTextInput() : SDL_StopTextInput();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, input);
}

void Display::Handle(const SDL_Event& event, Input& input) {
    if (event.type == SDL_QUIT) {
        _quitRequested = true;
    } else if (event.type != SDL_WINDOWEVENT) {
        // The size is asked anew for each event, as the window may have been resized in between.
        if (auto translated = ToInputEvent(event, windowSize())) input.Push(std::move(*translated));
    } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        _hasFocus = true;
    } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        _hasFocus = false;
        // The release of a finger or button may never reach a window without focus, which would
        // leave the touch held.
        input.CancelTouches();
    }
}

void Display::Present(const RenderTarget& frame) {
    const Letterbox box(drawableSize());
    const glm::ivec2 end = box.corner + box.size;
    frame.Bind();
    // Only the drawing side turns to the window; the frame stays bound as the source of the copy.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glClearColor(BAR_COLOR.r, BAR_COLOR.g, BAR_COLOR.b, BAR_COLOR.a);
    glClear(GL_COLOR_BUFFER_BIT);
    // A frame of `pixelSize()` matches the target rectangle, so its pixels are copied one to one.
    glBlitFramebuffer(0, 0, frame.size().x, frame.size().y, box.corner.x, box.corner.y, end.x,
                      end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    SDL_GL_SwapWindow(_window.get());
}

glm::ivec2 Display::pixelSize() const { return Letterbox(drawableSize()).size; }

bool Display::isMinimised() const {
    return (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

glm::ivec2 Display::windowSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return size;
}

// On a dense desktop this exceeds windowSize(): a window of 800 by 600 at double density has 1600
// by 1200 pixels.
glm::ivec2 Display::drawableSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return size;
}

}  // namespace tarnwick
