/*
 * Paints boxes, ellipses and polygons with cairo in layers: a gradient face, then a lip, a gloss
 * and an ink line. Each shape hands over its outline, and a box or ellipse its gloss too, as
 * functions that add a path. One shared routine runs them, calling the outline again for each
 * layer that needs it. The border of a box is worked out from the same gloss corner that places
 * its gloss, so the two must change together.
 */
#include "engine/canvas/ShapePainter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "engine/gl/CairoImage.h"

namespace tarnwick::ShapePainter {
namespace {

constexpr double QUARTER_TURN = std::numbers::pi / 2;
// The gap between the ink and a box's gloss, as a share of the gloss's height.
constexpr float GLOSS_GAP = 0.4f;

using Path = std::function<void(cairo_t*)>;

// What differs between shapes. An empty gloss draws none, and a knee of zero leaves a plain
// gradient. The paths may refer to locals of the caller, so a look must not outlive the call it is
// made for.
struct Look {
    Path outline;
    Path gloss;
    // A height and how far along the gradient is there; mirrored in the lower half.
    float kneeY = 0;
    float kneeShare = 0;
};

void RoundedPath(cairo_t* cr, Vec2 min, Vec2 max, float radius) {
    if (max.x <= min.x || max.y <= min.y) return;
    // Larger arcs would overlap: a 40 by 20 area asked for a radius of 15 gets 10.
    const double r = std::min({radius, (max.x - min.x) / 2, (max.y - min.y) / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, max.x - r, min.y + r, r, -QUARTER_TURN, 0);
    cairo_arc(cr, max.x - r, max.y - r, r, 0, QUARTER_TURN);
    cairo_arc(cr, min.x + r, max.y - r, r, QUARTER_TURN, 2 * QUARTER_TURN);
    cairo_arc(cr, min.x + r, min.y + r, r, 2 * QUARTER_TURN, 3 * QUARTER_TURN);
    cairo_close_path(cr);
}

void EllipsePath(cairo_t* cr, Vec2 center, Vec2 radii) {
    cairo_save(cr);
    cairo_translate(cr, center.x, center.y);
    cairo_scale(cr, radii.x, radii.y);
    cairo_arc(cr, 0, 0, 1, 0, 4 * QUARTER_TURN);
    // The path keeps its stretched form, but the pen does not: a stroke made after this has the
    // same width all round.
    cairo_restore(cr);
}

void SetColor(cairo_t* cr, const Color& color) {
    cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
}

void SetFace(cairo_t* cr, int height, const ShapeStyle& style, const Look& look) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, height);
    const auto stop = [&](float offset, float share) {
        const Color &a = style.top, &b = style.bottom;
        cairo_pattern_add_color_stop_rgba(gradient, offset, std::lerp(a.r, b.r, share),
                                          std::lerp(a.g, b.g, share), std::lerp(a.b, b.b, share),
                                          std::lerp(a.a, b.a, share));
    };
    // With a height of 40, a knee at 10 and a share of 0.2, the gradient is 0.2 along at row 10
    // and 0.8 along at row 30.
    const float knee = look.kneeY / static_cast<float>(height);
    stop(0, 0);
    stop(knee, look.kneeShare);
    stop(1 - knee, 1 - look.kneeShare);
    stop(1, 1);
    cairo_set_source(cr, gradient);
    // The context holds its own reference to the pattern.
    cairo_pattern_destroy(gradient);
}

// The lip is what the outline, moved up, no longer covers.
void PaintLip(cairo_t* cr, glm::ivec2 size, const ShapeStyle& style, const Path& outline) {
    // The ink later covers the lowest rows, so its width is added: a lip of 4 and ink of 2 lift
    // the outline by 6, which leaves 4 rows of lip in view.
    const double rise = style.lipHeight + style.inkWidth;
    cairo_save(cr);
    // The rectangle overshoots the bitmap so that its own edges stay out of sight. It is added
    // before the translation, so only the outline moves up, and the even-odd rule makes that
    // outline a hole.
    cairo_rectangle(cr, -1, -size.y, size.x + 2, 3 * size.y);
    cairo_translate(cr, 0, -rise);
    outline(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    SetColor(cr, style.lip);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The layers cover the whole bitmap and are cut to the outline together, so that no lighter
// fringe shows outside the ink.
Bitmap Paint(glm::ivec2 size, const ShapeStyle& style, const Look& look) {
    const CairoImage image(size.x, size.y);
    cairo_t* cr = image.context();
    cairo_push_group(cr);
    SetFace(cr, size.y, style, look);
    cairo_paint(cr);
    if (style.lipHeight > 0) PaintLip(cr, size, style, look.outline);
    if (style.gloss > 0 && look.gloss) {
        look.gloss(cr);
        SetColor(cr, {1, 1, 1, style.gloss});
        cairo_fill(cr);
    }
    if (style.inkWidth > 0) {
        look.outline(cr);
        SetColor(cr, style.ink);
        // The outer half of the stroke is cut off by the final fill, which leaves the ink width
        // inside.
        cairo_set_line_width(cr, 2 * style.inkWidth);
        cairo_stroke(cr);
    }
    cairo_pop_group_to_source(cr);
    look.outline(cr);
    cairo_fill(cr);
    return image.ToBitmap();
}

// A large radius pushes the gloss in from the sides but not down: with a gloss height of 10, a
// radius of 20 and ink of 2, the corner is at (10, 6).
Vec2 GlossCorner(const ShapeStyle& style, float glossHeight) {
    const float gap = glossHeight * GLOSS_GAP;
    return {style.inkWidth + std::max(gap, style.radius * GLOSS_GAP), style.inkWidth + gap};
}

}  // namespace

glm::ivec2 BoxBorder(const ShapeStyle& style, float glossHeight) {
    Vec2 border(std::max(style.radius, style.inkWidth));
    // The lip lies at the bottom only, but one number serves both ends. A radius of 12, ink of 2
    // and a lip of 4 without gloss give a border of 13 by 19.
    if (style.lipHeight > 0) border.y += style.lipHeight + style.inkWidth;
    if (style.gloss > 0) border = glm::max(border, GlossCorner(style, glossHeight) + glossHeight);
    return glm::ivec2(glm::ceil(border)) + 1;
}

Bitmap Box(glm::ivec2 size, const ShapeStyle& style, float glossHeight, float topShare) {
    const Vec2 corner = GlossCorner(style, glossHeight);
    const Vec2 glossEnd(size.x - corner.x, corner.y + glossHeight);
    // The gloss asks for its full height as radius and is held to half of that at most, which
    // rounds its ends.
    return Paint(size, style,
                 {.outline = [&](cairo_t* cr) { RoundedPath(cr, {0, 0}, size, style.radius); },
                  .gloss = [&](cairo_t* cr) { RoundedPath(cr, corner, glossEnd, glossHeight); },
                  .kneeY = topShare > 0 ? static_cast<float>(BoxBorder(style, glossHeight).y) : 0,
                  .kneeShare = topShare});
}

Bitmap Ellipse(glm::ivec2 size, const ShapeStyle& style) {
    constexpr Vec2 GLOSS_RADII{0.42f, 0.15f};
    const Vec2 half = Vec2(size) / 2.0f;
    const Vec2 glossRadii = half * GLOSS_RADII;
    // Puts the same gap above the gloss as in a box, 0.4 of its height: at 100 by 100 with ink of
    // 2, the gloss is 15 high and starts at 8.
    const Vec2 glossCenter(half.x, style.inkWidth + glossRadii.y * (1 + 2 * GLOSS_GAP));
    return Paint(size, style,
                 {.outline = [&](cairo_t* cr) { EllipsePath(cr, half, half); },
                  .gloss = [&](cairo_t* cr) { EllipsePath(cr, glossCenter, glossRadii); }});
}

Bitmap Polygon(glm::ivec2 size, std::span<const Vec2> points, const ShapeStyle& style) {
    return Paint(size, style, {.outline = [&](cairo_t* cr) {
                     // With no current point after this, the first line only moves to its point.
                     cairo_new_sub_path(cr);
                     for (const Vec2& point : points) cairo_line_to(cr, point.x, point.y);
                     cairo_close_path(cr);
                 }});
}

}  // namespace tarnwick::ShapePainter
