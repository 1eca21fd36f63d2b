#pragma once

#include "engine/data/JsonFields.h"
#include "game/items/ItemTypes.h"

namespace tarnwick {

// A row of "Data/BossWheelData": one prize on the wheel that follows a boss.
struct BossWheelData {
    int wheelType = 0;
    // A row that leaves it out pays coins.
    CurrencyType currencyType = CurrencyType::COIN;
    // Diamonds, or minutes of the idle coin income.
    int count = 0;
    // 0 unless the prize is a skill.
    int skillId = 0;
    int weight = 0;
    JSON_FIELDS(wheelType, currencyType, count, skillId, weight)
};

}  // namespace tarnwick
