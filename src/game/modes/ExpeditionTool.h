#pragma once

#include "engine/data/DateTime.h"
#include "game/battle/runtime/SectionData.h"
#include "game/modes/ExpeditionData.h"
#include "game/modes/ExpeditionGridInfo.h"
#include "game/modes/ExpeditionGridType.h"

// The expedition's rules.
namespace tarnwick::ExpeditionTool {

// Enters the chosen grid. The team moves onto it only when its battle or event is done.
void SelectNextGridHandle();
bool IsEnemyGrid(ExpeditionGridType type);
SectionMode GetGridSectionMode(ExpeditionGridType type);
// The waves that a battle on a grid of that type fights: the row's on a challenge grid, else one.
int GetGridWaveCount(ExpeditionGridType type, const ExpeditionBattleData& row);
// Among the heroes that the player owns.
bool HasAliveHero();
// The local midnight from which a manual reset is allowed.
DateTime GetCanResetTime();
// Throws unless a saved map can be played on a grid of that type and row: a battle needs a map that
// the game ships and, once they are picked, an enemy group for every wave it fights, each of them
// on that map.
void CheckSavedMap(const ExpeditionGridInfo& grid, ExpeditionGridType type,
                   const ExpeditionBattleData& row);

}  // namespace tarnwick::ExpeditionTool
