/*
 * Replaces the whole buff table. Live buffs point into it, so load it before they exist.
 */
#include "game/battle/hero/BuffModel.h"

#include "game/data/JsonTool.h"

namespace tarnwick {

void BuffModel::LoadBuffData(std::string_view dataPath) {
    dicBuffData.clear();
    for (const BuffData& row : LoadTable<List<BuffData>>(dataPath))
        dicBuffData.Set(row.buffId, row);
}

}  // namespace tarnwick
