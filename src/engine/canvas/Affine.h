#pragma once

#include <cmath>

#include <glm/glm.hpp>

namespace tarnwick {

// A transform of the plane, y down. `a * b` applies b first.
struct Affine {
    static Affine Translation(glm::vec2 offset) { return {{1, 0}, {0, 1}, offset}; }
    static Affine Scaling(glm::vec2 scale) { return {{scale.x, 0}, {0, scale.y}, {0, 0}}; }
    // Clockwise on the screen.
    static Affine Rotation(float degrees) {
        const float cos = std::cos(glm::radians(degrees));
        const float sin = std::sin(glm::radians(degrees));
        return {{cos, sin}, {-sin, cos}, {0, 0}};
    }

    glm::vec2 Apply(glm::vec2 point) const { return ApplyToVector(point) + origin; }
    glm::vec2 ApplyToVector(glm::vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    Affine operator*(const Affine& inner) const {
        return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
    }
    float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    // Not finite if the determinant is zero.
    Affine Inverse() const {
        Affine inverse{glm::vec2(yAxis.y, -xAxis.y) / determinant(),
                       glm::vec2(-yAxis.x, xAxis.x) / determinant()};
        inverse.origin = -inverse.ApplyToVector(origin);
        return inverse;
    }

    glm::vec2 xAxis{1, 0};
    glm::vec2 yAxis{0, 1};
    glm::vec2 origin{0, 0};
};

}  // namespace tarnwick
