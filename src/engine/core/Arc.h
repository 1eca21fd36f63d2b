#pragma once

#include <cmath>

#include "engine/core/Math.h"

namespace tarnwick::Math {

// The upward speed that brings a body falling under GRAVITY down by `height` in `flightTime`
// seconds; 0 for a flight of no time, as to a target where the body starts.
inline float ArcLaunchSpeed(float height, float flightTime) {
    if (!(flightTime > 0) || std::isinf(flightTime)) return 0;
    return -height / flightTime - GRAVITY * flightTime / 2;
}

}  // namespace tarnwick::Math
