/*
 * Each update tests the object's position against the main camera's viewport and switches the
 * audio source on or off to match; without a main camera it is off.
 */
#include "game/battle/runtime/PlayerView.h"

#include "engine/audio/AudioSource.h"
#include "engine/draw/Camera.h"
#include "engine/scene/ComponentRegistry.h"

namespace tarnwick {

REGISTER_COMPONENT(PlayerView);

bool PlayerView::IsInView(Vec3 worldPosition) {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return false;
    const Vec3 seen = camera->WorldToViewportPoint(worldPosition);
    // Depth is tested too, since a point behind the camera can still project into the 0 to 1
    // square.
    return seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
}

void PlayerView::OnUpdate() {
    object().Get<AudioSource>()->SetEnabled(IsInView(object().position()));
}

}  // namespace tarnwick
