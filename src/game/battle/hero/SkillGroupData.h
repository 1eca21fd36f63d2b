#pragma once

#include "engine/data/JsonFields.h"

namespace tarnwick {

// A row of "Data/SkillGroupData": one weighted entry of a group from which skills are drawn.
struct SkillGroupData {
    bool operator==(const SkillGroupData&) const = default;

    int skillGroup = 0;
    int skillId = 0;
    int weight = 0;
    JSON_FIELDS(skillGroup, skillId, weight)
};

}  // namespace tarnwick
