#pragma once

#include <array>

namespace tarnwick {

// The fixed numbers and sounds of the talents.
struct TalentDefine {
    static constexpr int TALENT_LEVEL_MAX = 10;
    // The talents that the first purchases raise, before chance takes over.
    static constexpr std::array LST_INIT_TALENT_INDEX = {0, 2, 6};
    // While this talent is at level 0, a battle level heals nothing.
    static constexpr int BATTLE_LEVEL_UP_RESTORE_HP_TALENT = 8;

    static constexpr const char* TALENT_SELECTING_SOUND = "Sound/Talent/TalentSelecting";
    static constexpr const char* TALENT_SELECTED_SOUND = "Sound/Talent/TalentSelected";
};

}  // namespace tarnwick
