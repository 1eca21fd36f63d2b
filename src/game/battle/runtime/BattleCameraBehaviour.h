#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Behaviour.h"

namespace tarnwick {

// Follows the hero along the strip, and goes ahead to show a boss. It moves the root of the rig;
// the camera itself is a child, which an animator shakes.
class BattleCameraBehaviour : public Behaviour {
public:
    void SetPlayerTransform(Ref<SceneObject> player) { _playerTransform = std::move(player); }
    // After the model's `cameraOrthographic` has changed.
    void RefreshProjection();
    // The trip begins, with this call, once the hero is well inside the current map.
    void ShowBoss(Action onShowStart);

    // With the perspective projection it counts from the hero.
    float posX = 0;
    Vec3 offset{0};

protected:
    void OnWake() override;
    void OnStart() override;

private:
    void OnLateUpdate() override;
    void Shake(std::string_view state);
    Routine TravelToBoss(Action onShowStart);

    Ref<SceneObject> _playerTransform;
};

}  // namespace tarnwick
