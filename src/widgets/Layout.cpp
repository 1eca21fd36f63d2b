/*
 * Sizes and places a container's children as a box, a row, a column or a grid. Layout holds the
 * settings, and Arrange hands them to an Arranger that lives for one run. It sorts the children
 * into flowing, pinned and hidden ones, fits the flowing ones to learn the content's size, settles
 * the area from that and then places them. Pinned children come last, because they align to the
 * finished size. Sizes pass through the children themselves: Fit sets them and later steps read
 * them back, so the order of the fits matters.
 */
#include "widgets/Layout.h"

#include "widgets/Widget.h"
#include "widgets/package/Attribute.h"

namespace tarnwick {
namespace {

using Widgets = std::vector<Widget*>;

Axis Other(Axis axis) { return axis == AXIS_X ? AXIS_Y : AXIS_X; }

// One run of a layout over a container's children.
class Arranger {
public:
    Arranger(const Layout& layout, const List<Ref<Widget>>& children, const Room& room)
        : _layout(layout), _room(room), _inner(layout.Inner(room)), _align(layout.alignment()) {
        for (const Ref<Widget>& child : children) {
            // An anchor decides first, so a pinned child stays out of the flow even when it is
            // hidden. With keepHidden, hidden children without an anchor flow like the others.
            const bool takesRoom = layout.keepHidden || child->TakesRoom();
            (child->placement().anchor ? _pinned : takesRoom ? _flow : _hidden).push_back(&*child);
        }
    }

    Layout::Result Run() {
        switch (_layout.kind) {
            case Layout::Kind::BOX: ArrangeBox(); break;
            case Layout::Kind::GRID: ArrangeGrid(); break;
            default: ArrangeLine(_layout.mainAxis());
        }
        for (Widget* child : _hidden) ArrangeHidden(*child);
        const Layout::Result result{_area + _layout.padding.total(),
                                    _content + _layout.padding.total()};
        // Pinned children align to the whole container, padding included, and on a scrolling axis
        // to all of the content if that is longer than the container.
        Vec2 whole = result.size;
        for (const Axis axis : BOTH_AXES) {
            if (_room.size[axis]) whole[axis] = *_room.size[axis];
            if (_layout.scrolls[axis]) whole[axis] = std::max(whole[axis], result.content[axis]);
        }
        for (Widget* child : _pinned) {
            child->Fit(Layout::RoomOf(*child, Known(whole, whole.x)));
            Align(*child, {0, 0}, whole, *child->placement().anchor);
        }
        return result;
    }

private:
    // A container as wide as its content must not make its texts wrap at that width.
    Room Known(Vec2 size, float limit) const {
        // The limit counts only when the container was given a width.
        return {{size.x, size.y}, _room.size[AXIS_X] ? limit : _inner.widthLimit};
    }

    // Where a share cannot be settled yet, the child keeps the length that it has.
    static Room Provisional(const Widget& child, const Room& area) {
        Room room = Layout::RoomOf(child, area);
        for (const Axis axis : BOTH_AXES) {
            if (child.placement().IsRelative(axis) && !room.size[axis]) {
                room.size[axis] = child.size()[axis];
            }
        }
        return room;
    }

    // A share of a length that comes from the children cannot count towards it.
    Vec2 Counted(const Widget& child) const {
        Vec2 size = child.size();
        for (const Axis axis : BOTH_AXES) {
            if (child.placement().IsRelative(axis) && !_inner.size[axis]) size[axis] = 0;
        }
        return size;
    }

    bool IsUnsettled(const Widget& child, Axis axis) const {
        return child.placement().IsRelative(axis) && !_inner.size[axis];
    }

    void SetContent(Vec2 content) {
        _content = content;
        // An axis with a given length keeps it, and the other takes the content's. Steps that read
        // _area, such as Origin and PlaceInBox, must therefore come after this call.
        _area = {_inner.size[AXIS_X].value_or(content.x), _inner.size[AXIS_Y].value_or(content.y)};
    }

    // Where a block of that size begins. What scrolls starts at the start, however long it is.
    Vec2 Origin(Vec2 block) const {
        // The spare length is negative when the block is too long: 120 in an area of 100, centred,
        // begins at -10 and sticks out on both sides. On a scrolling axis it is raised to 0.
        Vec2 spare = _area - block;
        for (const Axis axis : BOTH_AXES) {
            if (_layout.scrolls[axis]) spare[axis] = std::max(0.f, spare[axis]);
        }
        return _layout.padding.start + spare * _align;
    }

