/*
 * Each call looks the stored text up through GameText, so no result is kept here.
 */
#include "game/heroes/HeroData.h"

#include "game/data/GameText.h"

namespace tarnwick {

std::string HeroData::heroName_t() const { return GameText::_(_heroName); }

std::string HeroData::heroDesc_t() const { return GameText::_(_heroDesc); }

}  // namespace tarnwick
