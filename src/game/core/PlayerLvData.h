#pragma once

#include "engine/data/JsonFields.h"

namespace tarnwick {

// A row of "Data/PlayerLvData". The row at position n serves level n.
struct PlayerLvData {
    int playerLv = 0;
    // What it takes to rise to the next level.
    int upgradeExperience = 0;

    JSON_FIELDS(playerLv, upgradeExperience)
};

}  // namespace tarnwick
