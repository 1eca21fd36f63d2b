#pragma once

#include "engine/core/List.h"
#include "engine/data/JsonFields.h"
#include "game/battle/runtime/NpcType.h"

namespace tarnwick {

// What a battle drew for one map of its strip.
struct BattleMapInfo {
    // The waves in the order of play, as positions in the map's `lstEnemyData`.
    List<int> lstEnemyGroupIndex;
    bool isBossMap = false;
    NpcType npcType = NpcType::NONE;

    JSON_FIELDS(lstEnemyGroupIndex, isBossMap, npcType)
};

// The path finder's notes on one cell. The nodes of a battle never move.
struct BattleMapFindPathNode {
    // The total cost, the cost so far, and the estimate of the rest.
    int f = 0;
    int g = 0;
    int h = 0;
    BattleMapFindPathNode* preNode = nullptr;
    int column = 0;
    int line = 0;
};

// By column, then by line.
using FindPathGrid = List<List<BattleMapFindPathNode>>;

}  // namespace tarnwick
