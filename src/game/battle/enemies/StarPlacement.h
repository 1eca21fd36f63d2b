#pragma once

#include "engine/core/Math.h"

namespace tarnwick {

// The centre of a random cell of the current map that the hero can walk to and that `suits`, given
// its offset from the hero's cell in columns and lines. The hero's own cell if there is none.
Vec3 RandomCellNearHero(bool (*suits)(Vec2i offset));

}  // namespace tarnwick
