/*
 * Builds a frame's picture in two layers: the world is painted on a multisampled target and
 * resolved into a flat one, then the UI is drawn over that. `DrawFrame` supplies the game's own
 * painters and goes through `Draw`, which does the work for other pictures too.
 */
#include "app/Compositor.h"

#include "engine/core/Fault.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Overlays.h"
#include "engine/draw/SceneDrawing.h"
#include "engine/gl/FrameStats.h"
#include "widgets/Placement.h"
#include "widgets/Stage.h"

namespace tarnwick {
namespace {

constexpr Vec4 EMPTY_COLOR{0.11f, 0.1f, 0.2f, 1};

}  // namespace

const RenderTarget& Compositor::DrawFrame(Vec2i pixelSize) {
    const Vec2 uiSize{DESIGN_WIDTH, DESIGN_HEIGHT};
    const auto world = [&] {
        // What the world shows on its ground is painted first, on targets of its own.
        const Vec2 pixelsPerUnit = Vec2(pixelSize) / uiSize;
        // The larger of the two ratios keeps the ground's targets fine enough on both axes when
        // the window's shape differs from the design's.
        Stage::inst()->PaintGround(_canvas, std::max(pixelsPerUnit.x, pixelsPerUnit.y));
        // `Draw` has bound this target already, but painting the ground uses others in between.
        _samples->Bind();
        DrawWorld();
    };
    const RenderTarget& picture = Draw(pixelSize, Camera::main() ? world : WorldPainter(), uiSize,
                                       [](Canvas& canvas) { Stage::inst()->Draw(canvas); });
    Overlays::inst()->onDraw.SendGuarded("drawing the overlays", picture);
    return picture;
}

const RenderTarget& Compositor::Draw(Vec2i pixelSize, const WorldPainter& world, Vec2 uiSize,
                                     const UiPainter& ui) {
    FrameStats::current() = {};
    // The targets are kept between frames and made anew only when the size changes.
    if (!_picture || _picture->size() != pixelSize) {
        _samples.emplace(pixelSize, RenderTarget::Kind::MULTISAMPLED);
        _picture.emplace(pixelSize, RenderTarget::Kind::FLAT);
    }
    if (world) {
        _samples->Bind();
        Guard("drawing the world", world);
        _samples->ResolveTo(*_picture);
    } else {
        _picture->Clear(EMPTY_COLOR);
    }
    if (ui) {
        _canvas.Begin(*_picture, uiSize);
        Guard("drawing the UI", [&] { ui(_canvas); });
        _canvas.End();
    }
    return *_picture;
}

}  // namespace tarnwick
