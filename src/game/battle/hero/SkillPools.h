/*
 * Holds the lists of skills on offer, makes them part of the JSON data, and lets callers walk all
 * of them alike.
 */
#pragma once

#include <array>

#include "engine/core/List.h"
#include "game/battle/hero/SkillGroupData.h"

namespace tarnwick {

// The weighted skills that a hero can still be offered, by who offers them.
struct SkillPools {
    // The pointers lead into this very object, so they must not outlive it. A new list has to be
    // added here, with the size raised, and to JSON_FIELDS.
    std::array<List<SkillGroupData>*, 7> AllPools() {
        return {&lstPriorityUpgradeSkill, &lstPriorityAngelSkill, &lstPriorityDevilSkill,
                &lstUpgradeSkill,         &lstAngelSkill,         &lstDevilSkill,
                &lstLuckyStarSkill};
    }

    List<SkillGroupData> lstPriorityUpgradeSkill;
    List<SkillGroupData> lstPriorityAngelSkill;
    List<SkillGroupData> lstPriorityDevilSkill;
    List<SkillGroupData> lstUpgradeSkill;
    List<SkillGroupData> lstAngelSkill;
    List<SkillGroupData> lstDevilSkill;
    List<SkillGroupData> lstLuckyStarSkill;
    JSON_FIELDS(lstPriorityUpgradeSkill, lstPriorityAngelSkill, lstPriorityDevilSkill,
                lstUpgradeSkill, lstAngelSkill, lstDevilSkill, lstLuckyStarSkill)
};

}  // namespace tarnwick
