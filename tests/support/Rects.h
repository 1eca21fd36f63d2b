#pragma once

#include <string>

#include "engine/core/Format.h"
#include "engine/core/Math.h"

namespace tarnwick {

// Whether two rectangles share some area; rectangles that only touch do not.
inline bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// A rectangle as a test failure shows it.
inline std::string Describe(const Rect& r) {
    return Format("({0}, {1}) to ({2}, {3})", r.x, r.y, r.right(), r.bottom());
}

}  // namespace tarnwick
