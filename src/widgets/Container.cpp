/*
 * Holds a widget's children in drawing order and carries layout, drawing, hit tests, stage changes
 * and disposal down to them. Changes to the list go through Insert, which keeps it sorted, and
 * then mark the layout stale; Arrange later places the children and tells the scroll pane the
 * sizes. Drawing and hit tests share the clip and the scroll offset, so that what is touched
 * matches what is seen. Callbacks may alter the tree midway, which is why several methods work on
 * copies and check the parent again.
 */
#include "widgets/Container.h"

#include "engine/canvas/Canvas.h"
#include "widgets/package/Attribute.h"

namespace tarnwick {
namespace {

// How far a child of a row, column or grid may draw outside itself and still be seen at an edge.
constexpr float OVERHANG = 200;

template <class T>
T* FindNamed(const List<std::unique_ptr<T>>& members, std::string_view name) {
    const auto* found = members.Find([&](const auto& member) { return member->name() == name; });
    return found ? found->get() : nullptr;
}

// A child of 50 by 50 at the origin is tested as a square of 450 that starts at (-200, -200). The
// overlay's shift is added because the child is drawn moved by it.
bool MayBeSeen(const Canvas& canvas, const Widget& child) {
    const Rect rect = child.bounds();
    const Vec2 corner = Vec2(rect.x, rect.y) + child.overlay.shift - OVERHANG;
    return canvas.IsVisible(
        {corner.x, corner.y, rect.width + 2 * OVERHANG, rect.height + 2 * OVERHANG});
}

}  // namespace

Container::Container() = default;
Container::~Container() = default;

// The children are disposed while they are still in the list; Discard then lets go of those that
// remain. The flag stops a second call from within the first.
void Container::Dispose() {
    if (!IsAlive() || _disposing) return;
    Widget::Dispose();
    DisposeChildren();
    Container::Discard();
}

void Container::Discard() {
    Widget::Discard();
    for (const auto& controller : _controllers) controller->EndLife();
    for (const auto& transition : _transitions) transition->EndLife();
    if (_scrollPane) _scrollPane->EndLife();
    // The list is emptied before the walk, so code that runs during a child's Discard finds no
    // children here.
    for (const Ref<Widget>& child : std::exchange(_children, {})) {
        child->_parent = nullptr;
        child->Discard();
    }
}

std::string Container::Describe() const {
    if (_componentUrl.empty()) return Widget::Describe();
    const UiAddress address = UiAddress::Parse(_componentUrl);
    return address.package + "/" + address.name;
}

// Keeps the children in rising sorting order. Among orders 0, 0 and 5, a child of order 0 asked to
// go to index 3 lands at 2, and one of order 3 asked to go to 0 also lands at 2.
int Container::Insert(const Ref<Widget>& child, int index) {
    const int order = child->_sortingOrder;
    index = Math::Clamp(index, 0, childCount());
    while (index > 0 && _children[index - 1]->_sortingOrder > order) --index;
    while (index < childCount() && _children[index]->_sortingOrder < order) ++index;
    _children.Insert(index, child);
    return index;
}

void Container::AddChildAt(Ref<Widget> child, int index) {
    // Both checks come before the child leaves its old parent, so a refused call leaves both trees
    // as they were.
    if (!IsAlive() || !child) Fail("{0}: a disposed widget cannot be put in a tree", Describe());
    if (IsInside(child)) Fail("{0} cannot be put inside itself", child->Describe());
    if (child->_parent == this) return SetChildIndex(child, index);
    child->RemoveFromParent();
    Insert(child, index);
    child->_parent = this;
    OnChildrenChanged();
    InvalidateLayout();
    // OnChildrenChanged may have moved the child elsewhere, and then its stage state is no longer
    // this container's to set.
    if (child->_parent == this) child->SetOnStage(onStage());
}

void Container::SetChildIndex(const Ref<Widget>& child, int index) {
    // The argument may be a reference into _children itself, which RemoveAt would change, so a
    // copy is held. The index counts the list without the child: moving A to 2 in A, B, C gives B,
    // C, A.
    const Ref<Widget> moved = child;
    const int from = _children.IndexOf(moved);
    if (from < 0) Fail("{0} is no child of {1}", moved->Describe(), Describe());
    _children.RemoveAt(from);
    if (Insert(moved, index) == from) return;
    OnChildrenChanged();
    // A box places each child on its own, whatever their order.
    if (_layout.kind != Layout::Kind::BOX || _layoutStale) InvalidateLayout();
}

// Taken by value, since the caller may pass an entry of this very list and removing it could drop
// the last hold on the child.
void Container::RemoveChild(Ref<Widget> child) {
    if (!_children.Remove(child)) return;
    child->_parent = nullptr;
    if (IsAlive()) OnChildrenChanged();
    InvalidateLayout();
    child->SetOnStage(false);
}

void Container::DisposeChildren() {
    Batch([&] {
        // Walks a copy, because disposing a child may change _children.
        for (const Ref<Widget>& child : List<Ref<Widget>>(_children)) {
            if (child) Guard("disposing a widget", [&] { child->Dispose(); });
        }
    });
}

Ref<Widget> Container::FindChild(std::string_view childName) const {
    const auto matches = [&](const Ref<Widget>& child) {
        return child && child->name == childName;
    };
    // Named elements go first, so one deep inside a row is preferred to a direct child of the same
    // name.
    const Ref<Widget> element = _namedElements.FindOrEmpty(matches);
    return element ? element : _children.FindOrEmpty(matches);
}

Ref<Controller> Container::FindController(std::string_view controllerName) const {
    return FindNamed(_controllers, controllerName);
}

Ref<Transition> Container::FindTransition(std::string_view transitionName) const {
    return FindNamed(_transitions, transitionName);
}

Ref<Widget> Container::GetChild(std::string_view childName) const {
    if (Ref<Widget> child = FindChild(childName)) return child;
    Fail("{0} has no child \"{1}\"", Describe(), childName);
}

Ref<Controller> Container::GetController(std::string_view controllerName) const {
    if (Ref<Controller> controller = FindController(controllerName)) return controller;
    Fail("{0} has no controller \"{1}\"", Describe(), controllerName);
}

Ref<Transition> Container::GetTransition(std::string_view transitionName) const {
    if (Ref<Transition> transition = FindTransition(transitionName)) return transition;
    Fail("{0} has no transition \"{1}\"", Describe(), transitionName);
}

// The list of pages must not be empty, as the controller starts on its first page.
Controller& Container::AddController(std::string controllerName, List<Controller::Page> pages) {
    if (FindController(controllerName))
        Fail("there is a controller \"{0}\" already", controllerName);
    _controllers.Add(
        std::make_unique<Controller>(*this, std::move(controllerName), std::move(pages)));
    return *_controllers.back();
}

void Container::StopTransitions() {
    for (const auto& transition : _transitions) transition->Stop();
}

void Container::SetLayout(const Layout& layout) {
    _layout = layout;
    InvalidateLayout();
}

bool Container::SetAttribute(const Attribute& attribute) {
    // Controllers are asked first, so one named like a built-in attribute takes that attribute's
    // place.
    if (const Ref<Controller> controller = FindController(attribute.name)) {
        controller->SetSelectedPage(attribute.value);
    } else if (_layout.SetAttribute(attribute)) {
        InvalidateLayout();
    } else if (attribute.Is("scroll")) {
        SetScrolling(attribute);
    } else if (attribute.Is("clip")) {
        // "scrolling": a pane that holds all it has within its view lets what grows or shakes
        // there be seen whole.
        _clipOnlyWhileScrolling = attribute.value == "scrolling";
        _clip = !_clipOnlyWhileScrolling && attribute.AsFlag();
    } else if (attribute.Is("draggable") && _scrollPane) {
        _scrollPane->draggable = attribute.AsFlag();
    } else if (attribute.Is("bounce") && _scrollPane) {
        _scrollPane->bounce = attribute.AsFlag();
    } else {
        return Widget::SetAttribute(attribute);
    }
    return true;
}

void Container::SetScrolling(const Attribute& attribute) {
    _layout.scrolls = attribute.AsOneOf<std::array<bool, 2>>(
        {{"horizontal", {true, false}}, {"vertical", {false, true}}, {"both", {true, true}}});
    // A second "scroll" changes the directions but keeps the pane and its settings.
    if (!_scrollPane) _scrollPane = std::make_unique<ScrollPane>(*this);
    InvalidateLayout();
}

Vec2 Container::Arrange(const Room& room) {
    const Layout::Result result = _layout.Arrange(_children, room);
    if (_scrollPane) _scrollPane->SetExtent(result.size, result.content);
    return result.size;
}

bool Container::clips() const {
    if (_clip) return true;
    if (!_scrollPane) return false;
    const Vec2 range = _scrollPane->range();
    // A pane clips even where "clip" was set to false. Under "scrolling" a range of (0, 0) leaves
    // the children unclipped, and (0, 40) clips them.
    return !_clipOnlyWhileScrolling || range.x > 0 || range.y > 0;
}

Vec2 Container::contentOffset() const { return _scrollPane ? _scrollPane->offset() : Vec2(0); }

void Container::DrawContent(Canvas& canvas) const {
    // The clip is set before the shift, so the view stays in place while the children move under
    // it.
    if (clips()) canvas.Clip(localRect());
    if (_scrollPane) canvas.Transform(Affine::Translation(-contentOffset()));
    const bool flows = _layout.kind != Layout::Kind::BOX;
    for (const Ref<Widget>& child : _children) {
        if (!child->shown()) continue;
        // Only children that a row, column or grid has placed are skipped when out of view;
        // anchored ones and those of a box are drawn regardless.
        if (!flows || child->placement().anchor || MayBeSeen(canvas, *child)) child->Draw(canvas);
    }
}

Widget* Container::HitTestChildren(Vec2 point) {
    if (clips() && !localRect().Contains(point)) return nullptr;
    // Runs from the top child down, so the one drawn last is hit first. Adding the offset undoes
    // the shift in DrawContent: with 40 scrolled, a touch at 10 is tested at 50.
    for (int index = childCount() - 1; index >= 0; --index) {
        if (Widget* hit = _children[index]->HitTest(point + contentOffset())) return hit;
    }
    return nullptr;
}

void Container::OnTouch(TouchPhase phase, UiEvent& event) {
    if (_scrollPane) _scrollPane->OnTouch(phase, event);
}

void Container::OnStageChanged() {
    for (const Ref<Widget>& child : List<Ref<Widget>>(_children)) {
        // A child that an earlier one's handler has moved away is passed over.
        if (child && child->_parent == this) child->SetOnStage(onStage());
    }
    for (const auto& transition : _transitions) transition->FollowStage();
}

}  // namespace tarnwick
