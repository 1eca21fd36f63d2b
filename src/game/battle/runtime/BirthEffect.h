#pragma once

#include "engine/core/Math.h"

// The light in which enemies come onto a map, and thieves leave it.
namespace tarnwick::BirthEffect {

inline constexpr float QUICK_SPEED = 2;

// The ring on the ground.
void PlayWarning(Vec3 position, float speed);
// The beam and the smoke that hide the moment.
void PlayVeil(Vec3 position, float speed);

}  // namespace tarnwick::BirthEffect
