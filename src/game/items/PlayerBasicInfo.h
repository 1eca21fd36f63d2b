#pragma once

#include <string>

namespace tarnwick {

// A profile as the windows show it: the player's own, or that of a rival in the ranking.
struct PlayerBasicInfo {
    std::string userId;
    std::string playerName;
    std::string headId;
    std::string headFrameId;
    int charLevel = 0;
    std::string heroId;
    int heroLv = 0;
    std::string weaponId;
    int attack = 0;
    int defense = 0;
    int superSkill = 0;
    int hp = 0;
    // Pet ids; below 1 for an empty slot.
    int pet1 = 0;
    int pet2 = 0;
};

}  // namespace tarnwick
