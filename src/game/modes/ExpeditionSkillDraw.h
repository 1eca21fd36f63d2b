#pragma once

#include "game/battle/screens/SkillDraw.h"

// How the expedition's map events draw their offers from the run's pools, counting what the run
// holds rather than what a battle's hero holds.
namespace tarnwick::ExpeditionSkillDraw {

using SkillDraw::Offer;
using SkillDraw::Pool;

// The rows whose skill the run may still take.
Pool BelowLimit(const Pool& pool);
// One skill of the priority pool's rows that may still be taken, else of the other pool's; null
// when neither has any.
const SkillData* DrawEventSkill(const Pool& priorityPool, const Pool& pool);
// Up to three skills for a pick, in random order; the forge's draws on the build that the run has
// taken most from.
Offer SelectOffer(OpenSelectSkillSource source);

}  // namespace tarnwick::ExpeditionSkillDraw
