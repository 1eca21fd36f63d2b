#include "game/battle/enemies/CalloutBehaviour.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/battle/screens/UIBattleFrame.h"
#include "widgets/Stage.h"

namespace tarnwick {

REGISTER_COMPONENT(CalloutBehaviour);

namespace {

// The mark's picture, as the figures' template lays it over the node.
constexpr float MARK_CENTRE = 3.5f;
constexpr float MARK_HALF_HEIGHT = 0.64f;
// It keeps this far under the rows, in the stage's units, and this high over the ground.
constexpr float UNDER_ROWS = 12;
constexpr float LOWEST_CENTRE = 1;

}  // namespace

void CalloutBehaviour::OnLateUpdate() {
    Vec3 local = object().localPosition();
    // The motion has not moved it since: it still holds the last shift.
    if (local == _left) local -= _shift;
    object().SetLocalPosition(local);
    _shift = ShiftIntoSight();
    _left = local + _shift;
    object().SetLocalPosition(_left);
}

Vec3 CalloutBehaviour::ShiftIntoSight() const {
    const float ceiling = UIBattleFrame::TopRowsBottom();
    if (ceiling <= 0) return Vec3(0);
    const Vec3 centre = object().position() + Vec3(0, MARK_CENTRE, 0);
    const Vec2 at = Stage::FromWorld(centre);
    // The picture faces the camera, and is drawn at the scale of a length across the screen; a
    // height on the ground is foreshortened.
    const float across = Math::Length(Stage::FromWorld(centre + Vec3(1, 0, 0)) - at);
    const float upright = Math::Length(Stage::FromWorld(centre - Vec3(0, 1, 0)) - at);
    const float top = at.y - MARK_HALF_HEIGHT * across;
    const float wanted = ceiling + UNDER_ROWS;
    if (top >= wanted || upright <= 0) return Vec3(0);
    const float down = std::min((wanted - top) / upright, MARK_CENTRE - LOWEST_CENTRE);
    // The figure faces the camera, so its own right may be the screen's left.
    const Vec3 right = glm::normalize(Vec3(object().WorldMatrix()[0]));
    const float rightOnStage = Stage::FromWorld(centre + right).x - at.x;
    const bool middleIsRight = at.x < DESIGN_WIDTH / 2;
    const float side = (rightOnStage > 0) == middleIsRight ? 1.f : -1.f;
    return {side * aside, -down, 0};
}

}  // namespace tarnwick
