#pragma once

#include <string>

#include "engine/core/List.h"
#include "game/battle/enemies/EnemyType.h"
#include "game/core/SectionGroup.h"
#include "game/data/SkillGroupProbability.h"

namespace tarnwick {

enum class SectionMode { NONE, NORMAL, CHALLENGE, TIME_LIMIT_SURVIVE, SURPRISE_CHEST };

// A row of "Data/SectionData": one battle that the player can enter.
struct SectionData {
    // The hero-mode twin of section n has the id HERO_MODE_ID_BASE + n.
    static constexpr int HERO_MODE_ID_BASE = 2000;

    std::string sectionName_t() const;
    std::string sectionDesc_t() const;
    std::string rewardDesc_t() const;
    // The number shown to the player.
    int logicSequenceNumber() const;
    // Its position in the list of its group; for an activity, its difficulty.
    int indexInGroup() const;
    float GetSectionEnemyDamage(EnemyType enemyType) const;
    // The strip of maps that follows so many earlier entries.
    int GetMapBriefId(int enterCount) const;

    std::string _sectionName;
    std::string _sectionDesc;
    std::string _rewardDesc;
    // The id; 0 is the tutorial.
    int section = 0;
    SectionGroup sectionGroup{};
    SectionMode sectionMode{};
    // The player picks assistant heroes at the start.
    bool isMultipleHero = false;
    // By the number of earlier entries; the last serves from then on.
    List<int> lstMapBriefDataId;
    int battleLevelDataId = 0;
    // The map sets to draw from, and for each the normal section that must have been reached.
    List<std::string> lstBattleMapDataSectionId;
    List<int> lstBattleMapDataUnlockSection;
    // The energy that it costs to enter.
    int cosrPower = 0;
    int buyEnterCountCostDiamond = 0;

    float hpRatio = 0;
    int enemyDamage = 0;
    int eliteEnemyDamage = 0;
    int bossDamage = 0;

    // What the whole battle pays.
    int dropCoin = 0;
    int dropExperience = 0;
    int dropEnergy = 0;
    int dropId = 0;
    // Previewed in the sweep window.
    int showDropId = 0;
    int surpriseDropId = 0;
    int enemy20001DropId = 0;
    // Idle rewards, per minute.
    float timeRewardCoin = 0;
    float timeRewardExprience = 0;
    int timeRewardDropId = 0;

    bool select5SkillFirstTime = false;
    List<std::string> lstShowItemId;
    int unlockNeedNormalSection = 0;
    // The priority skill group by the number of earlier entries, and the choice after those.
    List<int> lstPreviousPriorityUpgradeSkillGroup;
    List<SkillGroupProbability> lstPriorityUpgradeSkillGroupProbability;
    int devilSkillGroup = 0;
    int passGetPlayerHeadDropId = 0;
    float dropHeartRestoreHpFixedValue = 0;
    float dropHeartRestoreHpRatio = 0;

    template <class V>
    void Fields(V& visit) {
        visit("sectionName_t, sectionDesc_t, rewardDesc_t", _sectionName, _sectionDesc,
              _rewardDesc);
        JSON_VISIT(section, sectionGroup, sectionMode, isMultipleHero, lstMapBriefDataId,
                   battleLevelDataId, lstBattleMapDataSectionId, lstBattleMapDataUnlockSection,
                   cosrPower, buyEnterCountCostDiamond, hpRatio, enemyDamage, eliteEnemyDamage,
                   bossDamage, dropCoin, dropExperience, dropEnergy, dropId, showDropId,
                   surpriseDropId, enemy20001DropId, timeRewardCoin, timeRewardExprience,
                   timeRewardDropId, select5SkillFirstTime, lstShowItemId, unlockNeedNormalSection,
                   lstPreviousPriorityUpgradeSkillGroup, lstPriorityUpgradeSkillGroupProbability,
                   devilSkillGroup, passGetPlayerHeadDropId, dropHeartRestoreHpFixedValue,
                   dropHeartRestoreHpRatio);
    }
};

}  // namespace tarnwick