    static void Align(Widget& child, Vec2 start, Vec2 area, Vec2 fraction) {
        // A child whose pivot is its anchor is placed by that point, so its size is not taken off.
        // Centred in 100, a child 20 long goes to 40, or to 50 when placed by its pivot.
        child.PlaceAt(start + (child.pivotAsAnchor() ? area : area - child.size()) * fraction);
    }

    // Works in two passes: the first fits the children to find the content's size, and the second,
    // in PlaceInBox, fits them again now that percentages have an area to refer to.
    void ArrangeBox() {
        Vec2 content(0);
        for (Widget* child : _flow) {
            child->Fit(Provisional(*child, _inner));
            const Vec2 behindPivot =
                child->pivotAsAnchor() ? child->pivot() * child->size() : Vec2(0);
            // The far edge counts, not just the size: a child 40 wide at offset 10 needs 50, or 30
            // if it is placed by a pivot at its middle.
            content = glm::max(content, Counted(*child) + child->offset() - behindPivot);
        }
        // Pinned children add to the size only while an axis is still open. They span the padding
        // too, so it is taken off here, and Run adds it back.
        if (!_inner.size[AXIS_X] || !_inner.size[AXIS_Y]) {
            const Room outer{_room.size, _room.size[AXIS_X].value_or(_inner.widthLimit)};
            for (Widget* child : _pinned) {
                child->Fit(Provisional(*child, outer));
                if (!child->TakesRoom()) continue;
                content = glm::max(content, Counted(*child) - _layout.padding.total());
            }
        }
        SetContent(content);
        for (Widget* child : _flow) PlaceInBox(*child);
    }

    void PlaceInBox(Widget& child) const {
        child.Fit(Layout::RoomOf(child, Known(_area, _inner.widthLimit)));
        Align(child, _layout.padding.start, _area, _align);
    }

    // It keeps a true size, for code that reads it before showing it.
    void ArrangeHidden(Widget& child) const {
        if (_layout.kind == Layout::Kind::BOX) return PlaceInBox(child);
        child.Fit(Layout::RoomOf(child, _layout.Cell(Known(_area, _inner.widthLimit))));
    }

    bool Grows(const Widget& child, Axis main) const {
        // Without a known length there is no spare room to share out, so the child is measured
        // like its siblings.
        return child.placement().grow > 0 && _inner.size[main];
    }

    // In a row, a child as wide as its content wraps where its siblings leave it no more room.
    float WidthLeftFor(const Widget& child, float gaps) const {
        float taken = gaps;
        float later = 0;
        bool passed = false;
        for (const Widget* sibling : _flow) {
            if (sibling == &child) {
                passed = true;
            } else if (!Grows(*sibling, AXIS_X)) {
                // Later siblings without a set width can still wrap, so they hold back at most
                // half of what is left. With a limit of 300, gaps of 10 and a fixed sibling of 90,
                // 200 is left; a later sibling 150 wide reserves 100 of it, and this child gets
                // 100.
                const bool yields = passed && !sibling->placement().size[AXIS_X];
                (yields ? later : taken) += sibling->width();
            }
        }
        const float left = std::max(1.f, _inner.widthLimit - taken);
        return left - std::min(later, left / 2);
    }

    // Gives each child of a row or column its length, and answers their sum with the gaps.
    float MeasureLine(Axis main, std::vector<Room>& rooms) const {
        const float gaps = _layout.gap[main] * std::max(0.f, static_cast<float>(_flow.size()) - 1);
        const auto wraps = [&](const Widget& child) {
            return main == AXIS_X && !child.placement().size[AXIS_X] &&
                   _inner.widthLimit != UNLIMITED;
        };
        float length = gaps;
        float growth = 0;
        // Children that do not wrap are fitted first, because WidthLeftFor reads the widths of the
        // siblings. The growing ones wait for the loop below, when the length taken by all others
        // is known.
        for (const bool wrapping : {false, true}) {
            for (size_t i = 0; i < _flow.size(); ++i) {
                Widget& child = *_flow[i];
                if (Grows(child, main) || wraps(child) != wrapping) continue;
                rooms[i] = Provisional(child, _inner);
                if (wrapping) rooms[i].widthLimit = WidthLeftFor(child, gaps);
                child.Fit(rooms[i]);
                length += child.size()[main];
            }
        }
        for (const Widget* child : _flow)
            growth += Grows(*child, main) ? child->placement().grow : 0;
        const float spare = std::max(0.f, _inner.size[main].value_or(0) - length);
        for (size_t i = 0; i < _flow.size(); ++i) {
            Widget& child = *_flow[i];
            if (!Grows(child, main)) continue;
            rooms[i] = Provisional(child, _inner);
            // Spare room is split by weight: with 90 to spare, weights 1 and 2 get 30 and 60. Only
            // growing children get here, so growth is above zero.
            rooms[i].size[main] = spare * child.placement().grow / growth;
            child.Fit(rooms[i]);
            length += child.size()[main];
        }
        return length;
    }

