#pragma once

#include <string>

#include "engine/core/Map.h"
#include "game/equipment/EquipPart.h"
#include "game/items/ItemTypes.h"

namespace tarnwick {

// The fixed numbers, items and resources of equipment.
struct EquipDefine {
    // The part that each slot takes. There are two slots for badges.
    static const List<EquipPart> LST_EQUIP_SLOT_PART;
    static constexpr int WEAPON_SLOT_INDEX = 0;
    static const Map<EquipPart, std::string> DIC_EQUIP_UPGRADE_MATERIAL_ID;
    static const Map<ItemQuality, int> DIC_EQUIP_LEVEL_MAX;

    static constexpr int EQUIP_COMPOUND_NEED_SOURCE_COUNT = 3;
    static constexpr int EQUIP_COMPOUND_NEED_SOURCE_COUNT_BETTER_THAN_GOLDEN = 2;
    static constexpr int EQUIP_UPGRADE_TIP_UNLOCK_QUEST_ID = 1001006;

    // An item id: the weapon of a new game.
    static constexpr const char* DEFAULT_WEAPON_ID = "1001";
    // How the hero fights while the weapon slot is empty.
    static constexpr float DEFAULT_WEAPON_ATK_INTERVAL = 1;
    static constexpr float DEFAULT_WEAPON_CORRECTION_FACTOR = 1;
    static constexpr float DEFAULT_WEAPON_KNOCKBACK_VALUE = 1.2f;
    static constexpr float DEFAULT_BULLET_SPEED = 45;

    static constexpr const char* EQUIP_MODEL_PATH = "Perfabs/Equip/{0}";
    static constexpr const char* EQUIP_DISPLAY_MODEL_PATH = "Perfabs/EquipDisplay/{0}";
    static constexpr const char* EQUIP_ICON_EFFECT_PATH = "Perfabs/Wyv_zbtb01";
    static constexpr const char* SOUND_COMPOUND = "Sound/Equip/Compound";
};

}  // namespace tarnwick
