#pragma once

#include <string>

#include "game/items/DropInfo.h"

namespace tarnwick {

// Serves one grant. A pet can be owned only once, so a second one, and the shards of a pet that is
// owned or arrives in the same grant, become evolution crystals.
class PetConverter {
public:
    static constexpr const char* CRYSTAL_ITEM_ID = "114";

    struct Pet {
        int petId = 0;
        bool owned = false;
        std::string debrisItemId;
        int crystalsPerPet = 0;
        int crystalsPerDebris = 0;
    };

    // With the pets as the player has them now.
    PetConverter();
    explicit PetConverter(List<Pet> pets) : _pets(std::move(pets)) {}

    // Before the grant: rewrites the records in place. A pet that arrives more than once in one
    // record is unlocked by its first unit; a crystal record for the others follows it.
    void ConvertDrops(DropList& drops);
    // After it: trades in the shards of the new pets that the bag still holds.
    void ConvertHeldDebris();

    // Whole pets do not count.
    bool convertedDebris() const { return _convertedDebris; }

private:
    // The crystals for the units that do not unlock the pet.
    int ConvertPet(DropInfo& drop);
    void ConvertDebris(DropInfo& drop);

    List<Pet> _pets;
    List<Pet> _newPets;
    bool _convertedDebris = false;
};

}  // namespace tarnwick
