// The battle map editor: a program of its own on the game's engine, UI and resources.
#include <cstdio>
#include <cstdlib>

#include "app/Compositor.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/platform/Display.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "game/tools/screens/BattleMapEditorScreen.h"

namespace tarnwick {
namespace {

constexpr const char* SCENE = "BattleMapEditorScene";

int Edit() {
    Display display(Display::Kind::WINDOW, "Tarnwick map editor");
    Engine::SetTargetFrameRate(Screen::FRAME_RATE);
    // The name is registered before `Load` asks for it by the same string.
    Scenes::Register(SCENE, [] { SceneObject::Create("Editor")->Add<BattleMapEditorScreen>(); });
    Scenes::Load(SCENE);
    FramePacer pacer;
    while (!Engine::IsQuitRequested()) {
        const double seconds = pacer.WaitForNextFrame(Engine::TargetFrameRate());
        display.Poll(*Input::inst());
        // A closed window leaves the loop before the engine steps again, whereas a quit requested
        // through the engine still finishes its frame and is seen by the loop's own test.
        if (display.quitRequested()) break;
        Input::inst()->BeginFrame();
        Engine::Step(seconds);
        // A minimised window skips only the drawing; the engine has already stepped, so time in
        // the editor goes on.
        if (!display.isMinimised())
            display.Present(Compositor::inst()->DrawFrame(display.pixelSize()));
    }
    // `display` is a local declared above, so the window still exists while the engine shuts down.
    Engine::Shutdown();
    return Engine::ExitStatus();
}

}  // namespace
}  // namespace tarnwick

int main() {
    try {
        return tarnwick::Edit();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "The map editor cannot run: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
