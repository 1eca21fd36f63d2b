#include "game/battle/enemies/CalloutBehaviour.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/battle/screens/UIBattleFrame.h"
#include "widgets/Stage.h"

namespace tarnwick {

REGISTER_COMPONENT(CalloutBehaviour);

namespace {

// It keeps this far under the rows, in the stage's units, and its middle this high over the
// ground.
constexpr float UNDER_ROWS = 12;
constexpr float LOWEST_CENTRE = 1;

}  // namespace

void CalloutBehaviour::OnLateUpdate() {
    object().SetLocalPosition(Vec3(0));
    object().SetLocalPosition(PlaceInSight());
}

Vec3 CalloutBehaviour::PlaceInSight() const {
    const float ceiling = UIBattleFrame::TopRowsBottom();
    const Ref<SpriteRenderer> picture = object().FindInChildren<SpriteRenderer>();
    if (ceiling <= 0 || !picture) return Vec3(0);
    // The picture's middle where the node stands, without the bob of the child that holds it.
    const float height = picture->center.y * object().worldScale().y;
    const Vec3 centre = object().position() + Vec3(0, height, 0);
    const Vec2 at = Stage::FromWorld(centre);
    // The picture faces the camera, and is drawn at the scale of a length across the screen.
    const float across = Stage::FromWorld(centre + Vec3(1, 0, 0)).x - at.x;
    const float downwards = Stage::FromWorld(centre - Vec3(0, 1, 0)).y - at.y;
    const float nearwards = Stage::FromWorld(centre - Vec3(0, 0, 1)).y - at.y;
    const float top = at.y - (picture->size.y / 2 + bob) * std::abs(across);
    float missing = ceiling + UNDER_ROWS - top;
    if (missing <= 0 || downwards <= 0 || nearwards <= 0) return Vec3(0);
    // Down the figure as far as its feet, and then towards the camera, over the ground, where the
    // figure itself stands under the rows.
    const float down = std::clamp(missing / downwards, 0.f, height - LOWEST_CENTRE);
    missing -= down * downwards;
    const Vec3 world{0, -down, -std::max(missing, 0.f) / nearwards};
    const Ref<SceneObject> parent = object().parent();
    if (!parent) return world;
    return Vec3(glm::inverse(parent->WorldMatrix()) * Vec4(world, 0));
}

}  // namespace tarnwick
