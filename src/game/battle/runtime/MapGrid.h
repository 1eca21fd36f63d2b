#pragma once

#include "engine/core/List.h"
#include "engine/core/Math.h"

// The geometry of grid maps. Only a header, because the packer uses it too.
namespace tarnwick {

namespace BattleDefine {
// The edge of a cell in world units.
inline constexpr float MAP_GRID_SIZE = 0.9f;
}  // namespace BattleDefine

// Columns run along +x and lines along +z; the hero enters at line 0.
struct MapSize {
    float width() const { return static_cast<float>(columns) * BattleDefine::MAP_GRID_SIZE; }
    float length() const { return static_cast<float>(lines) * BattleDefine::MAP_GRID_SIZE; }
    bool Contains(int column, int line) const {
        return column >= 0 && column < columns && line >= 0 && line < lines;
    }
    // From the centre of the map to the centre of a cell.
    Vec3 CellOffset(int column, int line) const {
        const auto along = [](int cell, int count) {
            return static_cast<float>(2 * cell + 1 - count) * BattleDefine::MAP_GRID_SIZE / 2;
        };
        return {along(column, columns), 0, along(line, lines)};
    }

    int columns = 0;
    int lines = 0;
};

namespace BattleDefine {
// By a map's `mapSizeIndex`. The last is the size of surprise rooms, which have their own floor.
inline const List<MapSize> LST_MAP_SIZE{{11, 26}, {11, 21}, {11, 17}, {11, 23}, {11, 21}};
}  // namespace BattleDefine

// The map groups that the rules know by name. Any other is drawn like a fighting map.
namespace MapGroup {
inline constexpr const char* CHARACTER = "H";
inline constexpr const char* ENTRY = "I";
inline constexpr const char* EXIT = "K";
// The entry to the second expedition's floors after the first.
inline constexpr const char* NEXT_FLOOR_ENTRY = "M";
inline constexpr const char* SURPRISE_ENEMY = "N";
}  // namespace MapGroup

}  // namespace tarnwick
