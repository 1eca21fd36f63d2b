#pragma once

#include "game/battle/hero/SkillPools.h"

namespace tarnwick {

// The skills that a run of either expedition can still be offered.
struct ExpeditionSkillPools : SkillPools {
    // Whether the player has come far enough for that skill, and expeditions allow it.
    static bool FindUnlockSkill(const SkillGroupData& entry);
    // Fills the pools for a new run, around one build chosen at random.
    void Refill(int battleLevelDataId);

    // By battle level - 1: whether that level's pick draws from the priority pool.
    List<int> lstPriorityBattleLv;

    template <class V>
    void Fields(V& visit) {
        JSON_VISIT(lstPriorityBattleLv);
        SkillPools::Fields(visit);
    }
};

using Expedition2BattleInitInfo = ExpeditionSkillPools;

}  // namespace tarnwick
