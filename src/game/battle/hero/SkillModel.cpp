/*
 * Answers look-ups in the skill tables and keeps the marks of skills already shown. The load
 * methods fill one row per skill, or lists of rows grouped by a key. Many getters return pointers
 * or references into these tables, so results must not be kept across a reload. The marks are read
 * from the save on first use, change in memory and are written by SaveShowedSkill.
 */
#include "game/battle/hero/SkillModel.h"

#include "game/data/JsonTool.h"
#include "game/data/PrefsKey.h"
#include "game/data/Tables.h"

namespace tarnwick {
namespace {

template <class Row>
const List<Row>& RowsOrNone(const Map<int, List<Row>>& table, int key) {
    // The getters return a reference, so an absent key needs a list that outlives the call.
    static const List<Row> NO_ROWS;
    const List<Row>* rows = table.Find(key);
    return rows ? *rows : NO_ROWS;
}

}  // namespace

void SkillModel::LoadSkillData(std::string_view dataPath) {
    dicSkillData.clear();
    for (const auto& row : LoadTable<List<SkillData>>(dataPath)) dicSkillData.Set(row.skillId, row);
}

void SkillModel::LoadSkillStackData(std::string_view dataPath) {
    dicSkillStackData = LoadGrouped(dataPath, &SkillStackData::skillId);
}

void SkillModel::LoadSkillEffectData(std::string_view dataPath) {
    dicSkillEffectData = LoadGrouped(dataPath, &SkillEffectData::effectId);
}

void SkillModel::LoadSkillGroupData(std::string_view dataPath) {
    dicSkillGroupData = LoadGrouped(dataPath, &SkillGroupData::skillGroup);
}

const SkillStackData* SkillModel::GetSkillStackData(int skillId, int stackCount) const {
    return RowsOrNone(dicSkillStackData, skillId).Find([&](const SkillStackData& row) {
        return row.stackCount == stackCount;
    });
}

const List<SkillEffectData>& SkillModel::GetSkillEffectData(int skillEffectId) const {
    return RowsOrNone(dicSkillEffectData, skillEffectId);
}

const List<SkillGroupData>& SkillModel::GetSkillGroupDataList(int skillGroup) const {
    return RowsOrNone(dicSkillGroupData, skillGroup);
}

std::string SkillModel::GetSkillDesc(int skillId, int stackCount) const {
    const SkillStackData* stack = GetSkillStackData(skillId, stackCount);
    // A stack row can lack words of its own, and then the skill's serve. In that case the skill
    // must have a row.
    if (stack && !stack->_skillDesc.empty()) return stack->skillDesc_t();
    return Must(GetSkillData(skillId)).skillDesc_t();
}

bool SkillModel::IsSkillInSkillGroup(int skillId, int skillGroup) const {
    return GetSkillGroupDataList(skillGroup).Any([&](const SkillGroupData& entry) {
        return entry.skillId == skillId;
    });
}

List<const SkillData*> SkillModel::GetSectionUnlockSkillList(int section) const {
    List<const SkillData*> skills;
    for (const auto& [id, skill] : dicSkillData) {
        if (skill.unlockSection == section) skills.Add(&skill);
    }
    return skills;
}

bool SkillModel::IsDartleSkill(int skillId) const {
    const SkillData* skill = GetSkillData(skillId);
    // Looks at the skill's own effect group, not at those of its stack rows. DARTLE is 3, so a
    // STRENGTHEN_BULLET effect with a first value of 3 matches.
    return skill && GetSkillEffectData(skill->effectId).Any([](const SkillEffectData& effect) {
        return effect.skillEffectType == SkillEffectType::STRENGTHEN_BULLET &&
               effect.skillEffectValue1 == static_cast<float>(SkillStrengthenBulletType::DARTLE);
    });
}

bool SkillModel::IsShowNewSkill(int skillId, int sectionId) {
    return dicSkillData.At(skillId).unlockSection == sectionId &&
           !dicSectionShowedSkills().Get(ToText(sectionId)).Contains(skillId);
}

bool SkillModel::AddShowedSkill(int skillId, int sectionId) {
    // This refuses skills of other sections as well as those already marked, so a section's list
    // gets no duplicates.
    if (!IsShowNewSkill(skillId, sectionId)) return false;
    dicSectionShowedSkills()[ToText(sectionId)].Add(skillId);
    return true;
}

void SkillModel::SaveShowedSkill() {
    // The accessor loads the save first if need be, so saving before any look-up does not replace
    // it with an empty set.
    SaveJson(PrefsKey::SECTION_SHOWED_SKILLS, dicSectionShowedSkills());
}

SkillModel::Marks& SkillModel::dicSectionShowedSkills() {
    if (!_dicSectionShowedSkills) {
        _dicSectionShowedSkills = LoadSavedOrNew<Marks>(PrefsKey::SECTION_SHOWED_SKILLS);
    }
    return *_dicSectionShowedSkills;
}

}  // namespace tarnwick
