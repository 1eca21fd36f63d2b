#pragma once

#include <string>

#include "engine/core/Map.h"
#include "game/equipment/EquipPart.h"
#include "game/items/ItemTypes.h"

namespace tarnwick {

// The items and pictures that the code knows by name.
struct ItemDefine {
    static constexpr const char* ITEM_ICON_PATH = "ui://ItemIcon/{0}";
    static constexpr const char* EQUIP_BG_ICON_PATH = "ui://Common/{0}";

    // The numbered ones are the same currency with the picture of a larger amount.
    static constexpr const char* COIN_ITEM_ID = "200";
    static constexpr const char* COIN_ITEM_ID_2 = "205";
    static constexpr const char* DIAMOND_ITEM_ID = "201";
    static constexpr const char* DIAMOND_ITEM_ID_2 = "206";
    static constexpr const char* DIAMOND_ITEM_ID_3 = "207";

    static constexpr const char* BLUE_KEY_ID = "202";
    static constexpr const char* PURPLE_KEY_ID = "203";
    static constexpr const char* REVIVE_COIN_ID = "208";
    static constexpr const char* EXPEDITION_HORN_ID = "209";
    static constexpr const char* EXP_ITEM_ID = "210";
    static constexpr const char* SOUL_STONE_ID = "112";
    static constexpr const char* POKER_CHIP_ID = "213";
    static constexpr const char* EXPEDITION2_TOKEN_ITEM_ID = "214";

    static constexpr const char* RANDOM_EQUIP_UPGRADE_MAT_ID = "310";
    static constexpr const char* RANDOM_HERO_UPGRADE_MAT_ID = "110";
    static constexpr const char* RANDOM_HERO_AWAKE_MAT_ID = "120";

    static constexpr const char* DEFAULT_PLAYER_HEAD_ID = "10001";
    static constexpr const char* DEFAULT_PLAYER_HEAD_FRAME_ID = "";

    // The gifts that hold one random piece of a quality, and of a quality and a part.
    static const Map<ItemQuality, std::string> DIC_RANDOM_EQUIP_ITEM_ID;
    static const Map<ItemQuality, Map<EquipPart, std::string>>
        DIC_SPECIFIED_PART_RANDOM_EQUIP_ITEM_ID;
};

}  // namespace tarnwick
