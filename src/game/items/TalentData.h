#pragma once

#include "engine/data/JsonFields.h"
#include "game/battle/hero/AttributeType.h"

namespace tarnwick {

// One talent. It is known by its position in the table.
struct TalentData {
    float GetBonus(int talentLv) const {
        return talentLv < 1 ? 0 : baseAttributeValue + upgradeAttributeValue * (talentLv - 1);
    }

    AttributeType attributeType = AttributeType::NONE;
    float baseAttributeValue = 0;
    float upgradeAttributeValue = 0;
    float attributeProbability = 0;  // its weight in the draw while it is at the average level

    JSON_FIELDS(attributeType, baseAttributeValue, upgradeAttributeValue, attributeProbability)
};

// Row k prices the purchase that brings the total talent level to k.
struct TalentUpgradeData {
    int talentLv = 0;
    int needCoin = 0;
    int playerLvLimit = 0;

    JSON_FIELDS(talentLv, needCoin, playerLvLimit)
};

}  // namespace tarnwick
