#pragma once

// The vocabulary of items. The tables store these numbers.
namespace tarnwick {

enum class ItemType {
    EQUIP = 1,
    MATERIAL,
    CURRENCY,  // a balance kept outside the bag
    GIFT,      // opened as it is granted
    HERO_DEBRIS,
    PET_DEBRIS,
    PET,
    PLAYER_HEAD,
    PLAYER_HEAD_FRAME,
};

enum class ItemQuality {
    NONE = -1,
    WHITE,
    GREEN,
    BLUE,
    PURPLE,
    PURPLE_GOLDEN,
    GOLDEN,
    GOLDEN_RED,
    RED,
    MAX = RED,
};

enum class CurrencyType {
    NONE,
    COIN,
    DIAMOND,
    BLUEKEY,
    PURPLEKEY,
    POWER,  // energy
    FREE_REVIVE,
    EXPEDITION_HORN,
    EXPERIENCE,
    RESTORE_HP_POTION,
    DAILY_QUEST_POINT,
};

// How a grant joins a stack that the bag already holds.
enum class ItemStackType { NONE, STACK_COUNT, STACK_TIME };

// Where an item can be obtained.
enum class GetItemWay { MAIN_SECTION = 1, ACTIVITY, EXPEDITION, STORE, MAIN_SHOP_SOUL_STONE };

}  // namespace tarnwick
