/*
 * Gives scene objects small behaviours that work independently and share no state. Two of them set
 * things up once at the start, from the screen's shape or height, and one looks up the main camera
 * on waking. The other two run in every update, to scroll a background and to turn an object under
 * a drag.
 */
#include "game/ui/SceneScripts.h"

#include "engine/core/Time.h"
#include "engine/draw/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/ComponentRegistry.h"

namespace tarnwick {
namespace {

constexpr int TALL_SCREEN_ABOVE = 1920;
constexpr float WALL_Y = 900;
constexpr float WALL_Y_TALL = 1100;
constexpr float BACKGROUND_WIDTH = 1080;
// Degrees a second for one unit of pointer movement, which is ten pixels.
constexpr float TURN_SPEED = -300;
constexpr float POINTER_UNITS_PER_PIXEL = 0.1f;

}  // namespace

REGISTER_COMPONENT(CameraAutoAdapt);
REGISTER_COMPONENT(SetUIRect);
REGISTER_COMPONENT(BackImgMove);
REGISTER_COMPONENT(MouseDownRotation);
REGISTER_COMPONENT(WindowsDonDestry);

void CameraAutoAdapt::OnStart() { AdaptTo({Screen::WIDTH, Screen::HEIGHT}); }

void CameraAutoAdapt::AdaptTo(Vec2 screen) {
    const float designAspect = static_cast<float>(designWidth) / static_cast<float>(designHeight);
    // A 1080 by 2400 screen has an aspect of 0.45 against the design's 0.5625, so the factor is
    // 1.25 and a size of 9.6 becomes 12. A wider screen than the design gives a factor below 1.
    const float factor = designAspect / (screen.x / screen.y);
    const Ref<Camera> camera = object().Get<Camera>();
    camera->orthographicSize = designSize * factor;
    camera->fieldOfView = designFieldOfView * factor;
}

void SetUIRect::OnStart() { ChangePosY(object(), "BottomWall", WALL_Y, WALL_Y_TALL); }

void SetUIRect::ChangePosY(SceneObject& parent, std::string_view childName, float y1, float y2) {
    const Ref<SceneObject> child = parent.Child(childName);
    const float y = Screen::HEIGHT > TALL_SCREEN_ABOVE ? y2 : y1;
    // Only the depth is kept; x becomes 0 wherever the child stood.
    child->SetLocalPosition({0, y, child->localPosition().z});
}

void BackImgMove::OnUpdate() {
    object().Translate(object().right() * Time::Delta() * speed);
    if (object().localPosition().x >= BACKGROUND_WIDTH) object().SetLocalPosition(Vec3(0));
}

// A drag starts only with a touch that begins on the object, and then lasts until no touch is
// left, even if the pointer slides off.
void MouseDownRotation::OnUpdate() {
    const Input& input = *Input::inst();
    const float x = input.position().x;
    if (input.touches().empty()) {
        IsDrag = false;
    } else if (IsDrag) {
        const float moved = (x - _lastX) * POINTER_UNITS_PER_PIXEL;
        object().Rotate({0, moved * Time::Delta() * TURN_SPEED, 0});
    } else if (input.Happened(InputEvent::Type::TOUCH_BEGIN)) {
        IsDrag = LiesUnder(input.position());
    }
    // Kept up to date without a drag too, so that the first dragged frame measures from the frame
    // before and does not jump.
    _lastX = x;
}

bool MouseDownRotation::LiesUnder(Vec2 touch) const {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return false;
    const auto pointAt = [&](float depth) {
        return camera->ScreenToWorldPoint({touch.x, Screen::HEIGHT - touch.y, depth});
    };
    const Vec3 from = pointAt(camera->nearClip);
    const Vec3 ray = pointAt(camera->farClip) - from;
    const List<RayHit> hits = Physics::RaycastAll(from, glm::normalize(ray), glm::length(ray));
    // Looks through all hits, not just the nearest, so the object can be grabbed through colliders
    // in front of it.
    return std::ranges::any_of(
        hits, [this](const RayHit& hit) { return &hit.collider->object() == &object(); });
}

void WindowsDonDestry::OnWake() {
    OrvelSingleton::OnWake();
    worldCamera = Camera::main();
}

}  // namespace tarnwick
