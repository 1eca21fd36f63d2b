#pragma once

#include <vector>

#include "engine/canvas/ShapeStyle.h"

namespace tarnwick {

class Attribute;
class Canvas;

// The shape that is drawn behind a widget.
struct Backdrop {
    enum class Kind { BOX, ELLIPSE, POLYGON, SPOTLIGHT };

    Backdrop();

    static bool IsAttribute(const Attribute& attribute);
    void SetAttribute(const Attribute& attribute);
    // Whether it covers the widget, and so stops touches.
    bool IsSolid() const {
        return kind != Kind::SPOTLIGHT && (style.top.a > 0 || style.bottom.a > 0);
    }
    void Draw(Canvas& canvas, const Rect& rect, const Fill& fill) const;

    Kind kind = Kind::BOX;
    ShapeStyle style;
    // A polygon's corners, in fractions of the widget's size.
    std::vector<Vec2> points;

private:
    void DrawBox(Canvas& canvas, Rect rect, Fill fill) const;
    void DrawSpotlight(Canvas& canvas, const Rect& hole) const;
};

}  // namespace tarnwick
