#pragma once

#include "engine/core/List.h"
#include "game/battle/hero/SkillGroupData.h"

namespace tarnwick {

// The skills that a run of either expedition can still be offered.
struct ExpeditionSkillPools {
    // Whether the player has come far enough for that skill, and expeditions allow it.
    static bool FindUnlockSkill(const SkillGroupData& entry);
    // Fills the pools for a new run, around one build chosen at random.
    void Refill(int battleLevelDataId);

    // By battle level - 1: whether that level's pick draws from the priority pool.
    List<int> lstPriorityBattleLv;
    List<SkillGroupData> lstPriorityUpgradeSkill;
    List<SkillGroupData> lstPriorityAngelSkill;
    List<SkillGroupData> lstPriorityDevilSkill;
    List<SkillGroupData> lstUpgradeSkill;
    List<SkillGroupData> lstAngelSkill;
    List<SkillGroupData> lstDevilSkill;
    List<SkillGroupData> lstLuckyStarSkill;
    JSON_FIELDS(lstPriorityBattleLv, lstPriorityUpgradeSkill, lstPriorityAngelSkill,
                lstPriorityDevilSkill, lstUpgradeSkill, lstAngelSkill, lstDevilSkill,
                lstLuckyStarSkill)
};

using Expedition2BattleInitInfo = ExpeditionSkillPools;

}  // namespace tarnwick
