#pragma once

#include "engine/core/List.h"
#include "game/battle/hero/SelectSkillInfo.h"
#include "game/battle/hero/SkillData.h"

namespace tarnwick {

enum class USE_GOLD_USAGE;

// Why a skill pick is open: a level, a star or the battle's start; or a swap at the forge.
enum class OpenSelectSkillSource { UPGRADE, BATTLE_FORGING };

// How the windows of a battle draw their offers from the main hero's pools, and hand out what the
// player takes. A pool that is empty, or weighs nothing, yields nothing.
namespace SkillDraw {

using Pool = List<SkillGroupData>;
using Offer = List<const SkillData*>;

inline constexpr int LEVEL_UP_OFFER_SIZE = 3;
inline constexpr int FIRST_OFFER_SIZE = 6;
inline constexpr int CHANGE_SKILL_COST_DIAMOND = 30;

// Takes a row out of the pool, by weight; null if there is none to take.
const SkillData* TakeFrom(Pool& pool);
// The rows that the main hero has not yet taken as often as it may.
Pool BelowLimit(const Pool& pool);
// Those of the first pool if it has any row at all, else those of the second.
Pool BelowLimit(const Pool& priorityPool, const Pool& pool);

// In card order. `replacedSkillId` is never offered.
Offer LevelUpOffer(OpenSelectSkillSource source, int replacedSkillId = 0);
Offer FirstOffer();
// The card whose next take is the most advisable; of equals, the first.
int RecommendedIndex(const Offer& offer);

// How often the main hero has taken it.
int HeldCount(int skillId);
// What one more take would do for the main hero.
std::string NextDescription(const SkillData& skill);

std::string ChangePriceText();
// Whether the player has the diamonds for another draw; if not, tells them so.
bool AffordsChange();
// Takes the diamonds for another draw and reports them.
void PayForChange(USE_GOLD_USAGE usage);

// To the main hero, and into the record from which a resumed battle takes it again.
void Grant(int skillId, SkillSource source, bool showEffect = true, bool showDescription = true);
// Each assistant draws one skill from its own pool.
void ServeAssistants();

}  // namespace SkillDraw
}  // namespace tarnwick
