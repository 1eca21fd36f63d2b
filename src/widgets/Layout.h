#pragma once

#include "engine/core/List.h"
#include "engine/core/Owner.h"
#include "widgets/Placement.h"

namespace tarnwick {

class Attribute;
class Widget;

// How a container sizes and places its children.
struct Layout {
    enum class Kind { BOX, ROW, COLUMN, GRID };

    struct Result {
        Vec2 size;
        // What the children cover, with the padding.
        Vec2 content;
    };

    bool SetAttribute(const Attribute& attribute);
    Result Arrange(const List<Ref<Widget>>& children, const Room& room) const;

    Axis mainAxis() const { return kind == Kind::ROW ? AXIS_X : AXIS_Y; }
    // From 0 for left or top to 1 for right or bottom.
    Vec2 alignment() const;
    // What is left of a container's room inside the padding, and of that for one cell of a grid.
    Room Inner(const Room& room) const;
    Room Cell(const Room& inner) const;
    // The room of a child in an area, whose size settles the child's percentages.
    static Room RoomOf(const Widget& child, const Room& area);
    static void PlaceCorner(Widget& child, Vec2 topLeft);

    Kind kind = Kind::BOX;
    Padding padding;
    Vec2 gap{0, 0};
    // Unset, the usual one for the kind.
    std::array<std::optional<float>, 2> align;
    // Zero is as many as fit.
    int columns = 0;
    bool spread = false;
    bool keepHidden = false;
    std::array<bool, 2> scrolls{false, false};
};

}  // namespace tarnwick
