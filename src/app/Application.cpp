/*
 * Starts and ends one run of the game and passes its frames on to the engine. The constructor's
 * order matters: it checks the resources before anything else, chooses the services next, and
 * loads the starting scene by name only after the scenes are registered.
 */
#include "app/Application.h"

#include "app/Scenes.h"
#include "app/ServiceChoice.h"
#include "engine/core/Fault.h"
#include "engine/data/Resources.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Settings.h"

namespace tarnwick {
namespace {

void RequireResources() {
    if (Resources::List("Data").empty())
        Fail("the game's resources are missing from {0}", Resources::Root().string());
}

}  // namespace

std::filesystem::path Application::SaveFile() { return Settings::DataFolder() / "save.db"; }

Application::Application(const std::filesystem::path& saveFile,
                         Shared<LocalConditions> conditions) {
    RequireResources();
    Engine::SetTargetFrameRate(Screen::FRAME_RATE);
    ChooseServices(saveFile.parent_path(), std::move(conditions));
    RegisterScenes();
    Scenes::Load(StartingScene());
}

Application::~Application() { Engine::Shutdown(); }

void Application::Step(double realSeconds) {
    // Opens the input's frame first, as the code run by the engine's step reads this frame's
    // input.
    Input::inst()->BeginFrame();
    Engine::Step(realSeconds);
}

}  // namespace tarnwick
