#pragma once

#include "game/battle/hero/AttributeShares.h"
#include "game/battle/hero/SelectSkillInfo.h"
#include "game/battle/hero/SkillModel.h"

namespace tarnwick {

// Collects the skills that a hero or pet brings into battle. An id without a row is no skill.
struct PassiveSkills {
    void Add(int skillId, SkillSource source) {
        if (SkillModel::inst()->GetSkillData(skillId))
            list.Add(SelectSkillInfo::Create(skillId, source));
    }

    void AddAmong(const List<AttributeBonus>& bonuses, SkillSource source) {
        for (const auto [type, value] : bonuses) {
            if (type == AttributeType::PASSIVE_SKILL) Add(static_cast<int>(value), source);
        }
    }

    List<Shared<SelectSkillInfo>> list;
};

}  // namespace tarnwick
