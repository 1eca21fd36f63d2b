/*
 * Works out where a raster goes on the target and which parts of it show. Place picks a raster
 * size and a transform from raster pixels to target pixels, snapping to whole pixels where the
 * scale allows. EmitSliced then splits the raster along its borders, cuts the pieces to the fill
 * while still in the shape's own pixels, and passes them to Emit, which moves them to the target,
 * cuts them to the clip and adds them to the batch.
 */
#include "engine/canvas/CanvasParts.h"

#include <algorithm>
#include <array>

namespace tarnwick {
namespace {

// Up to `limit` times its resting size, a thing is rasterised at `scale` times that size.
struct ScaleStep {
    float limit;
    float scale;
};
// Must stay in rising order, as the first step that fits is taken: 1.1 uses the resting size and
// 1.3 uses 1.5. Having few steps lets a thing that grows or shrinks reuse rasters, enlarged by at
// most 16% within the table.
constexpr std::array<ScaleStep, 5> SCALE_STEPS{
    {{0.55f, 0.5f}, {1.16f, 1}, {1.65f, 1.5f}, {2.3f, 2}, {3.4f, 3}}};
constexpr float LARGEST_SCALE = 4;
constexpr float SAME_SCALE = 0.001f;

// A convex part of a fill: what lies on the inner side of its cuts.
struct Region {
    std::array<HalfPlane, 2> cuts{};
    // Only the first `cutCount` cuts count. With none, the region is the whole shape.
    int cutCount = 0;
};

// A fill, as at most two regions.
struct Regions {
    std::array<Region, 2> items{};
    // By default one region without cuts, so an empty initialiser stands for a full shape.
    int count = 1;
};

// The slice between two angles, clockwise from twelve o'clock and at most half a turn apart.
Region Wedge(Vec2 center, float fromDegrees, float toDegrees) {
    // The x axis turned by an angle is at right angles to the ray at that angle, on its clockwise
    // side.
    const auto clockwiseOf = [](float degrees) { return Affine::Rotation(degrees).xAxis; };
    return {{HalfPlane::Through(center, clockwiseOf(fromDegrees)),
             HalfPlane::Through(center, -clockwiseOf(toDegrees))},
            2};
}

Regions RegionsOf(const Fill& fill, Vec2 size) {
    if (fill.method == Fill::Method::WHOLE || fill.amount >= 1) return {};
    // Written this way round so that an amount that is not a number also draws nothing.
    if (!(fill.amount > 0)) return {.count = 0};
    const auto bar = [](Vec2 edge, Vec2 normal) {
        return Regions{{Region{{HalfPlane::Through(edge, normal)}, 1}}};
    };
    switch (fill.method) {
        // At 0.25 of a width of 200 this keeps x up to 50, and FROM_RIGHT keeps x from 150 on.
        case Fill::Method::FROM_LEFT: return bar(size * fill.amount, {-1, 0});
        case Fill::Method::FROM_TOP: return bar(size * fill.amount, {0, -1});
        case Fill::Method::FROM_RIGHT: return bar(size * (1 - fill.amount), {1, 0});
        case Fill::Method::FROM_BOTTOM: return bar(size * (1 - fill.amount), {0, 1});
        default: break;
    }
    const float sweep = 360 * fill.amount;
    // An anticlockwise sweep ends at the start angle: a quarter from 0 runs from -90 to 0.
    const float from = fill.clockwise ? fill.startDegrees : fill.startDegrees - sweep;
    // Two cuts cannot bound more than half a turn, so the sweep is halved: 0.75 makes two wedges
    // of 135 degrees that meet at the middle.
    const float middle = from + sweep / 2;
    return {{Wedge(size / 2.0f, from, middle), Wedge(size / 2.0f, middle, from + sweep)}, 2};
}

// The lines that part the slices along one axis, on the canvas and in the raster.
struct Slices {
    Slices(int drawn, int raster, int border) {
        constexpr float REACH = Atlas::REACH;
        // The outer edges go half a texel into the margin, to let the rim blend. For 300 pixels
        // drawn from a raster of 28 with a border of 12, the canvas lines are -0.5, 12, 288 and
        // 300.5, and those in the raster -0.5, 12, 16 and 28.5, so only the middle stretches.
        const auto edges = [&](float length) {
            const auto inset = static_cast<float>(border);
            return count == 1 ? std::array<float, 4>{-REACH, length + REACH}
                              : std::array<float, 4>{-REACH, inset, length - inset, length + REACH};
        };
        // Must be set before `edges` is called, which reads it.
        count = drawn == raster ? 1 : 3;
        at = edges(static_cast<float>(drawn));
        texel = edges(static_cast<float>(raster));
    }

