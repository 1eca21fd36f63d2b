#pragma once

#include "engine/data/JsonFields.h"

namespace tarnwick {

// The saved level of one talent.
struct TalentInfo {
    static TalentInfo CreateDefaultInfo() { return {}; }

    int talentLv = 0;

    JSON_FIELDS(talentLv)
};

}  // namespace tarnwick
