/*
 * Shows a long list through few items, by filling only the slots in view. A layout pass measures
 * one sample item, derives the content's extent and origin from its size, gives the extent to the
 * pane, then fills the slots in view and places their items. Scrolling asks for another pass once
 * the range of slots has changed. In a looping list, slots run on past both ends and wrap to
 * indices.
 */
#include "widgets/ListView.h"

namespace tarnwick {
namespace {

// Unlike % this is never negative.
int Wrap(int value, int count) { return (value % count + count) % count; }

}  // namespace

void ListView::SetVirtual() {
    pane();
    if (_virtual) return;
    // Read first, since putting the items away empties the list.
    const int count = childCount();
    Batch([&] {
        while (childCount() > 0) PutAway(children().back());
        _virtual = true;
        SetItemCount(count);
    });
}

void ListView::SetVirtualAndLoop() {
    _loops = pane().endless = true;
    SetVirtual();
    // SetVirtual returns early if the list was virtual already, so the change to looping needs its
    // own refresh.
    Refresh();
}

int ListView::IndexOfSlot(int slot) const {
    return _loops ? Wrap(slot, std::max(1, _virtualCount)) : slot;
}

float ListView::stride() const {
    // At least 1, since SlotsInView divides by it even before an item has been measured.
    return std::max(1.f, (_itemSize + layout().gap)[layout().mainAxis()]);
}

Rect ListView::SlotRect(int slot) const {
    // Wrap keeps the column in range before the start too, and slot - column then divides evenly:
    // with 3 columns, slot -1 is column 2 of row -1.
    const int column = Wrap(slot, columnCount());
    Vec2 corner = _origin + Vec2(static_cast<float>(column) * (_itemSize.x + layout().gap.x), 0);
    corner[layout().mainAxis()] += static_cast<float>((slot - column) / columnCount()) * stride();
    return {corner.x, corner.y, _itemSize.x, _itemSize.y};
}

// Never empty while there are items, so that there is one to measure.
ListView::SlotRange ListView::SlotsInView() const {
    if (_virtualCount == 0) return {};
    const Axis axis = layout().mainAxis();
    const float start = contentOffset()[axis] - _origin[axis];
    const float length = _itemSize[axis] > 0 ? pane().viewSize()[axis] : 0;
    const int first = Math::FloorToInt(start / stride());
    // At least one row, even while the item size is still 0. With a start of 150, a stride of 100
    // and a length of 250, rows 1 to 3 are in view; with 2 columns these are slots 2 to 7.
    const int last = std::max(first + 1, Math::CeilToInt((start + length) / stride()));
    if (_loops) return {first * columnCount(), last * columnCount()};
    const int begin = Math::Clamp(first * columnCount(), 0, _virtualCount - 1);
    return {begin, Math::Clamp(last * columnCount(), begin + 1, _virtualCount)};
}

void ListView::FillSlots(SlotRange range) {
    const bool renderAll = std::exchange(_itemsStale, false);
    _filled = range;
    std::erase_if(_itemBySlot, [&](const auto& entry) {
        const auto& [slot, item] = entry;
        if (!item) return true;
        const bool stays =
            slot >= range.begin && slot < range.end && Suits(item, IndexOfSlot(slot));
        if (!stays) PutAway(item);
        return !stays;
    });
    // Rendering may end the list's life, so that is checked before each slot.
    for (int slot = range.begin; slot < range.end && IsAlive(); ++slot) {
        const bool isNew = !_itemBySlot.contains(slot);
        if (isNew) {
            _itemBySlot[slot] = TakeItem(UrlOf(IndexOfSlot(slot)));
            // Slots are filled in rising order, so those before this one are children by now: in a
            // range from 4, slot 6 becomes child 2.
            AddChildAt(_itemBySlot[slot], slot - range.begin);
        }
        if (isNew || renderAll) Render(IndexOfSlot(slot), *_itemBySlot[slot]);
    }
}

Vec2 ListView::Arrange(const Room& room) {
    return _virtual ? ArrangeVirtual(room) : Container::Arrange(room);
}

Vec2 ListView::ArrangeVirtual(const Room& room) {
    const Layout& rules = layout();
    const Room cell = rules.Cell(rules.Inner(room));
    if (_virtualCount == 0 || _itemBySlot.empty()) FillSlots(SlotsInView());
    if (!_itemBySlot.empty()) {
        Widget& sample = *_itemBySlot.begin()->second;
        sample.Fit(Layout::RoomOf(sample, cell));
        _itemSize = sample.size();
    }

    const Axis axis = rules.mainAxis();
    Vec2 counts(columnCount(), 1);
    counts[axis] = static_cast<float>((_virtualCount + columnCount() - 1) / columnCount());
    const Vec2 content =
        glm::max(counts * (_itemSize + rules.gap) - rules.gap, 0.f) + rules.padding.total();
    const Vec2 view(room.size[AXIS_X].value_or(content.x), room.size[AXIS_Y].value_or(content.y));
    _origin = rules.padding.start + glm::max(view - content, 0.f) * rules.alignment();
    pane().SetExtent(view, content);

    // Must follow SetExtent, which sets the view size and may clamp the offset that SlotsInView
    // reads.
    FillSlots(SlotsInView());
    for (const auto& [slot, item] : _itemBySlot) {
        item->Fit(Layout::RoomOf(*item, cell));
        const Rect rect = SlotRect(slot);
        Layout::PlaceCorner(*item, {rect.x, rect.y});
    }
    return view;
}

void ListView::OnScrolled() {
    if (_virtual && SlotsInView() != _filled) InvalidateLayout();
}

}  // namespace tarnwick
