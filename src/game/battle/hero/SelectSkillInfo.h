#pragma once

#include "engine/core/Shared.h"
#include "engine/data/JsonFields.h"

namespace tarnwick {

enum class SkillSource {
    NONE,
    HERO_PASSIVE_SKILL,
    HERO_UPGRADE_UNLOCK_ATTRIBUTE,
    HERO_AWAKE_ATTRIBUTE,
    EQUIP,
    EXPEDITION_HERO_COUNT_ATTRIBUTE,
    BATTLE_UPGRADE_SELECT_SKILL,
    BATTLE_LUCKY_WHEEL_2,
    BATTLE_ANGEL,
    BATTLE_DEVIL,
    BATTLE_LUCKY_STAR,
    PET_PASSIVE_SKILL = 101,
    PET_UPGRADE_UNLOCK_ATTRIBUTE,
    PET_AWAKE_ATTRIBUTE,
};

// One skill chosen for a unit, or held by it. Lists share it by identity.
struct SelectSkillInfo {
    static Shared<SelectSkillInfo> Create(int skillId, SkillSource skillSource) {
        return MakeShared<SelectSkillInfo>(SelectSkillInfo{skillId, skillSource});
    }

    int skillId = 0;
    SkillSource skillSource = SkillSource::NONE;
    // How many of the same skill the unit held before this one.
    int skillStackCount = 0;
    JSON_FIELDS(skillId, skillSource, skillStackCount)
};

}  // namespace tarnwick
