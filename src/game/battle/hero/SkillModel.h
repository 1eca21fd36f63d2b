#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Global.h"
#include "engine/core/Map.h"
#include "game/battle/hero/SkillData.h"

namespace tarnwick {

// The four skill tables, and the marks of which new skills the player has been shown.
class SkillModel : public Global<SkillModel> {
public:
    void LoadSkillData(std::string_view dataPath);
    void LoadSkillStackData(std::string_view dataPath);
    void LoadSkillEffectData(std::string_view dataPath);
    void LoadSkillGroupData(std::string_view dataPath);

    // Null, or an empty list, where the table has no such row.
    const SkillData* GetSkillData(int skillId) const { return dicSkillData.Find(skillId); }
    const SkillStackData* GetSkillStackData(int skillId, int stackCount) const;
    const List<SkillEffectData>& GetSkillEffectData(int skillEffectId) const;
    const List<SkillGroupData>& GetSkillGroupDataList(int skillGroup) const;
    // What that take of a skill does: its own words if it has any, else the skill's.
    std::string GetSkillDesc(int skillId, int stackCount) const;
    bool IsSkillInSkillGroup(int skillId, int skillGroup) const;
    List<const SkillData*> GetSectionUnlockSkillList(int section) const;
    bool IsDartleSkill(int skillId) const;

    bool IsShowNewSkill(int skillId, int sectionId);
    // True if the mark is new. It is kept in memory until SaveShowedSkill.
    bool AddShowedSkill(int skillId, int sectionId);
    void SaveShowedSkill();
    // Has the marks read anew when they are next needed: the save has been replaced.
    void ForgetShowedSkills() { _dicSectionShowedSkills.reset(); }

    Map<int, SkillData> dicSkillData;
    Map<int, List<SkillStackData>> dicSkillStackData;
    Map<int, List<SkillEffectData>> dicSkillEffectData;
    Map<int, List<SkillGroupData>> dicSkillGroupData;

private:
    using Marks = Map<std::string, List<int>>;

    Marks& dicSectionShowedSkills();

    std::optional<Marks> _dicSectionShowedSkills;
};

}  // namespace tarnwick
