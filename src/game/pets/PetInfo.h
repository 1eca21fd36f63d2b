#pragma once

#include "engine/core/Shared.h"
#include "engine/data/JsonFields.h"

namespace tarnwick {

// The saved state of one pet.
struct PetInfo {
    Shared<PetInfo> Clone() const { return MakeShared<PetInfo>(*this); }

    int petId = 0;
    bool unlocked = false;
    int petLv = 1;
    int petStar = 0;
    // These two mark a pet that came as an item, and are never saved.
    bool isNew = false;     // until the pet button of the equipment page is pressed
    bool isViewed = false;  // once the roster has closed

    JSON_FIELDS(petId, unlocked, petLv, petStar)
};

}  // namespace tarnwick
