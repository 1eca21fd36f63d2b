/*
 * Holds what widgets share: their life, coordinates, drawing and hit testing. Adopt gives a new
 * widget to a global table that owns its memory; Dispose takes it from its parent, and Discard
 * ends its life and passes the memory to FreeLater. Draw and HitTest handle one widget in its
 * parent's coordinates by way of ToParent, while toStage and drawnToStage chain those transforms
 * up to the root.
 */
#include "widgets/Widget.h"

#include <unordered_map>

#include "engine/canvas/Canvas.h"
#include "engine/core/Global.h"
#include "widgets/Backdrop.h"
#include "widgets/Container.h"
#include "widgets/package/TransitionReader.h"

namespace tarnwick {
namespace {

// Holds the memory of every widget, so that one without a parent, as in a pool, is not lost.
struct LiveWidgets {
    std::unordered_map<const Widget*, std::unique_ptr<Widget>> all;
};

constexpr float SMALLEST_AREA_SCALE = 1e-10f;

// A scale of 0 on either axis flattens the widget to no area, and its transform cannot be undone.
// Callers then draw nothing, hit nothing or answer zero.
bool IsInvertible(const Affine& transform) {
    return std::abs(transform.determinant()) > SMALLEST_AREA_SCALE;
}

// All four corners are needed, as a rotation can make any of them the outermost: 10 by 20 turned
// by 90 degrees gives bounds of 20 by 10.
Rect BoundsOf(const Affine& transform, const Rect& local) {
    Vec2 low = transform.Apply({local.x, local.y});
    Vec2 high = low;
    for (const Vec2& corner : {Vec2(local.right(), local.y), Vec2(local.x, local.bottom()),
                               Vec2(local.right(), local.bottom())}) {
        low = glm::min(low, transform.Apply(corner));
        high = glm::max(high, transform.Apply(corner));
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Rect Whole(Vec2 size) { return {0, 0, size.x, size.y}; }

}  // namespace

Widget::Widget() = default;
Widget::~Widget() = default;

void Widget::Adopt(Widget* widget) { GlobalState<LiveWidgets>().all.emplace(widget, widget); }

void Widget::Dispose() {
    // Removal runs listeners, which may dispose the widget again; the flag turns that second call
    // away.
    if (!IsAlive() || std::exchange(_disposing, true)) return;
    Guard("removing a widget", [&] { RemoveFromParent(); });
    // Naming the class runs this version and no override.
    Widget::Discard();
}

void Widget::Discard() {
    if (!IsAlive()) return;
    EndLife();
    if (_effect) _effect->EndLife();
    ClearRelations();
    // Extracting the entry keeps the widget in memory; erasing it would destroy the object while
    // its own method is still running.
    if (auto entry = GlobalState<LiveWidgets>().all.extract(this)) {
        FreeLater(std::move(entry.mapped()));
    }
}

std::string Widget::Describe() const {
    const std::string own = name.empty() ? TypeName(typeid(*this)) : name;
    // The nearest parent with a component address gives the prefix; those between are left out of
    // the name.
    const Container* component = _parent;
    while (component && component->componentUrl().empty()) component = component->_parent;
    return component ? component->Describe() + "." + own : own;
}

void Widget::FailClass(const std::type_info& wanted) const {
    Fail("{0} is a {1}, not a {2}", Describe(), TypeName(typeid(*this)), TypeName(wanted));
}

Ref<Container> Widget::parent() const { return _parent; }

void Widget::RemoveFromParent() {
    if (_parent) _parent->RemoveChild(this);
}

bool Widget::IsInside(const Ref<const Widget>& ancestor) const {
    return ancestor == this || (_parent && _parent->IsInside(ancestor));
}

void Widget::SetSortingOrder(int order) {
    // The new order is stored before the parent moves the child, so the parent can already go by
    // it. Without a parent only the number is kept.
    if (std::exchange(_sortingOrder, order) == order || !_parent) return;
    _parent->SetChildIndex(this, _parent->childCount());
}

void Widget::SetOnStage(bool onStage) {
    if (!IsAlive() || std::exchange(_onStage, onStage) == onStage) return;
    if (_effect) _effect->FollowStage();
    OnStageChanged();
    (onStage ? onAddedToStage : onRemovedFromStage).Send();
}

Rect Widget::bounds() const {
    // Asked for first, because position() settles a waiting layout, which may change `_size`.
    const Vec2 at = position();
    // With the pivot as anchor, a position of (100, 50), a size of 40 by 20 and a pivot of 0.5 put
    // the corner at (80, 40).
    const Vec2 corner = _pivotAsAnchor ? at - _pivot * _size : at;
    return {corner.x, corner.y, _size.x, _size.y};
}

Affine Widget::ToParent(const Overlay& extra) const {
    const Rect rect = bounds();
    const Vec2 corner = Vec2(rect.x, rect.y) + extra.shift;
    const Vec2 scale = _scale * extra.zoom;
    const float degrees = _rotation + extra.tilt;
    if (degrees == 0 && scale == Vec2(1)) return Affine::Translation(corner);
    const Vec2 pivot = _pivot * _size;
    // Read from right to left: the pivot goes to the origin, the widget is scaled, then turned,
    // then moved to its place. At a corner of 0, a width of 100 and a pivot of 0.5, a scale of 2
    // takes the left edge to -50.
    return Affine::Translation(corner + pivot) * Affine::Rotation(degrees) *
           Affine::Scaling(scale) * Affine::Translation(-pivot);
}

Affine Widget::toStage() const {
    if (!_parent) return ToParent({});
    const Widget& above = *_parent;
    // The parent's scroll is taken off between the two transforms: a child at 300 in content
    // scrolled by 100 appears at 200.
    return above.toStage() * Affine::Translation(-above.contentOffset()) * ToParent({});
}

Affine Widget::drawnToStage() const {
    if (!_parent) return ToParent(overlay);
    const Widget& above = *_parent;
    return above.drawnToStage() * Affine::Translation(-above.contentOffset()) * ToParent(overlay);
}

Vec2 Widget::StageToLocal(Vec2 point) const {
    const Affine transform = toStage();
    return IsInvertible(transform) ? transform.Inverse().Apply(point) : Vec2(0);
}

Rect Widget::RectOnStage() const { return BoundsOf(toStage(), Whole(_size)); }

Rect Widget::LocalRectToStage(const Rect& local) const { return BoundsOf(toStage(), local); }

Rect Widget::LocalRectToDrawn(const Rect& local) const { return BoundsOf(drawnToStage(), local); }

Rect Widget::RectIn(const Ref<const Widget>& other) const {
    // The other's scroll is included, so that the result is in the coordinates its children are
    // placed in.
    const Affine content = other->toStage() * Affine::Translation(-other->contentOffset());
    return IsInvertible(content) ? BoundsOf(content.Inverse() * toStage(), Whole(_size)) : Rect{};
}

void Widget::MoveCenterTo(const Ref<const Widget>& other) {
    const Vec2 wanted = _parent ? other->CenterIn(_parent) : other->RectOnStage().centre();
    // Shifts the position by the distance between the centres, both in the parent's coordinates:
    // from a centre at 50 to one at 80 adds 30. Going through ToParent allows for scale, rotation
    // and pivot.
    SetPosition(position() + wanted - ToParent({}).Apply(_size / 2.f));
}

void Widget::AddRelation(const Ref<Widget>& target, Relation relation) {
    if (!_relations) _relations = std::make_unique<Relations>(*this);
    _relations->Add(target, relation);
}

void Widget::RemoveRelation(const Ref<Widget>& target, Relation relation) {
    if (_relations) _relations->Remove(target, relation);
}

void Widget::SetVisible(bool visible) {
    if (std::exchange(_visible, visible) == visible) return;
    // A layout that waited while the widget was hidden is done before the parent's is made stale.
    if (shown()) Settle();
    InvalidateParentLayout();
}

void Widget::CountHidingRule(int change) {
    const bool wasShown = shown();
    // A count and not a flag, since several rules may hide the widget at once: of two, lifting one
    // leaves it hidden. Only a change of shown() touches the layout.
    _hidingRules += change;
    if (shown() == wasShown) return;
    if (shown()) Settle();
    InvalidateParentLayout();
}

bool Widget::IsShownOnStage() const {
    return _onStage && shown() && (!_parent || _parent->IsShownOnStage());
}

void Widget::SetEnabled(bool enabled) {
    _touchable = enabled;
    _greyed = !enabled;
}

bool Widget::HasSolidShape() const { return _backdrop && _backdrop->IsSolid(); }

Backdrop& Widget::backdrop() {
    if (!_backdrop) _backdrop = std::make_unique<Backdrop>();
    return *_backdrop;
}

void Widget::SetShape(const ShapeStyle& style) { backdrop().style = style; }

void Widget::SetText(const std::string&) { Fail("{0} cannot show a text", Describe()); }
void Widget::SetIcon(const std::string&) { Fail("{0} cannot show a picture", Describe()); }

Transition& Widget::StartEffect(const std::string& effect) {
    StopEffect();
    _effect = std::make_unique<Transition>(*this, effect);
    AddStockEffect(_effect->timeline(), effect, *this);
    return *_effect;
}

void Widget::PlayEffect(const std::string& effect, int times, Action onComplete) {
    StartEffect(effect).Play(times, 0, std::move(onComplete));
}

void Widget::StopEffect() {
    if (!_effect) return;
    // Jumps to the end, so the old effect leaves its final values and not those of the moment.
    _effect->Stop();
    _effect->EndLife();
    // Its own completion may be what is running.
    FreeLater(std::move(_effect));
}

void Widget::Draw(Canvas& canvas) const {
    // The two multiply: an alpha of 0.5 under a fade of 0.5 draws at 0.25. At 0 the children are
    // skipped as well, since DrawContent is not reached.
    const float opacity = Math::Clamp01(_alpha * overlay.fade);
    if (!shown() || opacity == 0) return;
    const Affine transform = ToParent(overlay);
    if (!IsInvertible(transform)) return;

    const Canvas::Scope scope(canvas);
    canvas.Transform(transform);
    if (opacity < 1) canvas.MultiplyAlpha(opacity);
    if (_tint != Color{}) canvas.Tint(_tint);
    if (_greyed) canvas.SetGreyed();
    if (_additive) canvas.SetAdditive();
    if (_backdrop) _backdrop->Draw(canvas, localRect(), drawnFill());
    DrawContent(canvas);
}

Widget* Widget::HitTest(Vec2 point) {
    if (!shown() || !_touchable) return nullptr;
    const Affine transform = ToParent({});
    if (!IsInvertible(transform)) return nullptr;
    const Vec2 local = transform.Inverse().Apply(point);
    // Children come first, as they lie above, and are asked even when the point is outside this
    // widget's own rectangle.
    if (Widget* child = HitTestChildren(local)) return child;
    // A value given to SetOpaque overrules TakesTouch either way.
    return localRect().Contains(local) && _opaque.value_or(TakesTouch()) ? this : nullptr;
}

// Listeners for moves or right clicks alone do not make a widget take touches.
bool Widget::TakesTouch() const {
    return (_backdrop && _backdrop->IsSolid()) || !onClick.IsEmpty() || !onTouchBegin.IsEmpty() ||
           !onTouchEnd.IsEmpty();
}

}  // namespace tarnwick
