#pragma once

#include <algorithm>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Math.h"

namespace tarnwick {

// Whether two rectangles share some area; rectangles that only touch do not.
inline bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

inline bool IsEmpty(const Rect& r) { return r.width <= 0 || r.height <= 0; }

// Whether `inner` lies wholly within `outer`, give or take `tolerance` at each edge.
inline bool Within(const Rect& inner, const Rect& outer, float tolerance = 0) {
    return inner.x >= outer.x - tolerance && inner.y >= outer.y - tolerance &&
           inner.right() <= outer.right() + tolerance &&
           inner.bottom() <= outer.bottom() + tolerance;
}

// A rectangle as a test failure shows it.
inline std::string Describe(const Rect& r) {
    return Format("({0}, {1}) to ({2}, {3})", r.x, r.y, r.right(), r.bottom());
}

}  // namespace tarnwick
