#pragma once

#include <array>
#include <limits>
#include <optional>

#include "engine/core/Math.h"

namespace tarnwick {

// The size of the stage, in the units that packages are written in.
inline constexpr float DESIGN_WIDTH = 1080;
inline constexpr float DESIGN_HEIGHT = 1920;

inline constexpr float UNLIMITED = std::numeric_limits<float>::infinity();

// Indexes a Vec2 or any other pair by axis.
enum Axis { AXIS_X, AXIS_Y };
inline constexpr Axis BOTH_AXES[] = {AXIS_X, AXIS_Y};

// A width or a height: a share of the parent's, plus so many units.
struct Length {
    float Of(float whole) const { return std::max(0.f, share * whole + units); }
    bool operator==(const Length&) const = default;

    float units = 0;
    float share = 0;
};

// What a widget asks of its parent's layout.
struct Placement {
    bool IsRelative(Axis axis) const { return size[axis] && size[axis]->share != 0; }

    // Unset, the size of the content.
    std::array<std::optional<Length>, 2> size;
    Vec2 minSize{0, 0};
    Vec2 maxSize{UNLIMITED, UNLIMITED};
    // Its share of the spare room in a row or column.
    float grow = 0;
    // Where it is pinned, from (0, 0) at the parent's top left to (1, 1). Unset, it flows.
    std::optional<Vec2> anchor;
};

// What a parent allows a child.
struct Room {
    bool operator==(const Room&) const = default;

    // Where set, the size that it must take.
    std::array<std::optional<float>, 2> size;
    // The width at which its texts wrap.
    float widthLimit = UNLIMITED;
};

struct Padding {
    Vec2 total() const { return start + end; }

    Vec2 start{0, 0};
    Vec2 end{0, 0};
};

}  // namespace tarnwick
