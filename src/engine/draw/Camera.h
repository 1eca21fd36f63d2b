#pragma once

#include <optional>

#include "engine/data/JsonFields.h"
#include "engine/scene/SceneObject.h"

namespace tarnwick {

// A half-line: where it starts, and its direction of unit length.
struct Ray {
    Vec3 origin;
    Vec3 direction;
};

// Looks along its object's forward axis, and fills the logical screen.
class Camera : public Component {
public:
    // The running camera that was enabled last; empty if there is none.
    static Ref<Camera> main();

    // The viewport runs from 0 to 1 and the screen over 720 by 1280, both from the bottom left
    // corner. In both, z is the distance in front of the camera.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // From the near plane through that point of the screen (x and y), on into the scene.
    Ray ScreenPointToRay(Vec2 screen) const;
    Mat4 WorldToClip() const;

    bool orthographic = true;
    // Half the height of what is seen.
    float orthographicSize = 9.6f;
    // Upright, in degrees.
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 150;
    Color backgroundColor{0, 0, 0, 1};
    // Objects on this layer are not drawn, nor anything below them.
    std::optional<int> hiddenLayer;
    JSON_FIELDS(orthographic, orthographicSize, fieldOfView, nearClip, farClip, backgroundColor)

private:
    void OnEnable() override;
    void OnDisable() override;
    Vec2 HalfViewAt(float distance) const;
};

}  // namespace tarnwick
