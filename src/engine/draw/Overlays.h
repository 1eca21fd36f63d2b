#pragma once

#include "engine/core/Global.h"
#include "engine/core/Signal.h"

namespace tarnwick {

class RenderTarget;

// What is drawn over the finished picture of a frame, over the UI too: developer tools.
struct Overlays : Global<Overlays> {
    Signal<const RenderTarget&> onDraw;
};

}  // namespace tarnwick
