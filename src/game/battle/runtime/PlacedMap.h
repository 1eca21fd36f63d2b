#pragma once

#include "game/battle/runtime/BattleMapData.h"

namespace tarnwick {

// A map file where it lies in the world. A cell is a column and a line.
struct PlacedMap {
    // These read the battle model, and throw for a map that it does not have.
    static PlacedMap OfStrip(int mapIndex);
    static PlacedMap Current();
    // The current map of the surprise room, while the hero is in one.
    static PlacedMap AroundHero();

    MapSize size() const { return data->size(); }
    float nearEdge() const { return center.z - size().length() / 2; }
    float farEdge() const { return center.z + size().length() / 2; }
    Vec3 CellCenter(int column, int line) const { return center + size().CellOffset(column, line); }
    // The nearest one, for a position off the map.
    Vec2i CellAt(Vec3 position) const;
    bool CanWalk(int column, int line) const { return data->lstMapGridCanThrough[column][line]; }
    // Their centres, column by column.
    List<Vec3> WalkableCells() const;

    const BattleMapData* data = nullptr;
    Vec3 center{0};
};

}  // namespace tarnwick