    int count;
    std::array<float, 4> at;
    std::array<float, 4> texel;
};

// Compares the axes only; the origin may lie anywhere, since Place rounds it.
bool IsPixelForPixel(const Affine& transform) {
    return glm::length(transform.xAxis - Vec2(1, 0)) + glm::length(transform.yAxis - Vec2(0, 1)) <
           4 * SAME_SCALE;
}

}  // namespace

Canvas::Parts::Bounds Canvas::Parts::BoundsOf(const Rect& rect) const {
    const Affine& transform = state.transform;
    const Vec2 half = Vec2(rect.width, rect.height) / 2.0f;
    const Vec2 center = transform.Apply(Vec2(rect.x, rect.y) + half);
    // Taking the axes without sign gives the furthest corner either way: a square of side 10
    // turned by 45 degrees reaches 7.07 from its centre.
    const Vec2 reach = glm::abs(transform.xAxis) * half.x + glm::abs(transform.yAxis) * half.y;
    return {center - reach, center + reach};
}

PixelRect Canvas::Parts::PixelsOf(const Rect& rect) const {
    const Bounds seen = BoundsOf(rect).Within(state.clip);
    // Rounds outwards so that pixels partly covered are included: 10.2 to 20.7 becomes 10 to 21.
    const glm::ivec2 min = glm::floor(seen.min), max = glm::ceil(seen.max);
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

float Canvas::Parts::RasterScale() const {
    // Measured by the longer axis, so that the side stretched more stays sharp.
    const float relative =
        std::max(glm::length(state.transform.xAxis), glm::length(state.transform.yAxis)) /
        restingScale;
    for (const ScaleStep& step : SCALE_STEPS)
        if (relative <= step.limit) return restingScale * step.scale;
    return restingScale * LARGEST_SCALE;
}

Canvas::Parts::Placement Canvas::Parts::Place(const Rect& rect, bool isSliced) const {
    const Vec2 corner(rect.x, rect.y), extent(rect.width, rect.height);
    float scale = RasterScale();
    // An unsliced raster must fit in one texture, so a huge shape is painted smaller and enlarged.
    // Sliced ones keep the scale, since their borders are measured by it.
    if (!isSliced)
        scale =
            std::min(scale, static_cast<float>(atlas.largestSide()) / std::max(extent.x, extent.y));
    Placement placement{glm::max(glm::ivec2(glm::round(extent * scale)), 1), scale, {}};
    const Affine moved = state.transform * Affine::Translation(corner);
    if (!IsPixelForPixel(moved * Affine::Scaling(Vec2(1 / scale)))) {
        // Divides by the rounded size, so the raster spans the rectangle exactly: 33.3 units at
        // 1.5 make 50 pixels, each drawn 0.666 units wide.
        placement.toTarget = moved * Affine::Scaling(extent / Vec2(placement.size));
        return placement;
    }
    // On whole pixels nothing blurs. A sliced shape rounds both edges, so that neighbours meet.
    const Vec2 start = glm::floor(moved.origin + 0.5f);
    // Edges at 10.4 and 30.7 go to 10 and 31, so the width is 21, and a neighbour that starts at
    // 30.7 starts at 31 too.
    if (isSliced)
        placement.size = glm::max(glm::ivec2(glm::floor(moved.Apply(extent) + 0.5f) - start), 1);
    placement.toTarget = Affine::Translation(start);
    return placement;
}

glm::vec4 Canvas::Parts::Shade(const Color& color) const {
    const glm::vec4 mixed = state.color * glm::vec4(color.r, color.g, color.b, color.a);
    // With premultiplied blending, light that covers nothing is added.
    return {glm::vec3(mixed) * mixed.a, state.additive ? 0 : mixed.a};
}

void Canvas::Parts::Emit(const Texture& texture, Patch patch, const Affine& toTarget) {
    // Moved first, because the clip is in target pixels.
    for (Patch::Corner& corner : patch.corners()) corner.position = toTarget.Apply(corner.position);
    patch.Cut({{1, 0}, state.clip.min.x});
    patch.Cut({{0, 1}, state.clip.min.y});
    // For an upper limit both signs turn: -x >= -100 keeps x up to 100.
    patch.Cut({{-1, 0}, -state.clip.max.x});
    patch.Cut({{0, -1}, -state.clip.max.y});
    batch.Add(texture, patch, state.greyed);
}

void Canvas::Parts::EmitSliced(const AtlasEntry& entry, const Placement& placement,
                               glm::ivec2 border, const Fill& fill) {
    const Slices across(placement.size.x, entry.size.x, border.x);
    const Slices down(placement.size.y, entry.size.y, border.y);
    const Regions regions = RegionsOf(fill, placement.size);
    const glm::vec4 color = Shade({1, 1, 1, 1});
    const Vec2 corner = entry.corner;
    for (int slice = 0; slice < across.count * down.count; ++slice) {
        const int x = slice % across.count, y = slice / across.count;
        // Index 1 exists only on a stretched axis, so this skips the middle of nine slices and
        // never a box drawn whole.
        if (placement.isHollow && x == 1 && y == 1) continue;
        const Patch whole({across.at[x], down.at[y]}, {across.at[x + 1], down.at[y + 1]},
                          corner + Vec2(across.texel[x], down.texel[y]),
                          corner + Vec2(across.texel[x + 1], down.texel[y + 1]), color, color);
        for (const Region& region : std::span(regions.items).first(regions.count)) {
            // Each region cuts its own copy, as a cut cannot be undone.
            Patch patch = whole;
            for (const HalfPlane& cut : std::span(region.cuts).first(region.cutCount))
                patch.Cut(cut);
            Emit(*entry.texture, patch, placement.toTarget);
        }
    }
}

}  // namespace tarnwick
