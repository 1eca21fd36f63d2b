/*
 * Keeps a widget's size and place current. A change of size ends in InvalidateLayout, which marks
 * the layout stale and runs Relayout at once, unless a hold is on, the widget isn't alive, or it
 * is hidden and may wait for LayOutWaiting. Resize repeats Measure while the layout goes stale
 * again, up to a limit, and Relayout passes a changed size up to the parent. Fit and PlaceAt take
 * the room and slot they are given, and don't invalidate the parent themselves.
 */
#include "widgets/Container.h"
#include "widgets/Widget.h"

namespace tarnwick {
namespace {

// Arranging can change what was arranged, as when a virtual list renders its items.
constexpr int MAX_LAYOUT_PASSES = 6;
constexpr Relation POSITION_RELATIONS = Relation::LEFT | Relation::CENTER | Relation::RIGHT |
                                        Relation::AFTER | Relation::TOP | Relation::MIDDLE |
                                        Relation::BOTTOM | Relation::BELOW;

// A count rather than a flag, so that holds nest: SetSize inside a Batch goes from 1 to 2 and back
// to 1, and layout still waits for the outer one.
class Hold {
public:
    explicit Hold(int& holds) : _holds(++holds) {}
    ~Hold() { --_holds; }

private:
    int& _holds;
};

}  // namespace

void Widget::SetOffset(Vec2 offset) {
    if (std::exchange(_offset, offset) == offset) return;
    if (_relations) _relations->Accept(POSITION_RELATIONS);
    onBoundsChanged.Send();
    // How far a box scrolls depends on where its children lie.
    if (_parent && _parent->scrollPane() && _parent->layout().kind == Layout::Kind::BOX) {
        InvalidateParentLayout();
    }
}

void Widget::Center() {
    _placement.anchor = Vec2(0.5f);
    SetOffset({0, 0});
    // Needed besides SetOffset, which returns early when the offset is already zero and knows
    // nothing of the anchor.
    InvalidateParentLayout();
}

void Widget::SetSize(Vec2 size) {
    Batch([&] {
        SetWidth(size.x);
        SetHeight(size.y);
    });
}

void Widget::SetLength(Axis axis, std::optional<Length> length) {
    // Grown by its parent, a widget 100 long may stand at 180. Setting 100 again must still go
    // through, to clear grow and the room that holds it there.
    const bool grew = _placement.grow > 0 && _room.size[axis] && !_placement.IsRelative(axis);
    if (_placement.size[axis] == length && !grew) return;
    const bool wasRelative = _placement.IsRelative(axis);
    if (grew) _placement.grow = 0;
    _placement.size[axis] = length;
    // Measure prefers the room to the placement, so the old room would hide the new length.
    _room.size[axis].reset();
    InvalidateLayout();
    if (grew || wasRelative || _placement.IsRelative(axis)) InvalidateParentLayout();
}

void Widget::MakeFullScreen() {
    _placement.anchor = Vec2(0);
    SetOffset({0, 0});
    for (const Axis axis : BOTH_AXES) SetLength(axis, Length{.share = 1});
}

void Widget::SetPivot(Vec2 pivot, bool asAnchor) {
    _pivot = pivot;
    if (std::exchange(_pivotAsAnchor, asAnchor) || asAnchor) InvalidateParentLayout();
}

void Widget::Batch(const std::function<void()>& changes) {
    {
        const Hold hold(_layoutHolds);
        changes();
    }
    // Only with the hold released can this lay out; inside an outer batch it leaves the stale mark
    // to that one.
    if (_layoutStale) InvalidateLayout();
}

void Widget::InvalidateLayout() {
    _layoutStale = true;
    if (_layoutHolds > 0 || !IsAlive()) return;
    _layoutWaits = MayWaitToLayOut();
    if (!_layoutWaits) Relayout();
}

// Nothing sees a hidden widget's layout but code that asks for its size or place, and the parent
// that places it: unless that parent sizes hidden children too, or something follows its bounds.
bool Widget::MayWaitToLayOut() const {
    return !shown() && LaysOutWhenNeeded() && !_relations && onBoundsChanged.IsEmpty() &&
           !(_parent && _parent->SizesHiddenChildren());
}

void Widget::LayOutWaiting() {
    _layoutWaits = false;
    if (_layoutStale && _layoutHolds == 0 && IsAlive()) Relayout();
}

void Widget::Relayout() {
    const Vec2 before = _size;
    Resize();
    if (_size != before || _hideEmpty) InvalidateParentLayout();
}

void Widget::InvalidateParentLayout() {
    if (_parent) static_cast<Widget*>(_parent)->InvalidateLayout();
}

void Widget::Fit(const Room& room) {
    if (!_layoutStale && room == _room) return;
    _room = room;
    Resize();
}

void Widget::PlaceAt(Vec2 slot) {
    if (std::exchange(_slot, slot) != slot) AnnounceBounds();
}

void Widget::Resize() {
    _layoutWaits = false;
    const Vec2 before = _size;
    {
        const Hold hold(_layoutHolds);
        int passes = 0;
        do {
            // Cleared before Measure, so that a change made while arranging marks it again and
            // brings another pass. If the sixth pass leaves it marked, the next Fit won't skip.
            _layoutStale = false;
            _size = Measure();
        } while (_layoutStale && ++passes < MAX_LAYOUT_PASSES);
    }
    if (_size == before) return;
    if (_relations) _relations->Accept(Relation::SIZE);
    AnnounceBounds();
}

// The room comes first, then the widget's own length, then what the content needs. Each further
// turn of the loop fixes one axis, so Arrange runs three times at most. With a least width of 120
// and content needing 80 by 40, the width becomes 120 and the content is arranged again for its
// height.
Vec2 Widget::Measure() {
    const auto limited = [&](Axis axis, float length) {
        return Math::Clamp(length, _placement.minSize[axis], _placement.maxSize[axis]);
    };
    // A share that no parent has settled yet is one of the stage.
    const Vec2 stage(DESIGN_WIDTH, DESIGN_HEIGHT);
    Room own = _room;
    for (const Axis axis : BOTH_AXES) {
        auto& length = own.size[axis];
        if (!length && _placement.size[axis]) length = _placement.size[axis]->Of(stage[axis]);
        if (length) length = limited(axis, *length);
    }
    if (_placement.maxSize.x != UNLIMITED) own.widthLimit = _placement.maxSize.x;

    // Content that is outside the limits on an axis is arranged again, within them.
    while (true) {
        own.widthLimit = own.size[AXIS_X].value_or(own.widthLimit);
        const Vec2 needed = Arrange(own);
        const auto exceeds = [&](Axis axis) {
            return !own.size[axis] && limited(axis, needed[axis]) != needed[axis];
        };
        if (!exceeds(AXIS_X) && !exceeds(AXIS_Y)) {
            return {own.size[AXIS_X].value_or(needed.x), own.size[AXIS_Y].value_or(needed.y)};
        }
        const Axis axis = exceeds(AXIS_X) ? AXIS_X : AXIS_Y;
        own.size[axis] = limited(axis, needed[axis]);
    }
}

void Widget::AnnounceBounds() {
    if (_relations) _relations->Follow();
    onBoundsChanged.Send();
}

}  // namespace tarnwick
