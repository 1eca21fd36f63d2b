#pragma once

#include "engine/core/List.h"
#include "engine/core/Shared.h"
#include "engine/data/JsonFields.h"

namespace tarnwick {

struct SkillEffectData;

// One live effect of a skill that a unit has taken. Its times are game time.
struct SkillEffectInfo {
    int skillId = 0;
    const SkillEffectData* effectData = nullptr;
    float createTime = 0;
    float lastTriggerTime = 0;
};

// One take of a skill, with the effects that it made.
struct SkillInfo {
    void Init(int id) { *this = {id}; }

    int skillId = 0;
    List<Shared<SkillEffectInfo>> lstEffectInfo;
};

// The saved cycle of an effect that fires once in N tries. Both count from 1.
struct SkillEffectRandomTimesTriggerInfo {
    int triggerTimes = 0;
    int randomTriggerTime = 0;
    JSON_FIELDS(triggerTimes, randomTriggerTime)
};

}  // namespace tarnwick
