#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/canvas/Affine.h"
#include "engine/canvas/ShapeStyle.h"
#include "engine/canvas/TextLayout.h"
#include "engine/core/Math.h"

namespace tarnwick {

class RenderTarget;

// What a model drawn among the UI needs to know of the canvas.
struct CanvasView {
    // From the canvas's current coordinates (x right, y down, z away from the viewer, within
    // DEPTH_RANGE either way) to clip space.
    glm::mat4 toClip;
    glm::ivec2 pixelSize;

    static constexpr float DEPTH_RANGE = 10000;
};

// Draws shapes, pictures and text in order, y down. Each is rasterised once, at the size it has on
// the target, into an atlas; so a whole screen is a few draw calls, whatever it clips or tints.
class Canvas {
public:
    // Keeps the transform, colour and clip, and puts them back when it ends.
    class Scope {
    public:
        explicit Scope(Canvas& canvas) : _canvas(canvas) { canvas.Save(); }
        Scope(const Scope&) = delete;
        ~Scope() { _canvas.Restore(); }

    private:
        Canvas& _canvas;
    };

    // Needs a current OpenGL context.
    Canvas();
    ~Canvas();

    // Draws over what a flat target holds, with (0, 0) to `size` covering all of it.
    void Begin(const RenderTarget& target, Vec2 size);
    // Finishes what was drawn on the target. A frame may paint several targets, each begun and
    // flushed in turn, and then ends with the last.
    void Flush();
    void End();

    void Save();
    void Restore();
    // Each of these adds to what is in force.
    void Transform(const Affine& local);
    void MultiplyAlpha(float alpha);
    void Tint(Color color);
    void SetGreyed();
    void SetAdditive();
    // A turned rectangle clips to its upright bounds.
    void Clip(const Rect& rect);
    // False if nothing inside the rectangle could be seen.
    bool IsVisible(const Rect& rect) const;

    // To fade or flash a shape use alpha and tint: every new style is rasterised anew.
    void DrawBox(const Rect& rect, const ShapeStyle& style, const Fill& fill = {});
    void DrawEllipse(const Rect& rect, const ShapeStyle& style, const Fill& fill = {});
    void DrawPolygon(std::span<const Vec2> points, const ShapeStyle& style);
    // Stretches the picture (see Pictures) over the rectangle.
    void DrawPicture(const std::string& path, const Rect& rect, const Fill& fill = {});
    // Stretches only the middle: `border` of each side, in the picture's units, keeps its size.
    void DrawSlicedPicture(const std::string& path, const Rect& rect, float border);
    void DrawText(const TextLayout& text, Vec2 topLeft, const TextPaint& paint = {});

    // Calls `draw` with a cleared, multisampled target with depth bound, and lays what it drew
    // within `bounds` on the canvas under the clip, alpha, tint and grey in force. It must blend
    // with premultiplied alpha, and leave viewport and scissor alone. Small bounds are cheaper.
    void Draw3D(const Rect& bounds, const std::function<void(const CanvasView&)>& draw);
    // The same for what needs neither depth nor smoothed edges, such as an effect's soft-edged
    // pictures: it draws straight onto the target, within `bounds` and the clip, and so costs only
    // the pixels that it covers. Under alpha, tint, grey or additive light it goes by way of
    // Draw3D, which applies them to the whole.
    void DrawFlat(const Rect& bounds, const std::function<void(const CanvasView&)>& draw);

    // How many shapes, pictures and letters have been rasterised so far.
    int rasterisedCount() const;

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

}  // namespace tarnwick
