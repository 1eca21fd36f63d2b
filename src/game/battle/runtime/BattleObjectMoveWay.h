#pragma once

namespace tarnwick {

// What flies is not stopped by walls, water or ground obstacles.
enum class BattleObjectMoveWay { ON_GROUND = 1, FLY = 2 };

}  // namespace tarnwick