    void ArrangeLine(Axis main) {
        const Axis cross = Other(main);
        // Each child's room is kept so that a second fit can change the cross length without
        // losing the main one.
        std::vector<Room> rooms(_flow.size());
        Vec2 content(0);
        content[main] = MeasureLine(main, rooms);
        for (const Widget* child : _flow) {
            content[cross] = std::max(content[cross], Counted(*child)[cross]);
        }
        for (size_t i = 0; i < _flow.size(); ++i) {
            Widget& child = *_flow[i];
            // A percentage across the line waits for the other children: in a row without a
            // height, beside a child 40 high, one of 100% counts as 0 at first and then gets 40.
            // The new fit may change its main length too, so the sum is corrected around it.
            if (!IsUnsettled(child, cross)) continue;
            content[main] -= child.size()[main];
            rooms[i].size[cross] = child.placement().size[cross]->Of(content[cross]);
            child.Fit(rooms[i]);
            content[main] += child.size()[main];
        }
        SetContent(content);

        float gap = _layout.gap[main];
        if (_layout.spread && _flow.size() > 1 && _area[main] > content[main]) {
            // Spreading widens the gaps: an area of 300 with content of 240 and three children
            // adds 30 to each of the two gaps. The content then counts as filling the area, so
            // Origin finds nothing to align along the line.
            gap += (_area[main] - content[main]) / static_cast<float>(_flow.size() - 1);
            content[main] = _area[main];
        }
        Vec2 cursor = Origin(content);
        for (Widget* child : _flow) {
            Vec2 corner = cursor;
            // Origin has aligned the block as a whole; this aligns each child within the block's
            // thickness.
            corner[cross] += (content[cross] - child->size()[cross]) * _align[cross];
            Layout::PlaceCorner(*child, corner);
            cursor[main] += child->size()[main] + gap;
        }
    }

    size_t ColumnCount(float cellWidth) const {
        const float step = cellWidth + _layout.gap.x;
        float columns = static_cast<float>(_layout.columns);
        // The last column has no gap after it, so one gap is added to the width before dividing: a
        // limit of 320 with cells of 100 and gaps of 10 gives 330 / 110 = 3 columns.
        if (columns == 0)
            columns = std::floor((_inner.widthLimit + _layout.gap.x) / std::max(1.f, step));
        const auto count = static_cast<float>(_flow.size());
        // Where the grid has no set width, or the number is not finite, there are no more columns
        // than children. The result is at least 1, since ArrangeGrid divides by it.
        if (!_inner.size[AXIS_X] || !std::isfinite(columns)) columns = std::min(columns, count);
        return static_cast<size_t>(std::max(1.f, columns));
    }

    void ArrangeGrid() {
        const Room cell = _layout.Cell(_inner);
        float cellWidth = 0;
        for (Widget* child : _flow) {
            child->Fit(Provisional(*child, cell));
            cellWidth = std::max(cellWidth, child->width());
        }
        // With no rows, taking off the last gap below would leave a negative height.
        if (_flow.empty()) return SetContent({0, 0});

        const size_t columns = ColumnCount(cellWidth);
        // The division rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
        std::vector<float> rowHeights((_flow.size() + columns - 1) / columns);
        for (size_t i = 0; i < _flow.size(); ++i) {
            rowHeights[i / columns] = std::max(rowHeights[i / columns], _flow[i]->height());
        }
        Vec2 content(static_cast<float>(columns) * (cellWidth + _layout.gap.x), 0);
        for (const float height : rowHeights) content.y += height + _layout.gap.y;
        // The sums above put a gap after the last column and the last row, which is taken off
        // here.
        content -= _layout.gap;
        SetContent(content);

        float step = cellWidth + _layout.gap.x;
        if (_layout.spread && columns > 1 && _area.x > content.x) {
            step += (_area.x - content.x) / static_cast<float>(columns - 1);
            content.x = _area.x;
        }
        Vec2 rowStart = Origin(content);
        for (size_t i = 0; i < _flow.size(); ++i) {
            const float left = static_cast<float>(i % columns) * step;
            // Each child is centred across its cell but sits at the top of its row, whatever the
            // alignment.
            Layout::PlaceCorner(*_flow[i],
                                rowStart + Vec2(left + (cellWidth - _flow[i]->width()) / 2, 0));
            if (i % columns == columns - 1) rowStart.y += rowHeights[i / columns] + _layout.gap.y;
        }
    }

