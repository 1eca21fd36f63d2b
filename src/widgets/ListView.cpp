/*
 * Keeps a list's items in step with a count, and handles their selection, clicks and scrolling. A
 * plain list has one child for each item, taken from _spare or created, and passes it to the
 * renderer at once. A virtual list records the count, marks its items stale and asks for a new
 * layout; its items are found by slot in _itemBySlot. In a looping list slots run on past the
 * count, so IndexOfSlot leads from a slot to its item, and ItemRect picks the slot for an index.
 */
#include "widgets/ListView.h"

#include "widgets/Button.h"
#include "widgets/package/Attribute.h"

namespace tarnwick {
namespace {

float StartOf(const Rect& rect, Axis axis) { return axis == AXIS_X ? rect.x : rect.y; }
float EndOf(const Rect& rect, Axis axis) { return axis == AXIS_X ? rect.right() : rect.bottom(); }

}  // namespace

ListView::ListView() { SetLayout({.kind = Layout::Kind::COLUMN}); }

void ListView::Dispose() {
    // Spare items have been removed from the children, so the list has to dispose of them itself.
    for (const Ref<Container>& item : std::exchange(_spare, {})) {
        if (item) item->Dispose();
    }
    Container::Dispose();
}

bool ListView::SetAttribute(const Attribute& attribute) {
    if (attribute.Is("item")) {
        const auto item = UiPackage::Resolve(attribute.package, "component", attribute.value);
        if (!item) attribute.Reject("names no component");
        _itemUrl = UiAddress{item.package->name(), item.node->Require("name")}.url();
    } else if (attribute.Is("count")) {
        SetItemCount(attribute.AsInt());
    } else if (attribute.Is("selection")) {
        _selectsOnClick = attribute.AsOneOf<bool>({{"none", false}, {"single", true}});
    } else if (attribute.Is("virtual")) {
        // The flag only switches this on; a false value leaves the list as it is.
        if (attribute.AsFlag()) SetVirtual();
    } else if (attribute.Is("loop")) {
        if (attribute.AsFlag()) SetVirtualAndLoop();
    } else if (attribute.Is("snap")) {
        if (attribute.AsFlag())
            pane().snap = [this](Vec2 position) { return SnapToItem(position); };
    } else if (attribute.Is("page")) {
        FollowController(attribute);
    } else {
        return Container::SetAttribute(attribute);
    }
    return true;
}

ScrollPane& ListView::pane() const {
    // Callers that must also work without scrolling, such as ScrollToItem, check scrollPane()
    // first.
    if (!scrollPane()) Fail("{0} does not scroll", Describe());
    return *scrollPane();
}

void ListView::FollowController(const Attribute& attribute) {
    _pageController = Must(attribute.component).GetController(attribute.value);
    _pageController->AddRule({this, [this](int page) {
                                  // List and controller each tell the other. SetSelectedIndex
                                  // stores the index before it calls the controller, so the rule
                                  // then finds the same page and the exchange ends.
                                  if (page != _selected) SetSelectedIndex(page);
                              }});
}

void ListView::SetItemCount(int count) {
    if (count < 0) Fail("{0} cannot have {1} items", Describe(), count);
    if (_virtual) {
        _virtualCount = count;
        _filled = {};
        _itemsStale = true;
        return InvalidateLayout();
    }
    // Surplus items go first, which makes them available to TakeItem in the loop.
    Batch([&] {
        while (childCount() > count) PutAway(children().back());
        // The renderer runs inside this loop and may dispose of the list, so each round checks
        // that it is alive.
        for (int index = 0; index < count && IsAlive(); ++index) {
            if (index < childCount() && !Suits(GetChildAt(index), index))
                PutAway(GetChildAt(index));
            // Checked again because putting an item away moves the next one to this index, and
            // that one may suit. If the children are A and B and the first should be B, A goes and
            // B is kept.
            if (index == childCount() || !Suits(GetChildAt(index), index)) {
                AddChildAt(TakeItem(UrlOf(index)), index);
            }
            Render(index, *GetChildAt(index));
        }
        while (childCount() > count) PutAway(children().back());
    });
}

Ref<Container> ListView::AddItem(const std::string& url) {
    if (_virtual) Fail("{0} is virtual, and takes only a count", Describe());
    const Ref<Container> item = TakeItem(url.empty() ? UrlOf(childCount()) : url);
    AddChild(item);
    return item;
}

// Without a provider any item will do, such as those that the package put in the list.
bool ListView::Suits(const Ref<Widget>& item, int index) const {
    const Ref<Container> component = item.As<Container>();
    return !itemProvider || (component && component->componentUrl() == UrlOf(index));
}

Ref<Container> ListView::TakeItem(const std::string& url) {
    if (url.empty()) Fail("{0} names no item component", Describe());
    // The item put away last is reused first. It may have been hidden while in use, so it is made
    // visible again.
    for (int i = _spare.Count() - 1; i >= 0; --i) {
        const Ref<Container> item = _spare[i];
        if (!item || item->componentUrl() != url) continue;
        _spare.RemoveAt(i);
        item->SetVisible(true);
        return item;
    }
    return UiPackage::Create(url);
}

// The item is taken by value: callers pass a reference from the child list, which RemoveChild
// changes. An item without a component address could not be matched by TakeItem, so it is disposed
// of instead of kept.
void ListView::PutAway(Ref<Widget> item) {
    RemoveChild(item);
    const Ref<Container> component = item.As<Container>();
    component && !component->componentUrl().empty() ? _spare.Add(component) : item->Dispose();
}

void ListView::Render(int index, Widget& item) {
    // The selection is shown first, so the renderer sees it and has the last word.
    ShowSelection(index, item);
    _renderer(index, item);
}

void ListView::OnChildrenChanged() {
    for (const Ref<Widget>& item : children()) {
        if (!item->opaque()) item->SetOpaque(true);
    }
}

Ref<Widget> ListView::FindItem(int index) const {
    if (index < 0 || index >= itemCount()) {
        Fail("{0} has no item {1} among its {2}", Describe(), index, itemCount());
    }
    if (!_virtual) return GetChildAt(index);
    for (const auto& [slot, item] : _itemBySlot) {
        if (IndexOfSlot(slot) == index) return item;
    }
    // A valid index in a virtual list may have no item at the moment, so callers must expect null.
    return nullptr;
}

int ListView::IndexOf(const Ref<Widget>& widget) const {
    // A widget anywhere inside an item counts as that item, so the target of a touch can be passed
    // as it is.
    const auto holds = [&](const Ref<Widget>& item) { return widget && widget->IsInside(item); };
    if (!_virtual) return children().FindIndex(holds);
    for (const auto& [slot, item] : _itemBySlot) {
        if (holds(item)) return IndexOfSlot(slot);
    }
    return -1;
}

void ListView::SetSelectedIndex(int index) {
    // Stored first, since ShowSelection and the controller's rule both compare against it.
    _selected = index;
    _selectionUsed = true;
    for (const Ref<Widget>& item : children()) ShowSelection(IndexOf(item), *item);
    if (_pageController) _pageController->SetSelectedIndex(index);
}

// Until something is selected, and always for check buttons, items keep the state that they have.
void ListView::ShowSelection(int index, Widget& item) const {
    auto* button = dynamic_cast<Button*>(&item);
    if (!button || !_selectionUsed || button->mode() == Button::Mode::CHECK) return;
    button->SetSelected(index == _selected);
}

void ListView::OnTouch(TouchPhase phase, UiEvent& event) {
    Container::OnTouch(phase, event);
    if (phase == TouchPhase::RIGHT_CLICK) {
        if (const int index = IndexOf(event.target); index >= 0) onRightClickItem.Send(index);
        return;
    }
    const int index = phase == TouchPhase::CLICK ? IndexOf(event.target) : -1;
    if (index < 0) return;
    // Selecting comes before the event, so its listeners see the new selection. A right click is
    // only reported.
    if (_selectsOnClick) SetSelectedIndex(index);
    onClickItem.Send(index);
}

Rect ListView::ItemRect(int index) const {
    if (!_virtual) return ItemAt(index)->bounds();
    // In a looping list, an index outside the count is taken as a slot as it stands.
    if (!_loops || index < 0 || index >= _virtualCount) return SlotRect(index);
    const Axis axis = layout().mainAxis();
    const float middle = pane().position()[axis] + pane().viewSize()[axis] / 2;
    const float lap = StartOf(SlotRect(_virtualCount), axis) - StartOf(SlotRect(0), axis);
    // Picks the lap whose copy of the item is nearest to the middle of the view. With 10 items of
    // 50 from 0, a lap is 500; for a middle of 1260 and item 2, centred at 125, 1135 / 500 rounds
    // to 2, which gives slot 22.
    const int laps =
        lap > 0 ? Math::RoundToInt((middle - SlotRect(index).centre()[axis]) / lap) : 0;
    return SlotRect(index + laps * _virtualCount);
}

void ListView::ResizeToFit(int count) {
    const Axis axis = layout().mainAxis();
    // When all items fit the count, the set length is dropped.
    if (count >= itemCount()) return SetLength(axis, std::nullopt);
    // Measured from the first start to the last end, so it includes the gaps between: three items
    // of 40 with gaps of 10 cover 140. A count of 0 leaves just the padding.
    const float covered =
        count > 0 ? EndOf(ItemRect(count - 1), axis) - StartOf(ItemRect(0), axis) : 0;
    SetLength(axis, Length{covered + layout().padding.total()[axis]});
}

void ListView::ScrollToItem(int index, bool animated, ScrollAlign align) {
    if (!scrollPane() || itemCount() == 0) return;
    // A loop has no ends to clamp to, and an index past the count leads on into the next lap.
    const Rect item = ItemRect(_loops ? index : Math::Clamp(index, 0, itemCount() - 1));
    // The padding comes into view with the item, as it does at the list's ends.
    const Padding padding = align == ScrollAlign::CENTER ? Padding{} : layout().padding;
    pane().ScrollToView({item.x - padding.start.x, item.y - padding.start.y,
                         item.width + padding.total().x, item.height + padding.total().y},
                        animated, align);
}

int ListView::FirstItemInView() const {
    const Axis axis = layout().mainAxis();
    const auto inView = [&](const Ref<Widget>& item) {
        // An item partly scrolled out still counts, as long as its end lies past the offset.
        return item->shown() && EndOf(item->bounds(), axis) > contentOffset()[axis];
    };
    if (!_virtual) return children().FindIndex(inView);
    for (const auto& [slot, item] : _itemBySlot) {
        if (inView(item)) return IndexOfSlot(slot);
    }
    return -1;
}

int ListView::ItemAtCenter() const {
    if (itemCount() == 0) return -1;
    const int slot = SlotNearest((contentOffset() + size() / 2.f)[layout().mainAxis()]);
    return _virtual ? IndexOfSlot(slot) : slot;
}

int ListView::SlotNearest(float along) const {
    const Axis axis = layout().mainAxis();
    if (_virtual) {
        const int line = Math::RoundToInt((along - SlotRect(0).centre()[axis]) / stride());
        const int slot = line * columnCount();
        return _loops ? slot : Math::Clamp(slot, 0, _virtualCount - 1);
    }
    // Hidden items count as farthest away. The list must not be empty here, which is why both
    // callers return early when there are no items.
    const auto nearest = std::ranges::min_element(children(), {}, [&](const Ref<Widget>& item) {
        return item->shown() ? std::abs(item->bounds().centre()[axis] - along) : UNLIMITED;
    });
    return static_cast<int>(nearest - children().begin());
}

Vec2 ListView::SnapToItem(Vec2 position) const {
    if (itemCount() == 0) return position;
    const Axis axis = layout().mainAxis();
    const int slot = SlotNearest(position[axis] + size()[axis] / 2);
    // Puts the nearest item's centre at the middle of the view: in a view of 100, position 190 has
    // its middle at 240, the nearest centre is 225, and the position becomes 175. A virtual list
    // uses SlotRect because ItemRect would take the slot for an index and might choose another
    // lap.
    position[axis] = (_virtual ? SlotRect(slot) : ItemRect(slot)).centre()[axis] - size()[axis] / 2;
    return position;
}

}  // namespace tarnwick
