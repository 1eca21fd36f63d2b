/*
 * Builds skill offers from the expedition's pools, reading the run's level, picked skills and
 * pools from the model each time. SelectOffer fills the offer in two passes, first from a priority
 * pool and then from the general one, and shuffles the result. Both passes go through Fill, which
 * drops rows that are capped, lack their prerequisite or are already offered. DrawEventSkill takes
 * a single skill and checks the cap alone.
 */
#include "game/modes/ExpeditionSkillDraw.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/battle/hero/SkillDefine.h"
#include "game/battle/hero/SkillModel.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/core/Extensions.h"
#include "game/data/GameConfig.h"
#include "game/modes/ExpeditionModel.h"

namespace tarnwick::ExpeditionSkillDraw {
namespace {

ExpeditionModel& Run() { return *ExpeditionModel::inst(); }
SkillModel& Skills() { return *SkillModel::inst(); }
const SkillData& SkillOf(const SkillGroupData& row) {
    return Must(Skills().GetSkillData(row.skillId));
}

// A getCountMax below 1 means no cap. With a cap of 3, a skill taken twice passes and one taken
// three times does not.
bool IsBelowLimit(const SkillData& skill) {
    return skill.getCountMax < 1 || Run().GetSkillAcquireCount(skill.skillId) < skill.getCountMax;
}

// How many of the run's skills, repeats too, are among those rows.
int CountAmong(const Pool& rows) {
    return static_cast<int>(std::ranges::count_if(Run().lstSelectedSkill, [&](const auto& skill) {
        return rows.Any([&](const SkillGroupData& row) { return row.skillId == skill->skillId; });
    }));
}

// Repeats count towards the prerequisite: if two picks are needed, the same skill of that group
// taken twice is enough.
bool IsPreSkillCountEnouh(const SkillData& skill) {
    if (skill.preSkillGroup < 1) return true;
    return CountAmong(Skills().GetSkillGroupDataList(skill.preSkillGroup)) >=
           skill.preSkillNeededCount;
}

void Fill(Offer& offer, int size, const Pool& pool) {
    Pool candidates = pool.Where([&](const SkillGroupData& row) {
        const SkillData& skill = SkillOf(row);
        return !offer.Contains(&skill) && IsPreSkillCountEnouh(skill) && IsBelowLimit(skill);
    });
    // The offer may stay short: the loop ends as soon as the candidates run out.
    while (offer.Count() < size) {
        const SkillData* skill = SkillDraw::TakeFrom(candidates);
        if (!skill) return;
        offer.Add(skill);
    }
}

Pool GetBattleForgingPrioritySkillList() {
    List<Pool> favourites;
    int mostPicks = 0;
    for (const int group : SkillDefine::LST_PRIORITY_UPGRADE_SKILL_GROUP) {
        Pool rows = Skills().GetSkillGroupDataList(group).Where(
            [](const SkillGroupData& row) { return BattleModel::inst()->FindUnlockSkill(row); });
        const int picks = CountAmong(rows);
        // Groups level with the leader stay in the draw and a higher count discards them. Counts
        // of 2, 3, 3 leave the last two; before any matching pick, all tie at 0.
        if (picks < mostPicks) continue;
        if (picks > mostPicks) favourites.clear();
        mostPicks = picks;
        favourites.Add(std::move(rows));
    }
    return favourites.empty() ? Pool() : Random::Pick(favourites);
}

// Levels start at 1, the list at 0. With 19 entries, level 19 reads entry 18 and level 20 is no
// priority level.
bool IsPriorityLevel() {
    const ExpeditionModel& run = Run();
    return run.currLv >= 1 && run.currLv <= run.lstPriorityBattleLv.Count() &&
           run.lstPriorityBattleLv[run.currLv - 1] == 1;
}

}  // namespace

Pool BelowLimit(const Pool& pool) {
    return pool.Where([](const SkillGroupData& row) { return IsBelowLimit(SkillOf(row)); });
}

const SkillData* DrawEventSkill(const Pool& priorityPool, const Pool& pool) {
    Pool offerable = BelowLimit(priorityPool);
    if (offerable.empty()) offerable = BelowLimit(pool);
    return SkillDraw::TakeFrom(offerable);
}

Offer SelectOffer(OpenSelectSkillSource source) {
    Offer offer;
    const bool forging = source == OpenSelectSkillSource::BATTLE_FORGING;
    if (forging || IsPriorityLevel()) {
        const int count =
            Random::Value() <= GameConfig::inst()->twoPriorityUpgradeSkillProbability ? 2 : 1;
        Fill(offer, count,
             forging ? GetBattleForgingPrioritySkillList() : Run().lstPriorityUpgradeSkill);
    }
    // The size is the total, not an addition: after two priority skills this pass adds just what
    // is still missing.
    Fill(offer, SkillDraw::LEVEL_UP_OFFER_SIZE, Run().lstUpgradeSkill);
    Extensions::Shuffle(offer);
    return offer;
}

}  // namespace tarnwick::ExpeditionSkillDraw
