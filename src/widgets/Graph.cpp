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
    const float unit = Math::Length(LocalToStage(size() / 2.f + Vec2(1, 0)) - centre);
    _holder->Place(centre, Vec2(unit > 0 ? unit : 1));
}

void Graph::DrawContent(Canvas& canvas) const {
    if (!_holder || !_object) return;
    canvas.Transform(Affine::Translation(size() / 2.f));
    _holder->Draw(canvas);
}

}  // namespace tarnwick
