#include "game/ui/EnterSceneLoadWindow.h"

namespace tarnwick {

void EnterSceneLoadWindow::InitModel() {
    // PENDING(AdLabor): AdLabor::CheckAllAd();
}

}  // namespace tarnwick
