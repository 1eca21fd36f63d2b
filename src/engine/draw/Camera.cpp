/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen. The
 * conversions rest on `HalfViewAt`, which gives half the visible width and height at a depth, and
 * the screen versions only scale the viewport ones. `WorldToClip` builds the matching projection
 * from the same measure, so picking and drawing agree.
 */
#include "engine/draw/Camera.h"

#include "engine/core/Global.h"
#include "engine/platform/Screen.h"
#include "engine/scene/ComponentRegistry.h"

namespace tarnwick {
namespace {

constexpr Vec3 SCREEN_SIZE{Screen::WIDTH, Screen::HEIGHT, 1};
constexpr float ASPECT = SCREEN_SIZE.x / SCREEN_SIZE.y;

struct RunningCameras {
    List<Ref<Camera>> all;
};

}  // namespace

REGISTER_COMPONENT(Camera);

Ref<Camera> Camera::main() {
    const auto& cameras = GlobalState<RunningCameras>().all;
    return cameras.empty() ? nullptr : cameras.back();
}

// Enabling appends, so the last entry is the newest; when it is disabled, `main` goes back to the
// one before it.
void Camera::OnEnable() { GlobalState<RunningCameras>().all.Add(this); }

void Camera::OnDisable() { GlobalState<RunningCameras>().all.Remove(this); }

// An orthographic view is equally large at every depth. With a perspective angle of 60 degrees,
// depth 10 gives a half height of 10 * tan(30°), about 5.77, and a half width of about 3.25.
Vec2 Camera::HalfViewAt(float distance) const {
    const float height =
        orthographic ? orthographicSize : distance * std::tan(fieldOfView / 2 * Math::DEG_TO_RAD);
    return {height * ASPECT, height};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 seen = glm::inverse(object().rotation()) * (world - object().position());
    const Vec2 half = HalfViewAt(seen.z);
    // At depth 0 a perspective view has no height; the centre is returned there to avoid dividing
    // by zero.
    return {half.y == 0 ? Vec2(0.5f) : Vec2(seen) / half / 2.f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Vec3 seen((Vec2(viewport) * 2.f - 1.f) * HalfViewAt(viewport.z), viewport.z);
    return object().position() + object().rotation() * seen;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return WorldToViewportPoint(world) * SCREEN_SIZE;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(screen / SCREEN_SIZE);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    // At depth 0 a perspective camera sees only its own position, an orthographic one its plane.
    const Vec3 start = ScreenToWorldPoint(Vec3(screen, 0));
    const Vec3 direction = Math::Normalized(ScreenToWorldPoint(Vec3(screen, 1)) - start);
    // Dividing by the cosine to the forward axis puts the origin on the near plane: a ray 60
    // degrees off axis must travel 2 * nearClip to gain nearClip of depth.
    return {start + direction * (nearClip / glm::dot(direction, object().forward())), direction};
}

Mat4 Camera::WorldToClip() const {
    const Vec2 half = HalfViewAt(nearClip);
    const Mat4 lens = orthographic
                          ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                          : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    // `glm::translate` multiplies on the right, so a point is first moved, then rotated, then
    // projected.
    return glm::translate(lens * glm::mat4_cast(glm::inverse(object().rotation())),
                          -object().position());
}

}  // namespace tarnwick
