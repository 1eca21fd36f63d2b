#pragma once

#include <string_view>

#include "engine/core/Map.h"
#include "game/modes/ExpeditionGridInfo.h"
#include "game/modes/ExpeditionGridType.h"

namespace tarnwick {

// Deals battle maps like cards: for each grid type, none comes again before all have come.
class ExpeditionMapPools {
public:
    // Reads the pools saved under the key: the open one in `member`, the drawn one in `member` +
    // "2".
    ExpeditionMapPools(std::string_view key, std::string member);
    void Save() const;

    // Brings the pools of that type in line with the maps that the sets hold today.
    void Refresh(ExpeditionGridType type, const List<std::string>& sections);
    // Throws if the sets hold no map for that type.
    ExpeditionGridInfo Draw(ExpeditionGridType type, const List<std::string>& sections);

private:
    // By the type's name, then by map set.
    using Pool = Map<std::string, Map<std::string, List<ExpeditionGridInfo>>>;

    std::string _key;
    std::string _member;
    Pool _open;
    Pool _drawn;
};

}  // namespace tarnwick
