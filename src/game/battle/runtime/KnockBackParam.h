#pragma once

namespace tarnwick {

// How a hit pushes an enemy back.
enum class KnockBackParam { NONE, DEFAULT, SPECIAL };

}  // namespace tarnwick
