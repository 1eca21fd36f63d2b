/*
 * Decides which skills a new expedition run can meet. Refill rolls one build and loads its skill
 * group as the priority pool, then loads the shared upgrade, angel, devil and lucky star groups.
 * Each group passes through FindUnlockSkill, so the pools hold just what the player's progress
 * allowed when they were filled.
 */
#include "game/modes/ExpeditionSkillPools.h"

#include "game/battle/hero/SkillDefine.h"
#include "game/battle/hero/SkillModel.h"
#include "game/battle/runtime/BattleLevelData.h"
#include "game/battle/runtime/SectionData.h"
#include "game/core/Extensions.h"
#include "game/core/GameManager.h"
#include "game/data/GameConfig.h"

namespace tarnwick {
namespace {

List<SkillGroupData> UnlockedSkillsOf(int skillGroup) {
    return SkillModel::inst()
        ->GetSkillGroupDataList(skillGroup)
        .Where(&ExpeditionSkillPools::FindUnlockSkill);
}

}  // namespace

bool ExpeditionSkillPools::FindUnlockSkill(const SkillGroupData& entry) {
    const SkillData& skill = Must(SkillModel::inst()->GetSkillData(entry.skillId));
    const SectionData* best = GameManager::inst()->GetBestSectionData(SectionGroup::NORMAL_MODE);
    return skill.isValidInExpedition && best->section >= skill.unlockSection;
}

void ExpeditionSkillPools::Refill(int battleLevelDataId) {
    const int levelCount = GameManager::inst()->dicBattleLevelData.At(battleLevelDataId).Count();
    const auto& builds = GameConfig::inst()->lstExpeditionPriorityUpgradeSkillGroupProbability;
    // Each build's probability acts as its weight in the roll.
    const int build = Extensions::RollIndex(builds, &SkillGroupProbability::probability);
    *this = {};
    // One entry fewer than there are levels, all set to 1: a map of 20 levels gets 19 priority
    // levels, and the last has no entry.
    lstPriorityBattleLv = List<int>(levelCount - 1, 1);
    lstPriorityUpgradeSkill = UnlockedSkillsOf(builds[build].skillGroup);
    lstUpgradeSkill = UnlockedSkillsOf(SkillDefine::NORMAL_UPGRADE_SKILL_GROUP);
    lstAngelSkill = UnlockedSkillsOf(SkillDefine::NORMAL_ANGEL_SKILL_GROUP);
    lstDevilSkill = UnlockedSkillsOf(SkillDefine::NORMAL_DEVIL_SKILL_GROUP);
    lstLuckyStarSkill = UnlockedSkillsOf(SkillDefine::LUCKT_STAR_SKILL_GROUP);
}

}  // namespace tarnwick
