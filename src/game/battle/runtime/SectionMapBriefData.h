#pragma once

#include <string>

#include "engine/data/JsonFields.h"
#include "game/battle/runtime/NpcType.h"

namespace tarnwick {

// A row of "Data/SectionMapBriefData": one map of a strip. The rows of one id, in order, are the
// strip.
struct SectionMapBriefData {
    // -1 in slots that are made at run time.
    int id = 0;
    std::string battleMapGroup;
    int enemyWave = 0;
    float enemyWaveInterval = 0;
    NpcType npcType{};
    // Only a positive number makes this a numbered map.
    int showMapNumber = 0;

    JSON_FIELDS(id, battleMapGroup, enemyWave, enemyWaveInterval, npcType, showMapNumber)
};

}  // namespace tarnwick
