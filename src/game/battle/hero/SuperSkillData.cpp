/*
 * Passes the super skill's stored description through GameText at each call.
 */
#include "game/battle/hero/SuperSkillData.h"

#include "game/data/GameText.h"

namespace tarnwick {

std::string SuperSkillData::skillDesc_t() const { return GameText::_(_skillDesc); }

}  // namespace tarnwick
