#pragma once

namespace tarnwick {

// The fixed numbers and items of pets.
struct PetDefine {
    static constexpr int PET_LV_EXTRA_ATTRIBUTE1_UNLOCK_LEVEL = 10;
    static constexpr int PET_LV_EXTRA_ATTRIBUTE2_UNLOCK_LEVEL = 30;
    static constexpr int PET_LV_EXTRA_ATTRIBUTE3_UNLOCK_LEVEL = 50;
    static constexpr int PET_LV_EXTRA_ATTRIBUTE4_UNLOCK_LEVEL = 70;
    static constexpr int PET_STAR_MAX = 5;
    static constexpr int PET_SUMMON_NEED_DEBRIS_COUNT = 10;
    // The second battle slot opens on reaching this section.
    static constexpr int PET_BATTLE_GRID_2_UNLOCK_NEED_PASS_SECTION = 5;
    // What an empty battle slot holds.
    static constexpr int NO_PET = -1;

    static constexpr const char* PET_UPGRADE_MATERIAL_ID = "113";
    static constexpr const char* PET_AWAKE_MATERIAL_ID = "114";
};

}  // namespace tarnwick
