/*
 * Opens the save, the window and the sound, then runs the game frame by frame until the engine or
 * the window asks to quit. Each turn of the loop waits, polls the input, steps the game if it has
 * the focus and presents a picture unless the window is minimised.
 */
#include <cstdio>
#include <cstdlib>
#include <random>

#include "app/Application.h"
#include "app/Compositor.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/Prefs.h"
#include "engine/platform/Display.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Input.h"
#include "engine/scene/Engine.h"

namespace tarnwick {
namespace {

// Without the focus the game stands still, and only keeps its window painted.
constexpr int PAUSED_FRAME_RATE = 10;

void RunLoop(Display& display) {
    FramePacer pacer;
    double unplayedSeconds = 0;
    while (!Engine::IsQuitRequested()) {
        // Time adds up while no step is made. After 30 paused frames of 0.1 s, the next step with
        // the focus receives those 3 s as well as its own.
        unplayedSeconds += pacer.WaitForNextFrame(display.hasFocus() ? Engine::TargetFrameRate()
                                                                     : PAUSED_FRAME_RATE);
        display.Poll(*Input::inst());
        if (display.quitRequested()) return;
        Engine::SetPaused(!display.hasFocus());
        if (display.hasFocus()) Application::Step(std::exchange(unplayedSeconds, 0));
        if (!display.isMinimised())
            display.Present(Compositor::inst()->DrawFrame(display.pixelSize()));
    }
}

int Play() {
    // The save opens first because the game needs it throughout. `game` is declared after
    // `display`, so it is destroyed before it, and the engine shuts down while the display still
    // exists.
    Prefs::Open(Application::SaveFile());
    Display display(Display::Kind::WINDOW, "Tarnwick");
    Audio::OpenDevice();
    std::random_device device;
    // Two 32-bit draws fill the 64-bit seed.
    Random::Seed(uint64_t{device()} << 32 | device());
    const Application game(Application::SaveFile(), MakeShared<LocalConditions>());
    Log::Info("The window is open: {0} by {1}", display.pixelSize().x, display.pixelSize().y);
    RunLoop(display);
    Log::Info("Quitting");
    return Engine::ExitStatus();
}

}  // namespace
}  // namespace tarnwick

int main() {
    int status = EXIT_FAILURE;
    try {
        status = tarnwick::Play();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "Tarnwick cannot run: %s\n", failure.what());
    }
    // Reached after success and failure alike, when the game in `Play` is already gone and can no
    // longer use the save.
    tarnwick::Prefs::Close();
    return status;
}
