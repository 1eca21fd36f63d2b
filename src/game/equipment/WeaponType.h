#pragma once

namespace tarnwick {

// How the hero holds a weapon. The number ends the name of the hero's animator controller.
enum class WeaponType { NONE, TWO_GUNS, SINGLE_GUN, LONG_GUN };

}  // namespace tarnwick
