#pragma once

#include <cmath>
#include <numeric>

#include "engine/core/Math.h"

namespace tarnwick {

class MathTool {
public:
    // The least common multiple of two positive numbers.
    static int CalculateLCM(int a, int b) { return std::lcm(a, b); }
};

class Vector2Extension {
public:
    // Whether they differ by at most `epsilon` on each axis.
    static bool EpsilonEquals(Vec2 vector, Vec2 other, float epsilon) {
        return std::abs(vector.x - other.x) <= epsilon && std::abs(vector.y - other.y) <= epsilon;
    }
};

}  // namespace tarnwick
