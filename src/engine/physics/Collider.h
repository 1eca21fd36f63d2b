#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/physics/Volume.h"
#include "engine/scene/SceneObject.h"

namespace tarnwick {

// What a collider's room is made of, in its object's own space. The world keeps one for each
// running collider, so that following a move reads the object alone.
struct ColliderShape {
    enum Kind : uint8_t { BOX, SPHERE, CAPSULE };

    // Where the object stands now.
    Volume In(const SceneObject& object) const;

    Kind kind = BOX;
    Vec3 center{0};
    // A box's size; a sphere's radius, or a capsule's radius and height.
    Vec3 size{0};
};

// A trigger volume that follows its object's place and scale. Rays hit it, and the behaviours on
// its object and its rigid body's are told when another enters, stays and leaves.
//
// - Colliders whose bodies have the same tag ignore each other; untagged ones notice all. The body
//   and the tag are read anew each time the collider is enabled.
// - What moves during a fixed step also enters whatever it passed, the nearest first.
// - Disabling forgets its contacts, without a notice of leaving.
class Collider : public Component {
public:
    const std::string& tag() const { return object().tag; }
    // On its object or above it; may be empty.
    Ref<RigidBody> rigidBody() const;
    // The object of its rigid body, or without one its own.
    SceneObject& body() const;

    // A component of its object, or else of its body.
    template <class T>
    Ref<T> Find() const {
        const Ref<T> own = object().Find<T>();
        return own ? own : body().Find<T>();
    }

    // In its object's own space, as are the sizes.
    Vec3 center() const { return _center; }
    void SetCenter(Vec3 center) { Change(_center, center); }

    // In the world.
    Volume volume() const { return shape().In(object()); }
    virtual ColliderShape shape() const = 0;
    Bounds bounds() const { return volume().bounds(); }
    Vec3 ClosestPointOnBounds(Vec3 point) const { return bounds().ClosestPoint(point); }

protected:
    template <class T>
    void Change(T& setting, T value) {
        setting = value;
        Reshape();
        OnTransformChanged();
    }

    Vec3 _center{0};

private:
    // One object on the way up to the rigid body, as it was when the way was taken.
    struct Step {
        int objectId;
        uint32_t componentsVersion;
    };

    void OnEnable() final;
    void OnDisable() final;
    void OnTransformChanged() final;

    bool WayToBodyHolds() const;
    void Reshape();

    int _slot = 0;
    // Each notice asks for the body, and a search up the objects and through their components
    // costs more than the notice. So the way up is kept, and trusted while each object on it has
    // kept its parent and its components.
    mutable std::vector<Step> _wayToBody;
    mutable Ref<RigidBody> _rigidBody;
    mutable bool _wayEndsAtBody = false;
};

// It turns about the upright axis; when tilted, it is the upright box around itself.
class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1)) : _size(size) {}

    Vec3 size() const { return _size; }
    void SetSize(Vec3 size) { Change(_size, size); }
    ColliderShape shape() const override { return {ColliderShape::BOX, _center, _size}; }

    template <class V>
    void Fields(V& visit) {
        visit("center, size", _center, _size);
    }

private:
    Vec3 _size;
};

// Collides as the upright cylinder around it.
class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f) : _radius(radius) {}

    float radius() const { return _radius; }
    void SetRadius(float radius) { Change(_radius, radius); }
    ColliderShape shape() const override { return {ColliderShape::SPHERE, _center, Vec3(_radius)}; }

    template <class V>
    void Fields(V& visit) {
        visit("center, radius", _center, _radius);
    }

private:
    float _radius;
};

// Always upright; collides as the cylinder around it.
class CapsuleCollider : public Collider {
public:
    float radius() const { return _radius; }
    float height() const { return _height; }
    void SetRadius(float radius) { Change(_radius, radius); }
    void SetHeight(float height) { Change(_height, height); }
    ColliderShape shape() const override {
        return {ColliderShape::CAPSULE, _center, {_radius, _height, 0}};
    }

    template <class V>
    void Fields(V& visit) {
        visit("center, radius, height", _center, _radius, _height);
    }

private:
    float _radius = 0.5f;
    float _height = 2;
};

}  // namespace tarnwick
