/*
 * Provides the ready-made tweens for scene objects and paths, and the mixing of whole numbers,
 * colours and rotations. The object tweens go through OfObject, which pairs a getter with a
 * setter; a path instead tweens a distance and looks up the point that lies there.
 */
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace tarnwick::Tweens {
namespace {

using Tweens::Mix;
// The using line above keeps the other overloads visible beside this one, which would otherwise
// hide them within this namespace.
Quat Mix(Quat from, Quat to, float share) { return glm::slerp(from, to, share); }

// The outer function runs when the tween's turn comes and reads the start value; the inner one
// sets each mixed value.
template <class T, class Get, class Set>
Tween OfObject(OwnerRef owner, Ref<SceneObject> object, Get get, Set set, T to, float seconds) {
    return Start(std::move(owner), seconds, [=]() -> std::function<void(float)> {
        // With the object gone, `to` merely fills the place, as the inner function then sets
        // nothing.
        const T from = object ? std::invoke(get, *object) : to;
        return [=](float share) {
            // The end value is set as given, free of rounding from the mix.
            if (object) std::invoke(set, *object, share == 1 ? to : Mix(from, to, share));
        };
    });
}

void SetScale(SceneObject& object, Vec3 scale) { object.SetLocalScale(scale); }
float HeightOf(const SceneObject& object) { return object.position().y; }
// Reads the position afresh each time, so x and z can be moved by others meanwhile.
void SetHeight(SceneObject& object, float y) {
    object.SetPosition(Math::WithY(object.position(), y));
}

// With pieces of 3 and 4, a distance of 5 passes the first and lies 2 along the second. Anything
// beyond the whole length gives the last point. The list must not be empty.
Vec3 PointAlong(const List<Vec3>& points, float distance) {
    for (int index = 1; index < points.Count(); ++index) {
        const float piece = Math::Distance(points[index - 1], points[index]);
        if (distance < piece) return Math::MoveTowards(points[index - 1], points[index], distance);
        distance -= piece;
    }
    return points.back();
}

}  // namespace

// Mixed as doubles, since a float cannot hold every whole number above 2^24.
int Mix(int from, int to, float share) { return Math::RoundToInt(Mix<double>(from, to, share)); }

Color Mix(const Color& from, const Color& to, float share) {
    return {Mix(from.r, to.r, share), Mix(from.g, to.g, share), Mix(from.b, to.b, share),
            Mix(from.a, to.a, share)};
}

Tween Move(OwnerRef owner, Ref<SceneObject> object, Vec3 to, float seconds) {
    return OfObject(owner, object, &SceneObject::position, &SceneObject::SetPosition, to, seconds);
}

Tween MoveY(OwnerRef owner, Ref<SceneObject> object, float to, float seconds) {
    return OfObject(owner, object, HeightOf, SetHeight, to, seconds);
}

Tween LocalMove(OwnerRef owner, Ref<SceneObject> object, Vec3 to, float seconds) {
    return OfObject(owner, object, &SceneObject::localPosition, &SceneObject::SetLocalPosition, to,
                    seconds);
}

Tween Scale(OwnerRef owner, Ref<SceneObject> object, Vec3 to, float seconds) {
    return OfObject(owner, object, &SceneObject::localScale, SetScale, to, seconds);
}

// Mixes quaternions, not angles: from 0 to 350 degrees about one axis it turns 10 degrees back.
Tween Rotate(OwnerRef owner, Ref<SceneObject> object, Vec3 to, float seconds) {
    return OfObject(owner, object, &SceneObject::rotation, &SceneObject::SetRotation,
                    Math::Euler(to), seconds);
}

Tween LocalRotate(OwnerRef owner, Ref<SceneObject> object, Vec3 to, float seconds) {
    return OfObject(owner, object, &SceneObject::localRotation, &SceneObject::SetLocalRotation,
                    Math::Euler(to), seconds);
}

Tween Path(OwnerRef owner, List<Vec3> points, float seconds, std::function<void(Vec3)> set) {
    float length = 0;
    for (int index = 1; index < points.Count(); ++index) {
        length += Math::Distance(points[index - 1], points[index]);
    }
    // The value tweened is the distance covered, so the pace does not depend on how the points are
    // spaced.
    return Value(owner, 0.f, length, seconds,
                 [=](float distance) { set(PointAlong(points, distance)); });
}

}  // namespace tarnwick::Tweens
