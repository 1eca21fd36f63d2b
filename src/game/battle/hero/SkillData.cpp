/*
 * Passes the stored name and description strings through GameText at each call; the rows keep no
 * result.
 */
#include "game/battle/hero/SkillData.h"

#include "game/data/GameText.h"

namespace tarnwick {

std::string SkillData::skillName_t() const { return GameText::_(_skillName); }
std::string SkillData::skillDesc_t() const { return GameText::_(_skillDesc); }
std::string SkillStackData::skillDesc_t() const { return GameText::_(_skillDesc); }

}  // namespace tarnwick
