/*
 * Joins a map's data to its place in the world and converts between positions and cells. Strip
 * maps lie at x 0, those of surprise rooms at a fixed x of their own. The data is borrowed from
 * the battle model, not owned.
 */
#include "game/battle/runtime/PlacedMap.h"

#include "game/battle/runtime/BattleDefine.h"
#include "game/battle/runtime/BattleModel.h"

namespace tarnwick {

PlacedMap PlacedMap::OfStrip(int mapIndex) {
    const BattleModel& battle = *BattleModel::inst();
    return {battle.lstBattleMapData[mapIndex], {0, 0, battle.lstMapPosZ[mapIndex]}};
}

PlacedMap PlacedMap::Current() { return OfStrip(BattleModel::inst()->currMapIndex); }

PlacedMap PlacedMap::AroundHero() {
    const BattleModel& battle = *BattleModel::inst();
    const SurprisePlayType room = battle.currMapSurpriseType;
    if (room == SurprisePlayType::NONE) return Current();
    const int index = battle.currSurpriseMapIndex;
    return {battle.dicSurpriseBattleMapData.At(room)[index],
            {BattleDefine::SURPRISE_PLAY_MAP_POS_X, 0, battle.dicSurpriseMapPosZ.At(room)[index]}};
}

Vec2i PlacedMap::CellAt(Vec3 position) const {
    // Counted from the centre of cell 0, so whole numbers are cell centres. With 11 columns, that
    // centre is 4.5 left of the middle, and a point 1.0 right of the middle gives 5.5 / 0.9 = 6.1,
    // column 6.
    const Vec3 cells = (position - CellCenter(0, 0)) / BattleDefine::MAP_GRID_SIZE;
    const auto nearest = [](float cell, int count) {
        return Math::RoundToInt(Math::Clamp(cell, 0, static_cast<float>(count - 1)));
    };
    return {nearest(cells.x, size().columns), nearest(cells.z, size().lines)};
}

List<Vec3> PlacedMap::WalkableCells() const {
    List<Vec3> cells;
    for (int column = 0; column < size().columns; ++column) {
        for (int line = 0; line < size().lines; ++line) {
            if (CanWalk(column, line)) cells.Add(CellCenter(column, line));
        }
    }
    return cells;
}

}  // namespace tarnwick