    const Layout& _layout;
    const Room _room;
    const Room _inner;
    const Vec2 _align;
    Widgets _flow;
    Widgets _pinned;
    Widgets _hidden;
    // Inside the padding: what the children cover, and what the container offers them.
    Vec2 _content{0, 0};
    Vec2 _area{0, 0};
};

}  // namespace

bool Layout::SetAttribute(const Attribute& attribute) {
    if (attribute.Is("layout")) {
        kind = attribute.AsOneOf<Kind>({{"box", Kind::BOX},
                                        {"row", Kind::ROW},
                                        {"column", Kind::COLUMN},
                                        {"grid", Kind::GRID}});
    } else if (attribute.Is("columns")) {
        // A number of columns is enough to make the layout a grid.
        kind = Kind::GRID;
        columns = attribute.AsInt();
    } else if (attribute.Is("pad")) {
        padding = attribute.AsPadding();
    } else if (attribute.Is("gap")) {
        gap = attribute.AsPair();
    } else if (attribute.Is("align")) {
        align = attribute.AsAlignment();
    } else if (attribute.Is("spread")) {
        spread = attribute.AsFlag();
    } else if (attribute.Is("keepHidden")) {
        keepHidden = attribute.AsFlag();
    } else {
        // False tells the caller that the attribute is not one of the layout's.
        return false;
    }
    return true;
}

Layout::Result Layout::Arrange(const List<Ref<Widget>>& children, const Room& room) const {
    return Arranger(*this, children, room).Run();
}

Vec2 Layout::alignment() const {
    // A scrolling width starts at the left like a box does; other kinds centre their children
    // across by default.
    const bool fromLeft = kind == Kind::BOX || scrolls[AXIS_X];
    return {align[AXIS_X].value_or(fromLeft ? 0 : 0.5f),
            align[AXIS_Y].value_or(kind == Kind::ROW ? 0.5f : 0)};
}

Room Layout::Inner(const Room& room) const {
    Room inner = room;
    for (const Axis axis : BOTH_AXES) {
        // An axis without a length stays open, to be settled by the content. Padding larger than
        // the room leaves 0, not a negative length.
        if (room.size[axis])
            inner.size[axis] = std::max(0.f, *room.size[axis] - padding.total()[axis]);
    }
    inner.widthLimit =
        scrolls[AXIS_X] ? UNLIMITED : std::max(1.f, room.widthLimit - padding.total().x);
    return inner;
}

Room Layout::Cell(const Room& inner) const {
    if (kind != Kind::GRID || columns < 1) return inner;
    const auto share = [&](float width) {
        // The inverse of the sum in ColumnCount: 320 in 3 columns with gaps of 10 gives 330 / 3 -
        // 10 = 100 for each cell.
        return (width + gap.x) / static_cast<float>(columns) - gap.x;
    };
    Room cell = inner;
    if (inner.size[AXIS_X]) cell.size[AXIS_X] = share(*inner.size[AXIS_X]);
    cell.widthLimit = share(inner.widthLimit);
    return cell;
}

Room Layout::RoomOf(const Widget& child, const Room& area) {
    const Placement& placement = child.placement();
    Room room;
    // A child with a width of its own gets no limit from the area. Only percentages are turned
    // into lengths here, and one whose area is still open stays unset, which Provisional relies
    // on.
    if (!placement.size[AXIS_X]) room.widthLimit = area.widthLimit;
    for (const Axis axis : BOTH_AXES) {
        if (placement.IsRelative(axis) && area.size[axis]) {
            room.size[axis] = placement.size[axis]->Of(*area.size[axis]);
        }
    }
    return room;
}

void Layout::PlaceCorner(Widget& child, Vec2 topLeft) {
    // PlaceAt expects the pivot's point for such a child: with a pivot of 0.5 and a size of 40,
    // that is 20 past the corner.
    child.PlaceAt(child.pivotAsAnchor() ? topLeft + child.pivot() * child.size() : topLeft);
}

}  // namespace tarnwick
