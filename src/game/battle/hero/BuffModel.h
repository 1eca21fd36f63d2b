#pragma once

#include <string_view>

#include "engine/core/Global.h"
#include "engine/core/Map.h"
#include "game/battle/hero/BuffData.h"

namespace tarnwick {

// The buff table.
class BuffModel : public Global<BuffModel> {
public:
    // A later row replaces an earlier one of the same id.
    void LoadBuffData(std::string_view dataPath);
    // Null when there is none.
    const BuffData* GetBuffData(int buffId) const { return dicBuffData.Find(buffId); }

    Map<int, BuffData> dicBuffData;
};

}  // namespace tarnwick
