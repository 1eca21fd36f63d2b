#pragma once

#include <span>

#include "game/ads/AnalysticsTypes.h"
#include "game/items/ItemTypes.h"
#include "game/store/StoreDefine.h"

// What all chests and eggs share.
namespace tarnwick::ChestRules {

// The numbers by which analytics knows them.
enum class BoxId {
    BLUE,
    PURPLE,
    PURPLE_GOLDEN,
    GOLDEN,
    EQUIP_UPGRADE_DEBRIS,
    HERO_DEBRIS,
    PET_EGG_GREEN,
    PET_EGG_PURPLE,
};

// Where the player has too few diamonds, it says so and leads to the diamond packs.
bool CheckDiamonds(int price, bool inStoreWindow);
void PayDiamonds(int price, USE_GOLD_USAGE usage);
// An open whose every draw came out unusable is refused rather than charged for nothing; this tells
// the player so, and answers false.
bool RefuseEmptyOpen();

inline int OpenCount(bool multiOpen) { return multiOpen ? StoreDefine::CHEST_MULTI_OPEN_TIMES : 1; }

int DropIdOfBestSection(const StoreDefine::SectionDrops& drops);
// The entry for the draw that follows `drawsMade` others; `later` once the list is used up.
int DropIdOfDraw(std::span<const int> firstDropIds, int drawsMade, int later);

// A guarantee counts down the draws, and the draw made at 1 is the guaranteed one. Anything purple
// or better starts it over.
inline bool IsGuaranteed(int leftOpenTimes) { return leftOpenTimes == 1; }
inline int LeftAfterDraw(int leftOpenTimes, ItemQuality drawn, int needOpenTimes) {
    return drawn >= ItemQuality::PURPLE ? needOpenTimes : leftOpenTimes - 1;
}

}  // namespace tarnwick::ChestRules
