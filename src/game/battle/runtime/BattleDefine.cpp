/*
 * Holds the lookup tables of the battle rules, which are built at program start, so the static
 * initialisers of other files must not rely on them.
 */
#include "game/battle/runtime/BattleDefine.h"

namespace tarnwick::BattleDefine {

// Ratios, where 0.5 is one half. An attribute that is not listed has no entry, so a lookup must
// allow for a miss.
const Map<AttributeType, float> DIC_ATTRIBUTE_VALUE_MAX{
    {AttributeType::DODGE, 0.5f},
    {AttributeType::DAMAGE_REDUCTION_RATIO, 0.5f},
    {AttributeType::COLLIDE_DAMAGE_REDUCTION_RATIO, 0.5f},
    {AttributeType::BULLET_DAMAGE_REDUCTION_RATIO, 0.5f},
    {AttributeType::TRAP_DAMAGE_REDUCTION_RATIO, 0.5f},
};

const List<int> LST_DROP_COIN_SHOW_RATIO{100, 50, 25, 0};

const List<NpcType> LST_MAP_GROUP_H_OTHER_NPC{
    NpcType::SURPRISE_CHEST_TRANSFER, NpcType::SURPRISE_ENEMY_TRANSFER, NpcType::BATTLE_FORGING};

const List<ElementType> LST_MISSILE_ELEMENT_ORDER{ElementType::FIRE, ElementType::THUNDER,
                                                  ElementType::ICE, ElementType::POISON};

// Covers the same four elements as the order above; an element added to one needs its entry in the
// other.
const Map<ElementType, int> DIC_MISSILE_BULLET_ID{
    {ElementType::ICE, 2020},
    {ElementType::FIRE, 2021},
    {ElementType::POISON, 2022},
    {ElementType::THUNDER, 2023},
};

// PURPLE_GOLDEN shares the effect of PURPLE.
const Map<ItemQuality, std::string> DIC_DROP_EQUIP_EFFECT_PATH{
    {ItemQuality::WHITE, "Perfabs/DropItem/DropWeaponWhite"},
    {ItemQuality::GREEN, "Perfabs/DropItem/DropWeaponGreen"},
    {ItemQuality::BLUE, "Perfabs/DropItem/DropWeaponBlue"},
    {ItemQuality::PURPLE, "Perfabs/DropItem/DropWeaponPurple"},
    {ItemQuality::PURPLE_GOLDEN, "Perfabs/DropItem/DropWeaponPurple"},
    {ItemQuality::GOLDEN, "Perfabs/DropItem/DropWeaponGolden"},
};

}  // namespace tarnwick::BattleDefine
