#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/data/JsonFields.h"
#include "game/battle/runtime/MapGrid.h"

namespace tarnwick {

// The template "Perfabs/Obstacles/{group}/{name}" on one cell.
struct BattleMapObstacleData {
    std::string group;
    std::string name;
    int gridColumn = 0;
    int gridLine = 0;
    // Its yaw in degrees.
    float angelY = 0;

    JSON_FIELDS(group, name, gridColumn, gridLine, angelY)
};

// Where one enemy of a wave appears.
struct BattleMapEnemyData {
    int enemyId = 0;
    // Counted from 0.
    int enemyColor = 0;
    int gridColumn = 0;
    int gridLine = 0;
    // From the centre of the cell, in world units.
    float posXOffset = 0;
    float posZOffset = 0;

    JSON_FIELDS(enemyId, enemyColor, gridColumn, gridLine, posXOffset, posZOffset)
};

// One grid map, as stored in "Data/BattleMapData/{0}". The hero enters at line 0.
struct BattleMapData {
    MapSize size() const { return BattleDefine::LST_MAP_SIZE[mapSizeIndex]; }

    std::string name;
    int mapSizeIndex = 0;
    // By column, then by line.
    List<List<bool>> lstMapGridCanThrough;
    List<BattleMapObstacleData> lstObstacleData;
    // One list for each wave.
    List<List<BattleMapEnemyData>> lstEnemyData;

    JSON_FIELDS(name, mapSizeIndex, lstMapGridCanThrough, lstObstacleData, lstEnemyData)
};

}  // namespace tarnwick
