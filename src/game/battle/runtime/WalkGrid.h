#pragma once

#include <functional>
#include <string_view>

#include "game/battle/runtime/BattleMapData.h"

namespace tarnwick {

// The cells of a map that can be walked, by column and line, as they follow from its obstacles.
// The start of an obstacle's name tells what it blocks: "C_" three cells side by side, "K_", "L_"
// and "M_" its line, "N_" its line and all beyond, anything else its cell. Except in the group of
// the surprise enemy room, nothing beyond the last blocked cell of a column can be walked either.
List<List<bool>> ComputeWalkGrid(
    const BattleMapData& map, std::string_view mapGroup,
    const std::function<bool(const BattleMapObstacleData&)>& isDecoration);

}  // namespace tarnwick
