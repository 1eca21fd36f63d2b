/*
 * Draws a random cell from those connected to the hero's by walkable steps, after the caller's
 * test has thinned them out.
 */
#include "game/battle/enemies/StarPlacement.h"

#include "engine/core/Random.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/PlacedMap.h"

namespace tarnwick {
namespace {

List<Vec2i> CellsReachedFrom(const PlacedMap& map, Vec2i start) {
    List<Vec2i> reached{start};
    // The list is also the queue: cells added here are visited in later passes, and the `Contains`
    // test keeps out repeats, so the loop ends when no new cell turns up. Diagonal steps do not
    // count.
    for (int index = 0; index < reached.Count(); ++index) {
        for (const Vec2i& step : {Vec2i(0, 1), Vec2i(0, -1), Vec2i(1, 0), Vec2i(-1, 0)}) {
            const Vec2i cell = reached[index] + step;
            const bool walkable =
                map.size().Contains(cell.x, cell.y) && map.CanWalk(cell.x, cell.y);
            if (walkable && !reached.Contains(cell)) reached.Add(cell);
        }
    }
    return reached;
}

}  // namespace

Vec3 RandomCellNearHero(bool (*suits)(Vec2i offset)) {
    const PlacedMap map = PlacedMap::Current();
    const Vec2i heroCell = map.CellAt(BattleManager::inst()->hero->position());
    const List<Vec2i> candidates =
        CellsReachedFrom(map, heroCell).Where([&](Vec2i cell) { return suits(cell - heroCell); });
    const Vec2i chosen = candidates.empty() ? heroCell : Random::Pick(candidates);
    return map.CellCenter(chosen.x, chosen.y);
}

}  // namespace tarnwick
