#pragma once

#include <string>

#include "engine/core/List.h"
#include "game/battle/hero/AttributeType.h"
#include "game/battle/hero/SelectSkillInfo.h"
#include "game/pets/PetInfo.h"

namespace tarnwick {

// A pet's attributes and starting skills outside battle, from its own record and those of all other
// pets. The record may be a copy with a raised level or star, to preview the gain.
class PetAttributeTool {
public:
    static float GetBaseAtk(const PetInfo& petInfo);
    static float GetBaseAttribute(const PetInfo& petInfo, AttributeType type);
    static List<Shared<SelectSkillInfo>> GetBasePassiveSkill(const PetInfo& petInfo);
    // One line of the pet windows, headed by those whom it serves.
    static std::string GetAttributeDesc(AttributeType type, float value, bool allPets,
                                        bool addHeroes);

    // Whether the sources of an attribute combine as 1 - (1 - a)(1 - b), and not as a + b.
    static bool IsAdd2Attribute(AttributeType type);
    static float GetDefaultAtrribute(AttributeType type);

    // The sources. Those that end in 2 combine in that other way.
    static float GetPetLvAttribute(const PetInfo& petInfo, AttributeType type);
    static float GetPetLvExtraAttribute(const PetInfo& petInfo, AttributeType type);
    static float GetPetLvExtraAttribute2(const PetInfo& petInfo, AttributeType type);
    static float GetPetAwakeExtraAttribute(const PetInfo& petInfo, AttributeType type);
    static float GetPetAwakeExtraAttribute2(const PetInfo& petInfo, AttributeType type);
};

}  // namespace tarnwick
