#include "widgets/WorldPanel.h"

#include "engine/draw/Camera.h"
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
    Stage::inst()->worldLayer()->AddChild(_mount);
    Stage::inst()->onLateUpdate.Add(this, &WorldPanel::Follow);
    Follow();
}

void WorldPanel::OnDisable() {
    Stage::inst()->onLateUpdate.Remove(this, &WorldPanel::Follow);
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
}

}  // namespace tarnwick
