#pragma once

#include "game/battle/runtime/SectionData.h"
#include "game/items/DropInfo.h"

namespace tarnwick {

// The outcome of one section battle. The battle manager makes it, and the queue of result windows
// pays it out.
struct BattleResult {
    SectionMode sectionMode = SectionMode::NONE;
    int section = 0;
    int passMapCount = 0;
    int passWaveCount = 0;
    bool success = false;
    bool newRecord = false;
    // A win that is also a new record.
    bool firstPass = false;
    // Player experience, and the player's level before and after it is paid.
    int addExp = 0;
    int enterPlayerLv = 0;
    int exitPlayerLv = 0;
    // Items, diamonds, coins and experience, sorted for display.
    DropList lstResultDropInfo;
};

}  // namespace tarnwick
