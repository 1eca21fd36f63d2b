#pragma once

#include <initializer_list>
#include <string_view>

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
// The same hits, of only the colliders whose bodies have one of these tags. Those of other tags are
// not searched at all, so a ray that looks for walls pays nothing for a crowd of bullets.
List<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float length,
                        std::initializer_list<std::string_view> bodyTags);

}  // namespace Physics
}  // namespace tarnwick
