#pragma once

#include <optional>
#include <string>

#include "engine/core/List.h"
#include "engine/data/JsonFields.h"

namespace tarnwick {

// The map drawn for one battle of either expedition; empty where there is no battle.
struct ExpeditionGridInfo {
    std::string battleMapDataSection;
    std::string battleMapDataGroup;
    int battleMapDataIndex = 0;
    // Which of the map's enemy groups appear; nothing until they are picked.
    std::optional<List<int>> lstEnemyGroupIndex;
    JSON_FIELDS(battleMapDataSection, battleMapDataGroup, battleMapDataIndex, lstEnemyGroupIndex)
};

using Expedition2FloorMapInfo = ExpeditionGridInfo;

}  // namespace tarnwick
