/*
 * A frame after its controls are set up, this window tops up the battle's pools and closes itself,
 * through a Ref tested first because the window may be gone by then.
 */
#include "game/modes/screens/EnterExpedition2NextFloorLoadWindow.h"

#include "engine/core/Routine.h"
#include "game/battle/runtime/BattlePreloadList.h"
#include "game/core/Core.h"

namespace tarnwick {
namespace {

Routine TopUp(Ref<EnterExpedition2NextFloorLoadWindow> window) {
    co_await NextFrame();
    BattlePreloadList::CountFloorAssets().TopUpAssets();
    if (window) window->Close();
}

}  // namespace

void EnterExpedition2NextFloorLoadWindow::InitControl() { Core::inst()->StartRoutine(TopUp(this)); }

}  // namespace tarnwick
