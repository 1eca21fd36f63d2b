#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/ComponentRegistry.h"

namespace tarnwick {

REGISTER_COMPONENT(RigidBody);
REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(SphereCollider);
REGISTER_COMPONENT(CapsuleCollider);

SceneObject& Collider::body() const {
    const Ref<RigidBody> marker = rigidBody();
    return marker ? marker->object() : object();
}

void Collider::OnEnable() { _slot = PhysicsWorld::inst()->Add(*this); }
void Collider::OnDisable() { PhysicsWorld::inst()->Remove(_slot); }

void Collider::OnTransformChanged() {
    if (IsRunning()) PhysicsWorld::inst()->MarkMoved(_slot);
}

Volume BoxCollider::volume() const {
    const glm::mat3 axes = glm::mat3_cast(object().rotation());
    const Vec3 half = glm::abs(_size * object().worldScale()) / 2.f;

    // Of its own right and forward, the more level one tells which way it faces.
    const bool byRight = std::abs(axes[0].y) <= std::abs(axes[2].y);
    const Vec2 right =
        glm::normalize(byRight ? Vec2(axes[0].x, axes[0].z) : Vec2(axes[2].z, -axes[2].x));
    Vec3 reach(0);
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 edge = axes[axis] * half[axis];
        reach += glm::abs(
            Vec3(edge.x * right.x + edge.z * right.y, edge.y, edge.z * right.x - edge.x * right.y));
    }
    return {.center = object().TransformPoint(_center), .halfSize = reach, .right = right};
}

Volume SphereCollider::volume() const {
    const Vec3 scale = glm::abs(object().worldScale());
    const float radius = _radius * std::max({scale.x, scale.y, scale.z});
    return {.center = object().TransformPoint(_center), .halfSize = Vec3(radius), .round = true};
}

Volume CapsuleCollider::volume() const {
    const Vec3 scale = glm::abs(object().worldScale());
    const float radius = _radius * std::max(scale.x, scale.z);
    return {.center = object().TransformPoint(_center),
            .halfSize = {radius, std::max(radius, _height * scale.y / 2), radius},
            .round = true};
}

}  // namespace tarnwick
