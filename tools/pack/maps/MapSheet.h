#pragma once

#include <string>

#include "game/battle/runtime/BattleMapData.h"

namespace tarnwick {

struct Source;

// One map as it is drawn in a sheet: without its name and its walk grid, which are derived.
struct SheetMap {
    std::string mapSet;
    std::string group;
    BattleMapData data;
};

// The maps of a ".maps" file, in order; docs/assets.md has the format. Throws a `SourceError`.
List<SheetMap> ReadMapSheet(const Source& source);

}  // namespace tarnwick
