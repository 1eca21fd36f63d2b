/*
 * Turns calls to draw shapes and pictures into patches of cached rasters, under a stack of
 * transform, colour and clip. A call first drops what cannot be seen, then settles the raster's
 * size in target pixels, gets it from the atlas, painting it if it is new, and hands it on to the
 * batch. Models and effects draw through a callback instead, and the batch is flushed before them
 * so that the order of drawing holds. Begin must come before any drawing, and End closes the frame
 * for the atlas.
 */
#include "engine/canvas/Canvas.h"

#include <algorithm>

#include "engine/canvas/CanvasParts.h"
#include "engine/canvas/Pictures.h"
#include "engine/canvas/ShapePainter.h"

namespace tarnwick {
namespace {

// The pixels kept of the middle of a stretched box: enough for its gradient to be smooth.
constexpr glm::ivec2 BOX_MIDDLE{4, 32};
// Boxes of about one height share a raster, and so a bend in its gradient.
constexpr float GRADIENT_STEPS = 32;
// The gloss is this share of a box's height, up to so many units.
constexpr float GLOSS_SHARE = 0.14f;
constexpr float TALLEST_GLOSS = 14;

// The radius stops at half the shorter side: 8 units at 2 pixels each would be 16, but a box of 40
// by 20 pixels gets 10.
ShapeStyle InPixels(ShapeStyle style, float pixelsPerUnit, glm::ivec2 size) {
    style.radius = std::clamp(style.radius * pixelsPerUnit, 0.0f, std::min(size.x, size.y) / 2.0f);
    style.lipHeight *= pixelsPerUnit;
    style.inkWidth *= pixelsPerUnit;
    return style;
}

// Whatever changes the pixels must go into the key, or two looks would share one raster. Callers
// add what is particular to their shape.
RasterKey KeyOf(std::string_view kind, glm::ivec2 size, const ShapeStyle& style) {
    return RasterKey(kind, size.x, size.y, style.top, style.bottom, style.radius, style.lip,
                     style.lipHeight, style.gloss, style.ink, style.inkWidth);
}

AtlasEntry PictureEntry(Atlas& atlas, const std::string& path, glm::ivec2 size) {
    return atlas.Get(RasterKey("picture", path, size.x, size.y),
                     [&] { return Raster{Pictures::Rasterise(path, size.x, size.y)}; });
}

// Takes x from 0 to the width to -1 to 1, and y from 0 to the height to 1 to -1. In 800 by 600
// pixels, (400, 150) lands on (0, 0.5). Depth is only scaled, and w stays 1, so nothing shrinks
// with distance.
glm::mat4 ToClip(const Affine& toPixels, Vec2 size) {
    const Affine flat =
        Affine::Translation({-1, 1}) * Affine::Scaling(Vec2(2, -2) / size) * toPixels;
    return {glm::vec4(flat.xAxis, 0, 0), glm::vec4(flat.yAxis, 0, 0),
            glm::vec4(0, 0, 1 / CanvasView::DEPTH_RANGE, 0), glm::vec4(flat.origin, 0, 1)};
}

}  // namespace

Canvas::Canvas() : _parts(std::make_unique<Parts>()) {}

// Defined here because the header only declares Parts, and unique_ptr needs the whole type to
// delete it.
Canvas::~Canvas() = default;

void Canvas::Begin(const RenderTarget& target, Vec2 size) {
    // One scale for both axes, so that a window a pixel off 9:16 is still drawn pixel for pixel.
    const Vec2 scale = Vec2(target.size()) / size;
    // The larger scale leaves no strip bare: 540 by 960 units on 541 by 960 pixels are drawn at
    // 541 / 540, and run less than two pixels past the bottom.
    _parts->restingScale = std::max(scale.x, scale.y);
    _parts->target = &target;
    _parts->state = {Affine::Scaling(Vec2(_parts->restingScale)), {{0, 0}, target.size()}};
    _parts->saved.clear();
    _parts->batch.Begin(target);
}

void Canvas::Flush() { _parts->batch.Flush(); }

// Meant for once a frame, however many targets were painted: the atlas counts frames here, and a
// second call would make rasters just drawn look unused.
void Canvas::End() {
    Flush();
    _parts->atlas.EndFrame();
}

void Canvas::Save() { _parts->saved.push_back(_parts->state); }

// Without a matching Save this throws, as 0 - 1 wraps round to an index that `at` refuses.
void Canvas::Restore() {
    _parts->state = _parts->saved.at(_parts->saved.size() - 1);
    _parts->saved.pop_back();
}

// The new transform goes on the right, so it acts first, in the coordinates that were in force
// until now.
void Canvas::Transform(const Affine& local) {
    _parts->state.transform = _parts->state.transform * local;
}

void Canvas::MultiplyAlpha(float alpha) { _parts->state.color.a *= std::clamp(alpha, 0.0f, 1.0f); }

// The tint's alpha counts too, and multiplies with what MultiplyAlpha has set.
void Canvas::Tint(Color color) {
    _parts->state.color *= glm::vec4(color.r, color.g, color.b, color.a);
}

// This has no opposite: it lasts until Restore or Begin replaces the state.
void Canvas::SetGreyed() { _parts->state.greyed = true; }

void Canvas::SetAdditive() { _parts->state.additive = true; }

// The clip is kept in target pixels, so later transforms do not move it, and it can only shrink
// until Restore.
void Canvas::Clip(const Rect& rect) {
    _parts->state.clip = _parts->BoundsOf(rect).Within(_parts->state.clip);
}

bool Canvas::IsVisible(const Rect& rect) const {
    return rect.width > 0 && rect.height > 0 && _parts->state.color.a > 0 &&
           !_parts->BoundsOf(rect).Within(_parts->state.clip).isEmpty();
}

void Canvas::DrawBox(const Rect& rect, const ShapeStyle& style, const Fill& fill) {
    // With no fill only the outline shows, so EmitSliced can leave out the empty middle.
    const bool isHollow = style.top.a <= 0 && style.bottom.a <= 0;
    if ((isHollow && style.inkWidth <= 0) || !IsVisible(rect)) return;
    Parts::Placement placement = _parts->Place(rect, true);
    placement.isHollow = isHollow;
    const ShapeStyle look = InPixels(style, placement.pixelsPerUnit, placement.size);
    const float glossHeight =
        std::round(std::min(rect.height * GLOSS_SHARE, TALLEST_GLOSS) * placement.pixelsPerUnit);
    const glm::ivec2 border = ShapePainter::BoxBorder(look, glossHeight);
    // Only the borders and a short middle are painted, and the middle is stretched when drawn.
    // With borders of 12, a box of 300 by 100 pixels needs a raster of just 28 by 56.
    const glm::ivec2 size = glm::min(placement.size, 2 * border + BOX_MIDDLE);
    // The share of the box's height that the top border takes, rounded up to a 32nd, or 0 if the
    // height is not stretched. With a border of 12, heights of 100 and 120 give 3.84 and 3.2
    // steps, both rounded to 4 / 32, so they can share a raster.
    const float topShare =
        size.y == placement.size.y
            ? 0
            : std::ceil(GRADIENT_STEPS * border.y / placement.size.y) / GRADIENT_STEPS;

    RasterKey key = KeyOf("box", size, look);
    key.Add(glossHeight);
    key.Add(topShare);
    const auto paint = [&] { return Raster{ShapePainter::Box(size, look, glossHeight, topShare)}; };
    _parts->EmitSliced(_parts->atlas.Get(key, paint), placement, border, fill);
}

void Canvas::DrawEllipse(const Rect& rect, const ShapeStyle& style, const Fill& fill) {
    if (!IsVisible(rect)) return;
    const Parts::Placement placement = _parts->Place(rect);
    const ShapeStyle look = InPixels(style, placement.pixelsPerUnit, placement.size);
    const auto paint = [&] { return Raster{ShapePainter::Ellipse(placement.size, look)}; };
    _parts->EmitSliced(_parts->atlas.Get(KeyOf("ellipse", placement.size, look), paint), placement,
                       {}, fill);
}

void Canvas::DrawPolygon(std::span<const Vec2> points, const ShapeStyle& style) {
    if (points.size() < 3) return;
    Vec2 min = points[0], max = points[0];
    for (const Vec2& point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    const Rect rect{min.x, min.y, max.x - min.x, max.y - min.y};
    // This also turns away polygons with no width or height, which would make the division below
    // one by zero.
    if (!IsVisible(rect)) return;

    const Parts::Placement placement = _parts->Place(rect);
    const ShapeStyle look = InPixels(style, placement.pixelsPerUnit, placement.size);
    RasterKey key = KeyOf("polygon", placement.size, look);
    std::vector<Vec2> pixels;
    // Points are taken from the polygon's own corner and rounded to whole raster pixels, so that
    // moving a polygon, or changing it by less than shows, finds the same raster.
    for (const Vec2& point : points) {
        const Vec2& pixel =
            pixels.emplace_back(glm::round((point - min) / (max - min) * Vec2(placement.size)));
        key.Add(pixel.x);
        key.Add(pixel.y);
    }
    const auto paint = [&] { return Raster{ShapePainter::Polygon(placement.size, pixels, look)}; };
    _parts->EmitSliced(_parts->atlas.Get(key, paint), placement, {}, {});
}

void Canvas::DrawPicture(const std::string& path, const Rect& rect, const Fill& fill) {
    if (!IsVisible(rect)) return;
    const Parts::Placement placement = _parts->Place(rect);
    _parts->EmitSliced(PictureEntry(_parts->atlas, path, placement.size), placement, {}, fill);
}

void Canvas::DrawSlicedPicture(const std::string& path, const Rect& rect, float border) {
    if (!IsVisible(rect)) return;
    const Parts::Placement placement = _parts->Place(rect, true);
    const glm::ivec2 own = glm::round(Pictures::SizeOf(path) * placement.pixelsPerUnit);
    // The raster is no larger than the area drawn; where the two are equal, that axis is not
    // sliced.
    const glm::ivec2 size = glm::clamp(own, glm::ivec2(1), placement.size);
    const glm::ivec2 inset(std::round(border * placement.pixelsPerUnit));
    // Leaves at least one pixel to stretch between the borders: a side of 9 allows 4 on each side,
    // and one of 10 also 4.
    _parts->EmitSliced(PictureEntry(_parts->atlas, path, size), placement,
                       glm::min(inset, (size - 1) / 2), {});
}

void Canvas::Draw3D(const Rect& bounds, const std::function<void(const CanvasView&)>& draw) {
    if (!IsVisible(bounds)) return;
    Parts& parts = *_parts;
    const glm::ivec2 size = parts.target->size();
    // What came before must lie beneath the model. Patches of an earlier model may also still be
    // waiting, and they read the texture that is about to be overwritten or replaced.
    parts.batch.Flush();
    if (!parts.modelPixels || parts.modelPixels->size() != size) {
        parts.modelSamples.emplace(size, RenderTarget::Kind::MULTISAMPLED);
        parts.modelPixels.emplace(size, RenderTarget::Kind::FLAT);
    }

    // Only these pixels are cleared, resolved and laid down, so the cost follows the bounds
    // although the targets are as large as the canvas's.
    const PixelRect area = parts.PixelsOf(bounds);
    parts.modelSamples->Clear({0, 0, 0, 0}, area);
    draw({ToClip(parts.state.transform, size), size});
    parts.modelSamples->ResolveTo(*parts.modelPixels, area);

    // The area is in target pixels already, as the transform went into the view. Texture rows
    // count from the bottom, so y is flipped: in a height of 600, a top edge at 100 reads from
    // 500.
    const glm::vec2 min(area.x, area.y), max(area.x + area.width, area.y + area.height);
    const glm::vec4 color = parts.Shade({1, 1, 1, 1});
    parts.Emit(parts.modelPixels->texture(),
               Patch(min, max, {min.x, size.y - min.y}, {max.x, size.y - max.y}, color, color), {});
}

void Canvas::DrawFlat(const Rect& bounds, const std::function<void(const CanvasView&)>& draw) {
    Parts& parts = *_parts;
    const Parts::State& state = parts.state;
    // These must act on the finished picture: faded one by one, overlapping parts would show
    // through each other.
    if (state.color != glm::vec4(1) || state.greyed || state.additive) return Draw3D(bounds, draw);
    if (!IsVisible(bounds)) return;
    parts.batch.Flush();
    parts.target->Bind(parts.PixelsOf(bounds));
    // The view spans the whole target, not just the bound area, so the bounds cut the drawing
    // without moving it.
    draw({ToClip(state.transform, parts.target->size()), parts.target->size()});
    // Lifts the limit to the area, which would otherwise hold for what is drawn next.
    parts.target->Bind();
}

int Canvas::rasterisedCount() const { return _parts->atlas.rasterisedCount(); }

}  // namespace tarnwick
