#include "game/ui/EnterMainLoadWindow.h"

#include "engine/scene/Scenes.h"

namespace tarnwick {

void EnterMainLoadWindow::InitControl() {
    Scenes::Load("MainScene");
    Routines::Start(this, WaitCloseSelf());
}

// The scene changes as the next frame begins.
Routine EnterMainLoadWindow::WaitCloseSelf() {
    co_await NextFrame();
    Close();
}

}  // namespace tarnwick
