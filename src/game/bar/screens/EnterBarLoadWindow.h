#pragma once

#include "engine/core/Routine.h"
#include "game/ui/EnterSceneLoadWindow.h"

namespace tarnwick {

// Covers the way into the bar: loads its package and its scene, and closes itself.
class EnterBarLoadWindow : public WindowOf<UIEnterSceneLoadFrame> {
public:
    EnterBarLoadWindow() : WindowOf(FULL_SCREEN) {}

    // The one way in, for every button that leads there: starts the visit, stops the main
    // screen's music and loads the bar.
    static void EnterBar();

private:
    void InitControl() override;
};

}  // namespace tarnwick
