#pragma once

namespace tarnwick {

// The kind of slot that a piece of equipment goes into. There is no value 1.
enum class EquipPart {
    NONE = -1,
    WEAPON = 0,
    HAT = 2,
    CLOTHES = 3,
    BADGE = 4,
    BOOTS = 5,
    NECKLACE = 6,
    RING = 7,
};

}  // namespace tarnwick
