/*
 * Shows a scene object at the centre of a widget by way of a holder that draws it. SetObject swaps
 * the object and, the first time, creates the holder and hooks PlaceHolder to the stage's late
 * update, so the holder keeps following the widget.
 */
#include "widgets/Graph.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Canvas.h"
#include "engine/draw/UiHolder.h"
#include "widgets/Stage.h"

namespace tarnwick {

Graph::Graph() = default;
Graph::~Graph() = default;

void Graph::Dispose() {
    if (_holder) _holder->object().Destroy();
    Widget::Dispose();
}

void Graph::SetObject(const Ref<SceneObject>& object) {
    if (object == _object) return;
    // The new object is stored before the old one is destroyed, so _object never refers to a
    // destroyed one.
    if (const Ref<SceneObject> old = std::exchange(_object, object)) old->Destroy();
    if (!_object) return;
    if (!_holder) {
        _holder = UiHolder::Create();
        Stage::inst()->onLateUpdate.Add(this, &Graph::PlaceHolder);
    }
    _holder->Hold(_object);
    for (const Ref<Animator>& animator : _object->FindAllInChildren<Animator>())
        animator->unscaled = true;
    PlaceHolder();
}

void Graph::PlaceHolder() {
    if (!_holder || !_object) return;
    const Vec2 centre = LocalToStage(size() / 2.f);
    // One unit along x, measured on the stage, gives the scale: if it spans 2 there, unit is 2.
    const float unit = Math::Length(LocalToStage(size() / 2.f + Vec2(1, 0)) - centre);
    _holder->Place(centre, Vec2(unit > 0 ? unit : 1));
}

std::optional<Rect> Graph::ObjectRectOnStage() const {
    if (!_holder || !_object) return std::nullopt;
    const std::optional<Rect> drawn = _holder->DrawnBounds();
    if (!drawn) return std::nullopt;
    const Vec2 from = LocalToStage(size() / 2.f + Vec2(drawn->x, drawn->y));
    const Vec2 to = LocalToStage(size() / 2.f + Vec2(drawn->right(), drawn->bottom()));
    // The conversion may flip an axis, and sorting the corners keeps the lengths from being
    // negative.
    const Vec2 low = glm::min(from, to), high = glm::max(from, to);
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

bool Graph::ObjectDrawsModels() const { return _holder && _object && _holder->DrawsModels(); }

void Graph::DrawContent(Canvas& canvas) const {
    if (!_holder || !_object) return;
    canvas.Transform(Affine::Translation(size() / 2.f));
    _holder->Draw(canvas);
}

}  // namespace tarnwick
