/*
 * Derives display texts, numbers and lookups from the plain fields of a section row; nothing here
 * changes the row.
 */
#include "game/battle/runtime/SectionData.h"

#include "game/core/GameManager.h"
#include "game/data/GameText.h"

namespace tarnwick {

std::string SectionData::sectionName_t() const { return GameText::_(_sectionName); }
std::string SectionData::sectionDesc_t() const { return GameText::_(_sectionDesc); }
std::string SectionData::rewardDesc_t() const { return GameText::_(_rewardDesc); }

int SectionData::logicSequenceNumber() const {
    // Hero-mode section 2003 is shown as 3, the same number as its normal twin.
    return sectionGroup == SectionGroup::HERO_MODE ? section - HERO_MODE_ID_BASE : section;
}

int SectionData::indexInGroup() const {
    return Must(GameManager::inst()->GetSectionDatasByGroup(sectionGroup)).IndexOf(this);
}

int SectionData::GetMapBriefId(int enterCount) const {
    // The count is clamped to the list: with three strips, entry counts 0, 1 and 2 take their own,
    // and 5 takes index 2 again.
    return lstMapBriefDataId[std::max(std::min(enterCount, lstMapBriefDataId.Count() - 1), 0)];
}

float SectionData::GetSectionEnemyDamage(EnemyType enemyType) const {
    switch (enemyType) {
        case EnemyType::NORMAL:
        case EnemyType::TRAP: return static_cast<float>(enemyDamage);
        case EnemyType::ELITE: return static_cast<float>(eliteEnemyDamage);
        case EnemyType::BOSS: return static_cast<float>(bossDamage);
    }
    // Reached only by a type that the switch doesn't name.
    return 0;
}

}  // namespace tarnwick
