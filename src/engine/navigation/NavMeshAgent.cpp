/*
 * Moves an object along the corners of a path, a little each frame. SetDestination fetches the
 * corners; finding none, or a call to Stop, leads to Arrive, which puts the agent to rest.
 * OnUpdate works through the corners from _next on, and relies on the list holding at least one
 * whenever _arrived is false.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/ComponentRegistry.h"

namespace tarnwick {

REGISTER_COMPONENT(NavMeshAgent);

void NavMeshAgent::SetDestination(Vec3 destination) {
    _destination = destination;
    _corners = NavMesh::inst()->FindPath(object().position(), destination);
    _next = 0;
    _arrived = false;
    if (_corners.empty()) Arrive();
}

void NavMeshAgent::Stop() {
    _corners.clear();
    Arrive();
}

void NavMeshAgent::Arrive() {
    _arrived = true;
    _destination = object().position();
}

void NavMeshAgent::OnUpdate() {
    if (_arrived) return;
    SceneObject& self = object();
    Vec3 here = self.position();
    if (Math::GroundDistance(here, _corners.back()) <= stoppingDistance) return Arrive();

    float step = speed * Time::Delta();
    // One frame can pass several corners: with a step of 0.5 and a corner 0.2 away, the other 0.3
    // goes into the next leg.
    while (step > 0 && _next < _corners.Count()) {
        const Vec3 corner = Math::WithY(_corners[_next], here.y);
        const float left = Math::GroundDistance(here, corner);
        if (left > step) {
            // No division by zero, since left exceeds a positive step here.
            const Vec3 heading = (corner - here) / left;
            here += heading * step;
            if (angularSpeed > 0) {
                const Quat facing = Math::LookRotation(heading);
                self.SetRotation(
                    Math::RotateTowards(self.rotation(), facing, angularSpeed * Time::Delta()));
            }
            break;
        }
        here = corner;
        step -= left;
        ++_next;
    }
    self.SetPosition(here);
    if (_next >= _corners.Count() ||
        Math::GroundDistance(here, _corners.back()) <= stoppingDistance)
        Arrive();
}

}  // namespace tarnwick
