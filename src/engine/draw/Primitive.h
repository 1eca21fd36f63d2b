#pragma once

#include <optional>
#include <string>

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/data/JsonFields.h"

namespace tarnwick {

// One ball, box or cone of a model, as the packer writes it. docs/assets.md describes the kinds.
struct Primitive {
    std::string kind;
    Color color{1, 1, 1, 1};
    // The colour at its lower end; without alpha, it has one colour throughout.
    Color fade{0, 0, 0, 0};
    Vec3 size{1, 1, 1};
    // Its place in its node, as an origin and three axes, which may be reflected.
    Vec3 origin{0, 0, 0};
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
    // A box's corner radius, or the radius of a torus's tube.
    float round = 0.08f;
    // The width of a cylinder's top against its bottom.
    float top = 1;
    // 0 leaves it to the size.
    int sides = 0;
    // A checker's columns and rows.
    Vec2 cells{1, 1};
    // The outline of a prism, or the radii and heights of a lathe.
    List<Vec2> points;
    bool ink = true;
    bool lit = true;
    bool faceted = false;

    JSON_FIELDS(kind, color, fade, size, origin, right, up, forward, round, top, sides, cells,
                points, ink, lit, faceted)
};

}  // namespace tarnwick
