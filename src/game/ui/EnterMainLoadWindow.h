#pragma once

#include "engine/core/Routine.h"
#include "game/ui/EnterSceneLoadWindow.h"

namespace tarnwick {

// Opening it returns to the main screen; it covers the change and closes itself.
class EnterMainLoadWindow : public WindowOf<UIEnterSceneLoadFrame> {
public:
    EnterMainLoadWindow() : WindowOf(FULL_SCREEN) {}

private:
    void InitControl() override;
    Routine WaitCloseSelf();
};

}  // namespace tarnwick
