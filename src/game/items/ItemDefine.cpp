/*
 * Fills the tables that lead from a quality, or a quality and a part, to the id of a random
 * equipment gift.
 */
#include "game/items/ItemDefine.h"

namespace tarnwick {

namespace {

// Numbers the parts consecutively in the order of the loop, so from 320 WEAPON gets 320, HAT 321
// and RING 326. Reordering the list would shift the ids.
Map<EquipPart, std::string> PartIdsFrom(int itemId) {
    using enum EquipPart;
    Map<EquipPart, std::string> ids;
    for (EquipPart part : {WEAPON, HAT, CLOTHES, BADGE, BOOTS, NECKLACE, RING}) {
        ids.Set(part, std::to_string(itemId++));
    }
    return ids;
}

}  // namespace

const Map<ItemQuality, std::string> ItemDefine::DIC_RANDOM_EQUIP_ITEM_ID = {
    {ItemQuality::WHITE, "300"},
    {ItemQuality::GREEN, "301"},
    {ItemQuality::BLUE, "302"},
    {ItemQuality::PURPLE, "303"},
};

const Map<ItemQuality, Map<EquipPart, std::string>>
    ItemDefine::DIC_SPECIFIED_PART_RANDOM_EQUIP_ITEM_ID = {
        {ItemQuality::WHITE, PartIdsFrom(320)},         {ItemQuality::GREEN, PartIdsFrom(330)},
        {ItemQuality::BLUE, PartIdsFrom(340)},          {ItemQuality::PURPLE, PartIdsFrom(350)},
        {ItemQuality::PURPLE_GOLDEN, PartIdsFrom(360)},
};

}  // namespace tarnwick
