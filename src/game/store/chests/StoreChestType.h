/*
 * Tells shared grant and window code which kind of box was opened.
 */
#pragma once

namespace tarnwick {

enum class StoreChestType {
    BLUE,
    PURPLE,
    PURPLE_GOLDEN,
    THEME_GIFT,
    GOLDEN,
    EQUIP_UPGRADE_DEBRIS,
    HERO_DEBRIS,
    PET_EGG_GREEN,
    PET_EGG_PURPLE,
};

}  // namespace tarnwick
