/*
 * Steers the object towards its anchor frame by frame, tilted off the straight line by an angle
 * that shrinks as it nears. OnStart picks the anchor by the object's name and records the starting
 * distance, on which the tilt depends. Touching an object named "Pos" starts the arrival, which
 * ends in the object's destruction.
 */
#include "game/battle/screens/Run.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace tarnwick {
namespace {

constexpr float CLIMB_ANGLE = 45;
constexpr float STEEPEST_ANGLE = 42;
constexpr float SHOW_DELAY = 0.1f;
constexpr float DESTROY_DELAY = 0.05f;

}  // namespace

REGISTER_COMPONENT(Run);

void Run::OnStart() {
    const Ref<SceneObject> controls = World::inst()->FindByName("Controls");
    if (!controls) return;
    const bool isSmall = object().name == "FlySmallSkill(Clone)";
    _target = controls->Child(isSmall ? "SmallSkill/Pos" : "BigSkill1/Pos");
    _distanceToTarget = Math::Distance(object().position(), _target->position());
}

void Run::OnUpdate() {
    if (!_target) return;
    const float distance = Math::Distance(object().position(), _target->position());
    // Leaves before the division below, which would be 0 / 0 for an object that started on its
    // anchor.
    if (distance == 0) return;
    // With 5 of 10 units left the tilt is 22.5 degrees. At the start it would be 45, but the cap
    // holds it at 42 until about 93% of the distance is left.
    const float climb = CLIMB_ANGLE * std::min(1.f, distance / _distanceToTarget);
    object().LookAt(_target->position());
    object().Rotate({-std::min(climb, STEEPEST_ANGLE), 0, 0});
    const float step = std::min(speed * Time::Delta(), distance);
    object().SetPosition(object().position() + object().forward() * step);
}

void Run::OnTriggerEnter(Collider& other) {
    if (_target && other.object().name == "Pos") StartRoutine(Arrive());
}

Routine Run::Arrive() {
    co_await Seconds(SHOW_DELAY);
    if (_target) _target->ChildAt(0)->SetActive(true);
    object().DestroyAfter(DESTROY_DELAY);
}

}  // namespace tarnwick
