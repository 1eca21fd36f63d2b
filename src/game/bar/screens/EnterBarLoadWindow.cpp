/*
 * Opens a covering window whose InitControl asks for the bar scene and starts a routine that
 * closes the window on the next frame.
 */
#include "game/bar/screens/EnterBarLoadWindow.h"

#include "engine/scene/Scenes.h"
#include "game/bar/BarModel.h"
#include "game/core/Core.h"
#include "game/core/EventCenter.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

// The scene changes as the next frame begins.
Routine CloseAfterAFrame(Ref<EnterBarLoadWindow> window) {
    co_await NextFrame();
    // The window can be gone by the time the routine resumes, so the reference is tested again
    // here.
    if (window) window->Close();
}

}  // namespace

void EnterBarLoadWindow::EnterBar() {
    BarModel::inst()->EnterBar();
    EventCenter::Broadcast(SelfEventType::MUSICINDEX, 0, false);
    WindowManager::Open<EnterBarLoadWindow>();
}

void EnterBarLoadWindow::InitControl() {
    Scenes::Load("BarScene");
    Core::inst()->StartRoutine(CloseAfterAFrame(this));
}

}  // namespace tarnwick
