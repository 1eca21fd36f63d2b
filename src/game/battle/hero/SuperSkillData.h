#pragma once

#include <string>

#include "engine/data/JsonFields.h"

namespace tarnwick {

// A row of "Data/SuperSkillData": a hero's super skill.
struct SuperSkillData {
    std::string skillDesc_t() const;

    std::string _skillDesc;
    // The range marker: 1 is "Plane/Plane", 2 "Plane/Cube", anything else none.
    int skillType = 0;
    float energyMax = 0;
    // Seconds until the kill count is shown.
    float skillDelayCheck = 0;
    std::string resourceName;
    // Its icon in "HeroSkillIcon".
    std::string rectResName;
    int shootId = 0;
    // Flags: 1 is on.
    int hideSelf = 0;
    int hasSkillOverAnimation = 0;
    int canMoveAndShoot = 0;

    template <class V>
    void Fields(V& visit) {
        visit("skillDesc_t", _skillDesc);
        JSON_VISIT(skillType, energyMax, skillDelayCheck, resourceName, rectResName, shootId,
                   hideSelf, hasSkillOverAnimation, canMoveAndShoot);
    }
};

}  // namespace tarnwick
