#pragma once

#include "engine/data/JsonFields.h"

namespace tarnwick {

// One entry of a weighted choice between skill groups.
struct SkillGroupProbability {
    int skillGroup = 0;
    int probability = 0;

    JSON_FIELDS(skillGroup, probability)
};

}  // namespace tarnwick
