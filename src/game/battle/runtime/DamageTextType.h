#pragma once

namespace tarnwick {

// The styles of the texts that float up from a unit.
enum class DamageTextType { NORMAL, IMMUNE, DODGE, CRIT, HEAD_SHOT, ADD_HP, SKILL };

}  // namespace tarnwick
