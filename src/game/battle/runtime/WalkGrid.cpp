/*
 * Builds the grid column by column: each cell is tested against every obstacle that is not
 * decoration, then the tail of the column is closed off where the map group calls for it.
 */
#include "game/battle/runtime/WalkGrid.h"

namespace tarnwick {
namespace {

bool Blocks(const BattleMapObstacleData& obstacle, int column, int line) {
    const std::string_view kind = std::string_view(obstacle.name).substr(0, 2);
    if (kind == "N_") return line >= obstacle.gridLine;
    if (line != obstacle.gridLine) return false;
    if (kind == "K_" || kind == "L_" || kind == "M_") return true;
    // A "C_" obstacle at column 3 blocks columns 2, 3 and 4 of its line.
    return std::abs(column - obstacle.gridColumn) <= (kind == "C_" ? 1 : 0);
}

}  // namespace

List<List<bool>> ComputeWalkGrid(
    const BattleMapData& map, std::string_view mapGroup,
    const std::function<bool(const BattleMapObstacleData&)>& isDecoration) {
    const auto solid = map.lstObstacleData.Where(std::not_fn(isDecoration));
    const MapSize size = map.size();
    List<List<bool>> grid(size.columns);
    for (int column = 0; column < size.columns; ++column) {
        List<bool>& cells = grid[column];
        for (int line = 0; line < size.lines; ++line) {
            cells.Add(!solid.Any([&](const auto& each) { return Blocks(each, column, line); }));
        }
        const auto lastBlocked = std::find(cells.rbegin(), cells.rend(), false);
        if (mapGroup != MapGroup::SURPRISE_ENEMY && lastBlocked != cells.rend()) {
            std::fill(cells.rbegin(), lastBlocked, false);
        }
    }
    return grid;
}

}  // namespace tarnwick
