/*
 * Holds the tables that tie slots to parts, parts to their upgrade materials and qualities to
 * level caps.
 */
#include "game/equipment/EquipDefine.h"

namespace tarnwick {

using enum EquipPart;

// A position here is also the slot's index in the saved list, so reordering would put saved pieces
// under other parts.
const List<EquipPart> EquipDefine::LST_EQUIP_SLOT_PART = {WEAPON,  BOOTS, BADGE,    HAT,
                                                          CLOTHES, BADGE, NECKLACE, RING};

const Map<EquipPart, std::string> EquipDefine::DIC_EQUIP_UPGRADE_MATERIAL_ID = {
    {WEAPON, "101"}, {HAT, "103"},      {CLOTHES, "104"}, {BADGE, "105"},
    {BOOTS, "102"},  {NECKLACE, "106"}, {RING, "107"},
};

const Map<ItemQuality, int> EquipDefine::DIC_EQUIP_LEVEL_MAX = {
    {ItemQuality::WHITE, 20},      {ItemQuality::GREEN, 25},         {ItemQuality::BLUE, 30},
    {ItemQuality::PURPLE, 40},     {ItemQuality::PURPLE_GOLDEN, 50}, {ItemQuality::GOLDEN, 60},
    {ItemQuality::GOLDEN_RED, 70}, {ItemQuality::RED, 80},
};

}  // namespace tarnwick
