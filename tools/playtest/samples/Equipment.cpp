/*
 * Prepares equipment for the windows that inspect, reset and merge it. Piece makes a loose piece
 * at a given level, and OwnedPiece also gives it to the player, so opening some of these samples
 * changes what the player owns.
 */
#include "game/equipment/screens/EquipCompoundSuccessWindow.h"
#include "game/equipment/screens/EquipInfoWindow.h"
#include "game/equipment/screens/EquipOnceCompoundWindow.h"
#include "game/equipment/screens/EquipResetWindow.h"
#include "playtest/SampleWindows.h"

namespace tarnwick {
namespace {

Shared<EquipInfo> Piece(const std::string& id, int level) {
    const Shared<EquipInfo> piece = EquipInfo::CreateDefaultEquipInfo(id, id);
    piece->equipLv = level;
    return piece;
}

// These windows' buttons change what they show, so it has to be the player's.
Shared<EquipInfo> OwnedPiece(const std::string& id, int level) {
    const Shared<EquipInfo> piece = Piece(id, level);
    EquipModel::inst()->GetNewEquips({piece});
    return piece;
}

// Gives the player three pieces of each of four ids, at levels 1 to 3, twelve in all. They must be
// owned before the plan is asked for, since the model is given no list and works from its own
// state.
Ref<WindowExtend> MergeAllWindow() {
    for (const char* id : {"1012", "2011", "3022", "6011"}) {
        for (int level = 1; level <= 3; ++level) OwnedPiece(id, level);
    }
    const OnceCompoundPlan plan = EquipModel::inst()->GetOnceCompoundEquipInfo();
    return Widget::Make<EquipOnceCompoundWindow>(plan.results, plan.sources);
}

const bool SAMPLE_MERGE_ALL = SampleWindows::Add("EquipOnceCompoundWindow", MergeAllWindow);

}  // namespace

SAMPLE_WINDOW(EquipInfoWindow, OwnedPiece("1003", 12), true);
SAMPLE_WINDOW(EquipResetWindow, OwnedPiece("2023", 12));
// Only shown side by side, so neither piece is given to the player.
SAMPLE_WINDOW(EquipCompoundSuccessWindow, Piece("1023", 12), Piece("1024", 12));

}  // namespace tarnwick
