#pragma once

namespace tarnwick {

// What dealt a hit to an enemy.
enum class DamageSource { NONE, BULLET, SKILL, SUPER_SKILL, PET_BULLET, PET_SKILL };

}  // namespace tarnwick
