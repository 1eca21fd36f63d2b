#pragma once

#include <string>

#include "game/battle/hero/SkillGroupData.h"
#include "game/battle/hero/SkillTypes.h"

namespace tarnwick {

// A row of "Data/SkillData".
struct SkillData {
    std::string skillName_t() const;
    std::string skillDesc_t() const;

    std::string _skillName;
    std::string _skillDesc;
    int skillId = 0;
    int effectId = 0;
    std::string skillIconPath;
    // The best normal section from which it can be drawn. In that very section it counts as new.
    int unlockSection = 0;
    // Takes in one battle; 0 is no limit.
    int getCountMax = 0;
    SkillStackType stackType{};
    int affectStage = 0;
    // A hero that starts with this skill is never offered that group.
    int filterSkillGroup = 0;
    // Offered only to a unit that holds that many skills of that group.
    int preSkillGroup = 0;
    int preSkillNeededCount = 0;
    bool isValidInExpedition = false;

    template <class V>
    void Fields(V& visit) {
        visit("skillName_t, skillDesc_t", _skillName, _skillDesc);
        JSON_VISIT(skillId, effectId, skillIconPath, unlockSection, getCountMax, stackType,
                   affectStage, filterSkillGroup, preSkillGroup, preSkillNeededCount,
                   isValidInExpedition);
    }
};

// A row of "Data/SkillStackData": what the `stackCount`-th take of a skill shows and does.
struct SkillStackData {
    std::string skillDesc_t() const;

    std::string _skillDesc;
    int skillId = 0;
    int stackCount = 0;
    // Where these two are left out, the skill's own serve.
    int effectId = 0;
    std::string skillIcon;
    // The offer with the highest is marked as recommended.
    int skillRecommandWeight = 0;

    template <class V>
    void Fields(V& visit) {
        visit("skillDesc_t", _skillDesc);
        JSON_VISIT(skillId, stackCount, effectId, skillIcon, skillRecommandWeight);
    }
};

// A row of "Data/SkillEffectData". The rows of one `effectId` act together.
struct SkillEffectData {
    int effectId = 0;
    SkillTriggerRandomType triggerRandomType{};
    // The probability, or the length of the cycle.
    float triggerRandomValue = 0;
    SkillTriggerType triggerType{};
    // Seconds for INTERVAL, the ratio for BELOW_HP_RATIO, the hit for PER_WAVE_SPECIFY_HIT. For
    // balls and lasers, 1 fires from all that the hero has, not only from this skill's own.
    float triggerValue = 0;
    // For INTERVAL, 1 fires only until the map is cleared.
    float triggerValue2 = 0;
    SkillEffectType skillEffectType{};
    float skillEffectValue1 = 0;
    float skillEffectValue2 = 0;
    float skillEffectValue3 = 0;
    SkillTargetType skillRangeType{};
    float skillRange = 0;
    // These two serve pets only: the pop-up, and the firings in one battle (0 is no limit).
    bool showFlyTriggerSkill = false;
    int triggerTimesMax = 0;
    // Enemies reached, from the first up to but without the second; all when the first is 0.
    int skillTargetCount1 = 0;
    int skillTargetCount2 = 0;

    JSON_FIELDS(effectId, triggerRandomType, triggerRandomValue, triggerType, triggerValue,
                triggerValue2, skillEffectType, skillEffectValue1, skillEffectValue2,
                skillEffectValue3, skillRangeType, skillRange, showFlyTriggerSkill, triggerTimesMax,
                skillTargetCount1, skillTargetCount2)
};

}  // namespace tarnwick
