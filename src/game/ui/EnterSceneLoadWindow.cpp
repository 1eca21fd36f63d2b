/*
 * Checks the ads while the loading window prepares its model.
 */
#include "game/ui/EnterSceneLoadWindow.h"

#include "game/ads/AdLabor.h"

namespace tarnwick {

void EnterSceneLoadWindow::InitModel() { AdLabor::CheckAllAd(); }

}  // namespace tarnwick
