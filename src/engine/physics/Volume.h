#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace tarnwick {

// A box along the world's axes.
struct Bounds {
    Vec3 center() const { return (min + max) / 2.f; }
    Vec3 size() const { return max - min; }
    // A point inside is its own closest point.
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }

    Vec3 min{0};
    Vec3 max{0};
};

// The room that a collider takes: a rectangle or a circle on the ground, between two heights.
struct Volume {
    static Volume Point(Vec3 point) { return {.center = point, .round = true}; }

    Bounds bounds() const;

    Vec3 center{0};
    // Along its own right, up and forward. A circle's radius is x.
    Vec3 halfSize{0};
    // The x and z of its own right.
    Vec2 right{1, 0};
    bool round = false;
};

// A stretch of a motion, which itself runs from 0 to 1.
struct Stretch {
    float begin;
    float end;
};

// When two volumes touch, as the first goes along the endless line of `motion`; nothing if never.
// Without motion the stretch is endless, or there is none.
//
// Once it is sure that they touch all through `enough`, it may stop short: the stretch it answers
// then lies within the whole one, and holds all of the whole one that lies within `enough`. An
// empty `enough` asks for the whole.
std::optional<Stretch> WhenTouching(const Volume& moving, Vec3 motion, const Volume& still,
                                    Stretch enough = {1, 0});

}  // namespace tarnwick
