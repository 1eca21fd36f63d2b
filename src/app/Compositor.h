#pragma once

#include <functional>
#include <optional>

#include "engine/canvas/Canvas.h"
#include "engine/core/Global.h"
#include "engine/gl/RenderTarget.h"

namespace tarnwick {

// Puts a frame's picture together: the world with smooth edges, and the UI over it. It needs a
// Display, which must outlive the game's globals.
class Compositor : public Global<Compositor> {
public:
    using WorldPainter = std::function<void()>;
    using UiPainter = std::function<void(Canvas&)>;

    // What the cameras and the stage show now. The result is good until the next picture.
    const RenderTarget& DrawFrame(Vec2i pixelSize);
    // Any other picture. `world` must fill the multisampled target that it finds bound; `ui`
    // gets a canvas of `uiSize`. Either may be empty.
    const RenderTarget& Draw(Vec2i pixelSize, const WorldPainter& world, Vec2 uiSize = {},
                             const UiPainter& ui = {});

private:
    Canvas _canvas;
    std::optional<RenderTarget> _samples;
    std::optional<RenderTarget> _picture;
};

}  // namespace tarnwick
