#pragma once

#include <cmath>

#include "engine/core/List.h"
#include "game/battle/hero/AttributeType.h"

namespace tarnwick {

// What one level, star, piece of equipment or the like gives.
struct AttributeBonus {
    AttributeType type;
    float value;
};

// The contributions to one attribute, combined in both of the ways that attributes combine.
class AttributeShares {
public:
    AttributeShares() = default;
    AttributeShares(const List<AttributeBonus>& bonuses, AttributeType type) {
        for (const AttributeBonus& bonus : bonuses) {
            if (bonus.type == type) Add(bonus.value);
        }
    }

    void Add(float value, int times = 1) {
        _sum += value * static_cast<float>(times);
        _rest *= times == 1 ? 1 - value : std::pow(1 - value, static_cast<float>(times));
    }

    float sum() const { return _sum; }
    // Each takes its share of what the others leave: twice 10% is 19%.
    float compound() const { return 1 - _rest; }

private:
    float _sum = 0;
    float _rest = 1;
};

}  // namespace tarnwick
