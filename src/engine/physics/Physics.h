#pragma once

#include "engine/physics/Collider.h"

namespace tarnwick {

// Good until the end of the frame.
struct RayHit {
    SceneObject& object() const { return collider->object(); }
    const std::string& tag() const { return collider->tag(); }

    Collider* collider;
    Vec3 point;
    float distance;
};

namespace Physics {

// Every running collider that the ray enters, the nearest first; not one that it starts inside.
// It sees all moves made so far. The direction need not be of unit length.
List<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float length);

}  // namespace Physics
}  // namespace tarnwick
