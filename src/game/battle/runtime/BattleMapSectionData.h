#pragma once

#include <string>

#include "engine/data/JsonFields.h"

namespace tarnwick {

// A row of "Data/BattleMapSectionData": the look of one map set.
struct BattleMapSectionData {
    std::string battleMapSectionId;
    // The {0} of the floor template "Perfabs/Map/Map{0}_{1}".
    std::string battleMapTextureId;
    std::string fogColor;
    // The hero's steps raise dust.
    bool showRunEffect = false;

    JSON_FIELDS(battleMapSectionId, battleMapTextureId, fogColor, showRunEffect)
};

}  // namespace tarnwick
