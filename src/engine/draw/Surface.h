#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace tarnwick {

struct Primitive;

// The triangles of one primitive about its own centre, wound either way.
struct Surface {
    struct Point {
        Vec3 position;
        Vec3 normal;
        // 0 has the primitive's colour and 1 its fade.
        float fade = 0;
    };

    static bool IsKind(std::string_view kind);
    // `detail` multiplies the number of sides. Throws if the primitive describes no solid.
    static Surface Of(const Primitive& primitive, float detail);

    std::vector<Point> points;
    std::vector<std::array<uint32_t, 3>> triangles;
    // Only what has a back can have an outline.
    bool closed = true;
    // It lies on the ground, and takes no shade.
    bool flat = false;
};

}  // namespace tarnwick
