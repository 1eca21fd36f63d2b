#pragma once

#include <string>

#include "engine/core/List.h"
#include "game/battle/hero/AttributeType.h"
#include "game/battle/hero/SelectSkillInfo.h"
#include "game/heroes/HeroInfo.h"

namespace tarnwick {

// A hero's attributes and starting skills outside battle, and the texts that show attributes. The
// record may be a copy with a raised level or star, to preview the gain.
class AttributeTool {
public:
    // The fixed value times its ratio.
    static float GetBaseAtk(const HeroInfo& heroInfo, bool isExpedition);
    static float GetBaseSuperSkill(const HeroInfo& heroInfo, bool isExpedition);
    static float GetBaseHp(const HeroInfo& heroInfo, bool isExpedition);
    static float GetBaseDef(const HeroInfo& heroInfo, bool isExpedition);
    static float GetBaseAttribute(const HeroInfo& heroInfo, AttributeType type, bool isExpedition);
    static List<Shared<SelectSkillInfo>> GetBasePassiveSkill(const HeroInfo& heroInfo,
                                                             bool isExpedition);
    // What the talents make of the idle rewards.
    static float GetTimeRewardRatio();

    // Whether the sources of an attribute combine as 1 - (1 - a)(1 - b), and not as a + b.
    static bool IsAdd2Attribute(AttributeType type);
    static float GetDefaultAtrribute(const HeroInfo& heroInfo, AttributeType type);

    // The sources. Those that end in 2 combine in that other way.
    static float GetHeroLvAttribute(const HeroInfo& heroInfo, AttributeType type);
    static float GetHeroLvExtraAttribute(const HeroInfo& heroInfo, AttributeType type);
    static float GetHeroLvExtraAttribute2(const HeroInfo& heroInfo, AttributeType type);
    static float GetHeroAwakeAttribute(const HeroInfo& heroInfo, AttributeType type);
    static float GetHeroAwakeExtraAttribute(const HeroInfo& heroInfo, AttributeType type);
    static float GetHeroAwakeExtraAttribute2(const HeroInfo& heroInfo, AttributeType type);
    static float GetEquipAttribute(AttributeType type);
    static float GetEquipAttribute2(AttributeType type);
    // Only the first learned talent of a type counts.
    static float GetTalentAttribute(AttributeType type);
    static float GetPetAttribtute(AttributeType type);
    static float GetPetAttribtute2(AttributeType type);
    static float GetExpeditionHeroCountAttribute(AttributeType type);
    static float GetExpeditionHeroCountAttribute2(AttributeType type);

    // --- Texts (AttributeToolTexts.cpp): "Dodge", "7%", and "Dodge +7%" ---

    static std::string GetAttributeTypeDesc(AttributeType type);
    static std::string GetAttributeValueDesc(AttributeType type, float value);
    static std::string GetAttributeDesc(AttributeType type, float value, bool isAllHeroAttribute);
};

}  // namespace tarnwick
