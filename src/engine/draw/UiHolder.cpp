/*
 * Places scene objects in the UI and paints them there. Create makes a holder on an object of its
 * own, Place moves and scales that object to a spot on the stage, and Hold hangs other objects
 * beneath it. Draw, DrawnBounds and DrawsModels each gather the held renderers afresh into a
 * DrawList, which ToCanvas brings from the UI's world to canvas units.
 */
#include "engine/draw/UiHolder.h"

#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "engine/core/Global.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Renderer.h"

namespace tarnwick {
namespace {

// The stage's height of 1920 pixels makes 10 units, so the stage point (192, 960) becomes (1, -5,
// 0) in the world.
constexpr float UNITS_PER_PIXEL = 10.f / 1920;
constexpr float INK_PIXELS = 4.5f;
// Mitred ink reaches further than its width.
constexpr float MARGIN_PIXELS = 2 * INK_PIXELS + 2;
// A widget that pops in from nothing must still leave its holder a space to measure in.
constexpr float LEAST_SCALE = 1e-3f;

}  // namespace

Ref<UiHolder> UiHolder::Create() {
    const auto object = SceneObject::Create("UiHolder");
    object->KeepAcrossScenes();
    const auto holder = object->Add<UiHolder>();
    holder->Place({0, 0});
    return holder;
}

// Compares roots, so an object at any depth beneath a holder counts, provided that the holder's
// own object is a root.
bool UiHolder::Holds(const SceneObject& object) {
    return std::ranges::find(HolderObjects(), &object.root()) != HolderObjects().end();
}

std::vector<const SceneObject*>& UiHolder::HolderObjects() {
    static std::vector<const SceneObject*> objects;
    return objects;
}

void UiHolder::OnWake() { HolderObjects().push_back(&object()); }

void UiHolder::OnDestroy() { std::erase(HolderObjects(), &object()); }

Vec3 UiHolder::StageToWorld(Vec2 stagePoint) {
    return Vec3(stagePoint.x, -stagePoint.y, 0) * UNITS_PER_PIXEL;
}

Vec2 UiHolder::WorldToStage(Vec3 world) { return Vec2(world.x, -world.y) / UNITS_PER_PIXEL; }

void UiHolder::Hold(Ref<SceneObject> held) {
    held->SetParent(object(), SceneObject::Keep::LOCAL_PLACE);
}

void UiHolder::Place(Vec2 stagePoint, Vec2 scale) {
    // Without abs, a mirrored scale of -1 would be raised to LEAST_SCALE and all but vanish. Zero
    // is ruled out because ToCanvas inverts the matrix.
    const Vec2 size = glm::max(glm::abs(scale), LEAST_SCALE);
    object().SetLocalPosition(StageToWorld(stagePoint));
    object().SetLocalScale(Vec3(size, size.x) * UNITS_PER_PIXEL);
}

Mat4 UiHolder::ToCanvas() const {
    // The inverse undoes the holder's place and scale, leaving design pixels with y up; the flip
    // then turns y down.
    return glm::scale(Mat4(1), Vec3(1, -1, 1)) * glm::inverse(object().WorldMatrix());
}

Rect UiHolder::BoundsOf(const DrawList& list) const {
    // A box 100 wide gains 11 pixels on each side and comes out 122 wide.
    const Extent box = list.extent().Transformed(ToCanvas());
    const Vec3 corner = box.low - MARGIN_PIXELS;
    const Vec3 size = box.size() + 2 * MARGIN_PIXELS;
    return {corner.x, corner.y, size.x, size.y};
}

Viewpoint UiHolder::viewpoint() const {
    return {.inkWidth = INK_PIXELS * object().localScale().x, .closeUp = true, .hasGround = false};
}

std::optional<Rect> UiHolder::DrawnBounds() const {
    DrawList list(viewpoint());
    GatherRenderers(object(), list);
    if (list.extent().empty()) return std::nullopt;
    return BoundsOf(list);
}

bool UiHolder::DrawsModels() const {
    DrawList list(viewpoint());
    GatherRenderers(object(), list);
    return !list.models().empty();
}

void UiHolder::Draw(Canvas& canvas) const {
    DrawList list(viewpoint());
    GatherRenderers(object(), list);
    if (list.extent().empty()) return;

    const Mat4 toCanvas = ToCanvas();
    const Rect bounds = BoundsOf(list);
    // Captures the list and the matrix by reference, so it may run only until Draw returns.
    const auto paint = [&](const CanvasView& view) {
        GlobalState<Painter>().Paint(list, view.toClip * toCanvas);
    };
    // Pictures alone write no depth and have soft edges of their own: an effect of a few sparks
    // across the screen then costs only the sparks.
    if (list.models().empty())
        canvas.DrawFlat(bounds, paint);
    else
        canvas.Draw3D(bounds, paint);
}

}  // namespace tarnwick
