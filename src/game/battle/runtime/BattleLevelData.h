#pragma once

#include "engine/data/JsonFields.h"

namespace tarnwick {

// A row of "Data/BattleLevelData": one rung of the ladder `id`. Position n leads from level n to n
// + 1.
struct BattleLevelData {
    int id = 0;
    int battleLevel = 0;
    int upgradeExperience = 0;

    JSON_FIELDS(id, battleLevel, upgradeExperience)
};

}  // namespace tarnwick
