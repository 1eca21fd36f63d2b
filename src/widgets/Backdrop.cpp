/*
 * Reads a backdrop's attributes into its kind, style and points, and later turns these into canvas
 * calls. Draw first sends a spotlight on its own way, then drops what has no colour, no size or no
 * fill, and then picks the call for the kind. Boxes pass through DrawBox, which reshapes bars that
 * fill from one side. A spotlight is the reverse of the other kinds: it paints all round the
 * rectangle and leaves the rectangle itself open.
 */
#include "widgets/Backdrop.h"

#include "engine/canvas/Canvas.h"
#include "widgets/package/Attribute.h"

namespace tarnwick {
namespace {

constexpr Color CLEAR{0, 0, 0, 0};
constexpr Color INK = Color::Hex(0x1c1a33);
// The lip of a fill that names none is its bottom colour in shade.
constexpr Color LIP_SHADE{0.66f, 0.66f, 0.74f, 1};
constexpr float SPOTLIGHT_REACH = 2 * DESIGN_HEIGHT;

}  // namespace

Backdrop::Backdrop() : style{.top = CLEAR, .bottom = CLEAR, .ink = INK} {}

// This list must name all that SetAttribute handles, because the last branch there reads any other
// name as a polygon's points.
bool Backdrop::IsAttribute(const Attribute& attribute) {
    static constexpr std::string_view NAMES[] = {"fill", "radius", "ink",   "inkColor",
                                                 "lip",  "gloss",  "shape", "points"};
    return std::ranges::find(NAMES, attribute.name) != std::end(NAMES);
}

void Backdrop::SetAttribute(const Attribute& attribute) {
    if (attribute.Is("fill")) {
        const Palette palette = attribute.AsPalette();
        style.top = palette.top;
        style.bottom = palette.bottom.value_or(palette.top);
        style.lip = palette.lip.value_or(style.bottom * LIP_SHADE);
    } else if (attribute.Is("radius")) {
        style.radius = attribute.AsNumber();
    } else if (attribute.Is("ink")) {
        style.inkWidth = attribute.AsNumber();
    } else if (attribute.Is("inkColor")) {
        style.ink = attribute.AsColor();
    } else if (attribute.Is("lip")) {
        style.lipHeight = attribute.AsNumber();
    } else if (attribute.Is("gloss")) {
        style.gloss = attribute.AsNumber();
    } else if (attribute.Is("shape")) {
        kind = attribute.AsOneOf<Kind>(
            {{"box", Kind::BOX}, {"ellipse", Kind::ELLIPSE}, {"spotlight", Kind::SPOTLIGHT}});
    } else {
        const List<float> numbers = attribute.AsNumbers();
        if (numbers.Count() < 6 || numbers.Count() % 2)
            attribute.Reject("takes three or more pairs");
        kind = Kind::POLYGON;
        points.clear();
        for (int i = 0; i < numbers.Count(); i += 2)
            points.emplace_back(numbers[i], numbers[i + 1]);
    }
}

void Backdrop::Draw(Canvas& canvas, const Rect& rect, const Fill& fill) const {
    // This comes before the checks on size and fill, so a hole of no size still shades its
    // surroundings.
    if (kind == Kind::SPOTLIGHT) return DrawSpotlight(canvas, rect);
    if (!IsSolid() && style.inkWidth == 0) return;
    if (rect.width <= 0 || rect.height <= 0 || fill.amount == 0) return;
    if (kind == Kind::BOX) return DrawBox(canvas, rect, fill);
    if (kind == Kind::ELLIPSE) return canvas.DrawEllipse(rect, style, fill);

    std::vector<Vec2> corners = points;
    for (Vec2& corner : corners) corner *= Vec2(rect.width, rect.height);
    canvas.DrawPolygon(corners, style);
}

// A bar is made shorter rather than cut, so that it keeps its round end while there is room for it.
void Backdrop::DrawBox(Canvas& canvas, Rect rect, Fill fill) const {
    if (fill.method == Fill::Method::FROM_LEFT || fill.method == Fill::Method::FROM_RIGHT) {
        const float filled = rect.width * fill.amount;
        // With a radius of 10 and a bar of 200 by 30, an amount of 0.05 fills 10. The width is
        // held at 20, enough for both round ends, and the amount becomes 10 / 20 = 0.5 of that. At
        // 0.5 the width is 100 and the amount 1. Draw has returned already for a zero amount,
        // which would divide zero by zero where the radius is 0.
        const float width = std::max(filled, std::min({2 * style.radius, rect.height, rect.width}));
        if (fill.method == Fill::Method::FROM_RIGHT) rect.x = rect.right() - width;
        rect.width = width;
        fill.amount = filled / width;
    }
    canvas.DrawBox(rect, style, fill);
}

// Four slabs round the hole, and inside it the part of a ring that rounds its corners.
void Backdrop::DrawSpotlight(Canvas& canvas, const Rect& hole) const {
    const ShapeStyle shade = ShapeStyle::Flat(style.top);
    const float reach = SPOTLIGHT_REACH;
    // The upper and lower slabs take in the outer corners, and the side slabs are only as high as
    // the hole. So none overlap, which would show as a darker patch in a translucent shade.
    canvas.DrawBox({-reach, -reach, hole.width + 2 * reach, reach}, shade);
    canvas.DrawBox({-reach, hole.height, hole.width + 2 * reach, reach}, shade);
    canvas.DrawBox({-reach, 0, reach, hole.height}, shade);
    canvas.DrawBox({hole.width, 0, reach, hole.height}, shade);

    // A radius of 8 gives a box that stands 8 outside the hole, with corners of 16 and ink 8 wide.
    // The clip keeps the ring off the slabs, which have painted that area already.
    const float radius = std::min({style.radius, hole.width / 2, hole.height / 2});
    if (radius <= 0) return;
    ShapeStyle ring = ShapeStyle::Flat(CLEAR, 2 * radius);
    ring.ink = style.top;
    ring.inkWidth = radius;
    const Canvas::Scope scope(canvas);
    canvas.Clip(hole);
    canvas.DrawBox({-radius, -radius, hole.width + 2 * radius, hole.height + 2 * radius}, ring);
}

}  // namespace tarnwick
