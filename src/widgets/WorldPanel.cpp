#include "widgets/WorldPanel.h"

#include "engine/canvas/Canvas.h"
#include "engine/draw/Camera.h"
#include "engine/draw/DrawList.h"
#include "engine/scene/ComponentRegistry.h"
#include "widgets/Stage.h"
#include "widgets/package/UiPackage.h"

namespace tarnwick {
namespace {

// Panels change their order only when their depths differ by a step.
constexpr float DEPTH_STEPS_PER_UNIT = 4;
// A panel keeps its own size, but vanishes with an object that is shrunk to this.
// It lies well under the hundredth at which bars and labels usually stand.
constexpr float VANISHED_SCALE = 0.001f;
// Paint on the ground lies just clear of the floor, under the shadows.
constexpr float GROUND_LIFT = 0.005f;
constexpr Vec2 STAGE_SIZE{DESIGN_WIDTH, DESIGN_HEIGHT};

}  // namespace

REGISTER_COMPONENT(WorldPanel);

Ref<Container> WorldPanel::ui() {
    if (_mount) return _ui;
    _ui = UiPackage::Create("ui://" + component);
    _ui->Center();
    _mount = Widget::Make<Container>();
    _mount->SetSize(DESIGN_WIDTH, 0);
    _mount->SetPivot(Vec2(0.5f), true);
    _mount->AddChild(_ui);
    return _ui;
}

void WorldPanel::OnEnable() {
    ui();
    Stage& stage = *Stage::inst();
    (ground ? stage.groundLayer() : stage.worldLayer())->AddChild(_mount);
    stage.onLateUpdate.Add(this, &WorldPanel::Follow);
    if (ground) stage.onPaintGround.Add(this, &WorldPanel::Paint);
    Follow();
}

void WorldPanel::OnDisable() {
    Stage::inst()->onLateUpdate.Remove(this, &WorldPanel::Follow);
    Stage::inst()->onPaintGround.Remove(this, &WorldPanel::Paint);
    if (_mount) _mount->RemoveFromParent();
}

void WorldPanel::OnDestroy() {
    if (_mount) _mount->Dispose();
}

void WorldPanel::Follow() {
    const Ref<Camera> camera = Camera::main();
    const Vec3 size = object().worldScale();
    _mount->SetVisible(camera && std::abs(size.x) > VANISHED_SCALE);
    if (!camera) return;
    const Vec3 position = object().position();
    _mount->SetPosition(Stage::FromWorld(position));
    _mount->SetScale(scale);
    const float depth = camera->WorldToScreenPoint(position).z;
    _mount->SetSortingOrder(-Math::RoundToInt(depth * DEPTH_STEPS_PER_UNIT));
    if (!ground) return;
    const Vec3 across = glm::normalize(Vec3(object().WorldMatrix()[0]));
    const float pixelsPerUnit =
        Math::Length(Stage::FromWorld(position + across) - _mount->position());
    _unitsPerPixel = pixelsPerUnit > 0 ? 1 / pixelsPerUnit : 0;
}

Vec2 WorldPanel::PaintedSize() const { return _ui->size() * scale; }

void WorldPanel::Paint(Canvas& canvas, float pixelsPerUnit) {
    const Vec2 size = PaintedSize();
    // Lying down it is no taller than it would stand, so it cannot be seen beyond that reach.
    const Vec2 reach = glm::abs(_mount->position() - STAGE_SIZE / 2.f) - size / 2.f;
    if (!_mount->IsShownOnStage() || _unitsPerPixel == 0 ||
        glm::any(glm::greaterThan(reach, STAGE_SIZE / 2.f)))
        return;
    const glm::ivec2 pixels = glm::max(glm::ivec2(glm::ceil(size * pixelsPerUnit)), 1);
    if (!_picture || _picture->size() != pixels) _picture.emplace(pixels, RenderTarget::Kind::FLAT);
    _picture->Clear({0, 0, 0, 0});
    canvas.Begin(*_picture, size);
    const Rect place = _ui->bounds();
    canvas.Transform(Affine::Scaling(Vec2(scale)) * Affine::Translation({-place.x, -place.y}));
    _ui->Draw(canvas);
    canvas.Flush();
}

void WorldPanel::Draw(DrawList& list) const {
    if (!_picture || !_mount->IsShownOnStage()) return;
    const Mat4 toWorld = object().WorldMatrix();
    const Vec2 half = PaintedSize() * _unitsPerPixel / 2.f;
    const Vec3 right = -glm::normalize(Vec3(toWorld[0])) * half.x;
    const Vec3 top = -glm::normalize(Vec3(toWorld[2])) * half.y;
    // A target's rows run from the bottom up, so the quad's up is the picture's down.
    const DrawList::Quad quad{object().position() + Math::UP * GROUND_LIFT, right, -top};
    list.AddQuads({&quad, 1}, material, &_picture->texture());
}

}  // namespace tarnwick
