#pragma once

#include <limits>

#include "engine/core/Math.h"

namespace tarnwick {

// An upright box that grows around what it is given. It starts out empty.
struct Extent {
    bool empty() const { return low.x > high.x; }
    Vec3 center() const { return (low + high) / 2.0f; }
    Vec3 size() const { return high - low; }

    void Add(Vec3 point) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }

    void Add(const Extent& other) {
        low = glm::min(low, other.low);
        high = glm::max(high, other.high);
    }

    // The box around this one's corners after a transform without perspective.
    Extent Transformed(const glm::mat4& matrix) const {
        if (empty()) return {};
        const Vec3 middle = matrix * glm::vec4(center(), 1);
        Vec3 reach(0);
        for (int axis = 0; axis < 3; ++axis)
            reach += glm::abs(Vec3(matrix[axis])) * size()[axis] / 2.0f;
        return {middle - reach, middle + reach};
    }

    Vec3 low{std::numeric_limits<float>::max()};
    Vec3 high{std::numeric_limits<float>::lowest()};
};

}  // namespace tarnwick
