#pragma once

#include "game/ui/EnterSceneLoadWindow.h"

namespace tarnwick {

// Covers the step from one summit floor to the next. It tops up the battle's pools for what the
// new floor can spawn, and closes, which lets the battle go on.
class EnterExpedition2NextFloorLoadWindow : public EnterSceneLoadWindow {
private:
    void InitControl() override;
};

}  // namespace tarnwick
