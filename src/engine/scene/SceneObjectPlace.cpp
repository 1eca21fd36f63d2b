/*
 * Keeps each object's place in the world as a cache worked out from the local places on demand.
 * Setters change the local place and call MarkMoved, which spreads staleness downwards; WorldPlace
 * later calls UpdateWorld, which asks the parent first and so refreshes stale ancestors on the
 * way. Setters of world places convert to the parent's space and go through the local ones.
 */
#include "engine/scene/SceneObject.h"

namespace tarnwick {

void SceneObject::UpdateWorld() const {
    _worldStale = false;
    // This child is fresh again, so the parent's next move must visit its children; left true, the
    // flag would stop MarkMoved there.
    if (_parent) _parent->_childrenStale = false;
    if (!_parent) {
        _world = {_localPosition, _localRotation, _localScale};
        return;
    }
    // With an unturned parent at x 10 and scale 2, a local x of 3 lands at 10 + 2 * 3 = 16.
    const Place& outer = _parent->WorldPlace();
    _world = {outer.position + outer.rotation * (outer.scale * _localPosition),
              outer.rotation * _localRotation, outer.scale * _localScale};
}

// Whatever lies under a stale object is stale too, and has been told. Children that have not been
// placed since the last move are stale already, so a bullet that moves at every step does not
// visit its children again.
void SceneObject::MarkMoved() {
    if (std::exchange(_worldStale, true)) return;
    if (_moveListeners == 1) {
        _firstMoveListener->OnTransformChanged();
    } else if (_moveListeners > 1) {
        for (const auto& component : _components) {
            if (component->_hearsMoves) component->OnTransformChanged();
        }
    }
    if (std::exchange(_childrenStale, true)) return;
    for (SceneObject* child : LiveChildren()) child->MarkMoved();
}

void SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(_localPosition, position) != position) MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (_localRotation == rotation) return;
    _localRotation = glm::normalize(rotation);
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale) MarkMoved();
}

Mat4 SceneObject::WorldMatrix() const {
    const Place& place = WorldPlace();
    Mat4 matrix = glm::mat4_cast(place.rotation);
    // Scales the rotation's columns, so that scale applies before rotation, as in TransformPoint.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= place.scale[axis];
    matrix[3] = Vec4(place.position, 1);
    return matrix;
}

Vec3 SceneObject::TransformPoint(Vec3 local) const {
    const Place& place = WorldPlace();
    return place.position + place.rotation * (place.scale * local);
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    const Place& place = WorldPlace();
    // Undoes TransformPoint in reverse order: offset, rotation, scale. World x 16 gives (16 - 10)
    // / 2 = 3. An axis scaled to 0 has no inverse and answers 0.
    Vec3 local = glm::conjugate(place.rotation) * (world - place.position);
    for (int axis = 0; axis < 3; ++axis) {
        local[axis] = place.scale[axis] == 0 ? 0 : local[axis] / place.scale[axis];
    }
    return local;
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    // The conjugate undoes a rotation only at unit length, which is why SetLocalRotation
    // normalizes what it stores.
    SetLocalRotation(_parent ? glm::conjugate(_parent->rotation()) * rotation : rotation);
}

void SceneObject::RotateAround(Vec3 point, Vec3 axis, float angle) {
    const Quat turn = Math::AngleAxis(angle, axis);
    SetPosition(point + turn * (position() - point));
    SetRotation(turn * rotation());
}

void SceneObject::LookAt(Vec3 point) {
    const Vec3 direction = Math::Normalized(point - position());
    if (direction != Vec3(0)) SetRotation(Math::LookRotation(direction));
}

}  // namespace tarnwick
