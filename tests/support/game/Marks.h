#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"

namespace tarnwick {

// The mark over a figure that beckons, as the scene draws it: its picture's place on the stage,
// and whether the ground, drawn over whatever lies under it, hides some of it.
struct DrawnMark {
    Rect rect;
    bool sunk = false;
};
// None while the figure shows no mark.
std::optional<DrawnMark> MarkOf(const SceneObject& figure);

}  // namespace tarnwick
