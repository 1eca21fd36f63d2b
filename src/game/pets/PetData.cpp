/*
 * Turns the name entry of a pet's row into display text.
 */
#include "game/pets/PetData.h"

#include "game/data/GameText.h"

namespace tarnwick {

std::string PetData::petName_t() const { return GameText::_(_petName); }

}  // namespace tarnwick
