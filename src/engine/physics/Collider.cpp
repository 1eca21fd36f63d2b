/*
 * Ties a collider to its rigid body and to its slot in the PhysicsWorld, and turns its shape into
 * a volume in the world. Enabling takes the slot, which later moves and changes of shape refer to
 * until disabling gives it back. The search for the body is remembered as a list of the objects
 * passed, which is checked again on every request.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/ComponentRegistry.h"

namespace tarnwick {

REGISTER_COMPONENT(RigidBody);
REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(SphereCollider);
REGISTER_COMPONENT(CapsuleCollider);

Ref<RigidBody> Collider::rigidBody() const {
    if (WayToBodyHolds()) return _rigidBody;
    _wayToBody.clear();
    _rigidBody = nullptr;
    _wayEndsAtBody = false;
    for (const SceneObject* at = &object();;) {
        _wayToBody.push_back({at->id(), at->componentsVersion()});
        if (const Ref<RigidBody> found = at->Find<RigidBody>()) {
            _wayEndsAtBody = true;
            return _rigidBody = found;
        }
        const Ref<SceneObject> parent = at->parent();
        // Finding no body is remembered too: the way then lists every object up to the top, and
        // _wayEndsAtBody stays false.
        if (!parent) return nullptr;
        at = parent.Get();
    }
}

bool Collider::WayToBodyHolds() const {
    if (_wayToBody.empty()) return false;
    const SceneObject* at = &object();
    for (size_t step = 0;; ++step) {
        if (at->id() != _wayToBody[step].objectId ||
            at->componentsVersion() != _wayToBody[step].componentsVersion)
            return false;
        // Without a body, a parent newly set above the old top makes the way stale, as a body may
        // be found there.
        const Ref<SceneObject> parent = at->parent();
        // The way ends at the body, or else at the top.
        if (step + 1 == _wayToBody.size()) return _wayEndsAtBody ? bool(_rigidBody) : !parent;
        if (!parent) return false;
        at = parent.Get();
    }
}

SceneObject& Collider::body() const {
    const Ref<RigidBody> marker = rigidBody();
    return marker ? marker->object() : object();
}

void Collider::OnEnable() { _slot = PhysicsWorld::inst()->Add(*this); }
void Collider::OnDisable() { PhysicsWorld::inst()->Remove(_slot); }

void Collider::OnTransformChanged() {
    // The slot belongs to this collider only while it runs; after that the world may hand it to
    // another.
    if (IsRunning()) PhysicsWorld::inst()->MarkMoved(_slot);
}

void Collider::Reshape() {
    if (IsRunning()) PhysicsWorld::inst()->Reshape(_slot, shape());
}

Volume ColliderShape::In(const SceneObject& object) const {
    switch (kind) {
        case SPHERE: {
            const Vec3 scale = glm::abs(object.worldScale());
            const float radius = size.x * std::max({scale.x, scale.y, scale.z});
            return {
                .center = object.TransformPoint(center), .halfSize = Vec3(radius), .round = true};
        }
        case CAPSULE: {
            const Vec3 scale = glm::abs(object.worldScale());
            const float radius = size.x * std::max(scale.x, scale.z);
            // The half height never falls below the radius: radius 0.5 and height 2 give 1, but
            // height 0.6 gives 0.5 and not 0.3.
            return {.center = object.TransformPoint(center),
                    .halfSize = {radius, std::max(radius, size.y * scale.y / 2), radius},
                    .round = true};
        }
        case BOX: break;
    }
    const glm::mat3 axes = glm::mat3_cast(object.rotation());
    const Vec3 half = glm::abs(size * object.worldScale()) / 2.f;

    // Of its own right and forward, the more level one tells which way it faces.
    const bool byRight = std::abs(axes[0].y) <= std::abs(axes[2].y);
    // The two axes cannot both be steep, so the chosen one keeps at least about 0.7 of its length
    // on the ground and can be normalized.
    const Vec2 right =
        glm::normalize(byRight ? Vec2(axes[0].x, axes[0].z) : Vec2(axes[2].z, -axes[2].x));
    // Sums how far each half edge reaches along right, up and forward. A cube of half size 1,
    // rolled 45 degrees about its forward axis, reaches 1.41 sideways and up but still 1 forward.
    Vec3 reach(0);
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 edge = axes[axis] * half[axis];
        reach += glm::abs(
            Vec3(edge.x * right.x + edge.z * right.y, edge.y, edge.z * right.x - edge.x * right.y));
    }
    return {.center = object.TransformPoint(center), .halfSize = reach, .right = right};
}

}  // namespace tarnwick
