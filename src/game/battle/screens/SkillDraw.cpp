/*
 * Builds skill offers by weighted draws without replacement and applies the skills taken. An offer
 * is filled in stages, from special and priority rows first and from the general upgrade pool
 * after, then shuffled so that a card's place does not tell its stage. The draws work on filtered
 * copies of the heroes' pools, while grants write to the heroes' records, which later limit checks
 * and favourite counts depend on.
 */
#include "game/battle/screens/SkillDraw.h"

#include <algorithm>

#include "game/ads/AnalysticsUtil.h"
#include "game/battle/hero/SkillDefine.h"
#include "game/battle/hero/SkillModel.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/BattleTool.h"
#include "game/core/Extensions.h"
#include "game/core/GameManager.h"
#include "game/core/GameTool.h"
#include "game/data/GameConfig.h"
#include "game/data/GameText.h"

namespace tarnwick::SkillDraw {
namespace {

// In the player's first battle the extra volley is held back until this level, and then promised.
constexpr int FIRST_DARTLE_LEVEL = 3;
// Of a first offer. An expedition's has any number from the one to the other.
constexpr int PRIORITY_SKILL_COUNT1 = 3;
constexpr int PRIORITY_SKILL_COUNT2 = 5;

BattleModel& Battle() { return *BattleModel::inst(); }
BattleHeroInfo& MainHero() { return *Battle().mainHeroInfo; }
SkillModel& Skills() { return *SkillModel::inst(); }
const SkillData& SkillOf(const SkillGroupData& row) {
    return Must(Skills().GetSkillData(row.skillId));
}

// Counts entries of the first list, not distinct skills: one that stands in it twice counts twice.
int CountAmong(const List<Shared<SelectSkillInfo>>& skills, const Pool& rows) {
    return static_cast<int>(std::ranges::count_if(skills, [&](const auto& skill) {
        return rows.Any([&](const SkillGroupData& row) { return row.skillId == skill->skillId; });
    }));
}

// A maximum below 1 means no limit. With a maximum of 3, a skill taken twice passes and one taken
// three times does not.
bool IsBelowLimit(const BattleHeroInfo& hero, const SkillData& skill) {
    return skill.getCountMax < 1 ||
           Battle().GetSkillAcquireCount(hero, skill.skillId) < skill.getCountMax;
}

// A group below 1 means no precondition. Otherwise the hero must hold enough skills from that
// group, whichever they are.
bool IsPreSkillCountEnouh(const BattleHeroInfo& hero, const SkillData& skill) {
    if (skill.preSkillGroup < 1) return true;
    const Pool& group = Skills().GetSkillGroupDataList(skill.preSkillGroup);
    return CountAmong(hero.lstBattleSkill, group) >= skill.preSkillNeededCount;
}

bool CanSelectSkill(const BattleHeroInfo& hero, const SkillData& skill) {
    return IsPreSkillCountEnouh(hero, skill) && IsBelowLimit(hero, skill);
}

// Draws for the main hero until the offer has that size, or the pool gives no more.
void Fill(Offer& offer, int size, const Pool& pool, int barredSkillId = 0, bool noDartle = false) {
    // A copy, so that taking rows out below leaves the hero's own pool whole. Skills from an
    // earlier stage are left out here, which keeps a priority skill from being offered again by
    // the general pool.
    Pool candidates = pool.Where([&](const SkillGroupData& row) {
        const SkillData& skill = SkillOf(row);
        return skill.skillId != barredSkillId && !offer.Contains(&skill) &&
               CanSelectSkill(MainHero(), skill);
    });
    // The size is the offer's total, not the number to add: an offer that already holds 1 gets 2
    // more for a size of 3.
    while (offer.Count() < size) {
        const SkillData* skill = TakeFrom(candidates);
        if (!skill) return;
        // A barred volley is dropped after its draw. Its row has left the candidates by then, so
        // the loop goes on and still ends.
        if (!noDartle || !Skills().IsDartleSkill(skill->skillId)) offer.Add(skill);
    }
}

// The unlocked rows of the build that the player has picked most from.
Pool GetBattleForgingPrioritySkillList() {
    List<Pool> favourites;
    int mostPicks = 0;
    for (const int group : SkillDefine::LST_PRIORITY_UPGRADE_SKILL_GROUP) {
        Pool rows = Skills().GetSkillGroupDataList(group).Where(
            [](const SkillGroupData& row) { return Battle().FindUnlockSkill(row); });
        const int picks = CountAmong(MainHero().lstSelectedBattleSkill, rows);
        // Ties stay in the running: with 2, 2 and 1 picks the first two groups remain and chance
        // decides between them. Before any pick all groups tie at 0.
        if (picks < mostPicks) continue;
        if (picks > mostPicks) favourites.clear();
        mostPicks = picks;
        favourites.Add(std::move(rows));
    }
    return Random::Pick(favourites);
}

bool IsPriorityLevel() {
    // Levels count from 1 and the list from 0. A level past the list's end is no priority level.
    const int index = Battle().currBattleLv - 1;
    return Battle().lstPriorityBattleLv.HasIndex(index) && Battle().lstPriorityBattleLv[index] == 1;
}

int RollPrioritySkillCount() {
    return Random::Value() <= GameConfig::inst()->twoPriorityUpgradeSkillProbability ? 2 : 1;
}

const SkillStackData* NextStackOf(const SkillData& skill) {
    return Skills().GetSkillStackData(skill.skillId, HeldCount(skill.skillId) + 1);
}

// Records the skill and applies it through one shared entry. The record must be written here,
// since the forge counts its favourites from it.
void GrantTo(const Shared<BattleHeroInfo>& hero, int skillId, SkillSource source, bool showEffect,
             bool showDescription) {
    const Shared<SelectSkillInfo> selected = SelectSkillInfo::Create(skillId, source);
    hero->lstSelectedBattleSkill.Add(selected);
    BattleTool::GetSkill(hero, selected, showEffect, showDescription, false);
}

}  // namespace

const SkillData* TakeFrom(Pool& pool) {
    // A negative index means that nothing could be drawn, and callers take the null as the end of
    // the pool.
    const int index = Extensions::RollIndex(pool, &SkillGroupData::weight);
    if (index < 0) return nullptr;
    // Refers to the skill's own data, not to the pool's row, so it stays valid when the row is
    // removed.
    const SkillData& skill = SkillOf(pool[index]);
    pool.RemoveAt(index);
    return &skill;
}

Pool BelowLimit(const Pool& pool) {
    return pool.Where(
        [](const SkillGroupData& row) { return IsBelowLimit(MainHero(), SkillOf(row)); });
}

Pool BelowLimit(const Pool& priorityPool, const Pool& pool) {
    // The choice falls before the limit is applied: a priority pool whose rows have all reached
    // their limit gives an empty result, not the second pool.
    return BelowLimit(priorityPool.empty() ? pool : priorityPool);
}

Offer LevelUpOffer(OpenSelectSkillSource source, int replacedSkillId) {
    const BattleHeroInfo& hero = MainHero();
    const bool firstBattle = Battle().IsSectionBattle() && Battle().enterBattleFirstTime;
    const bool noDartle = firstBattle && Battle().currBattleLv < FIRST_DARTLE_LEVEL;

    Offer offer;
    // The promised volley goes in first, so it takes one of the three places and also counts
    // towards the priority stage: a roll of 1 then adds no priority skill, a roll of 2 adds one.
    if (firstBattle && Battle().currBattleLv == FIRST_DARTLE_LEVEL) {
        const SkillGroupData* dartle = hero.lstUpgradeSkill.Find(
            [](const SkillGroupData& row) { return Skills().IsDartleSkill(row.skillId); });
        if (dartle) offer.Add(&SkillOf(*dartle));
    }
    const bool forging = source == OpenSelectSkillSource::BATTLE_FORGING;
    if (forging || IsPriorityLevel()) {
        const Pool priority =
            forging ? GetBattleForgingPrioritySkillList() : hero.lstPriorityUpgradeSkill;
        Fill(offer, RollPrioritySkillCount(), priority, replacedSkillId, noDartle);
    }
    // Tops the offer up to three from the general pool. It stays shorter if too few skills
    // qualify, so callers must go by its count.
    Fill(offer, LEVEL_UP_OFFER_SIZE, hero.lstUpgradeSkill, replacedSkillId, noDartle);
    Extensions::Shuffle(offer);
    return offer;
}

Offer FirstOffer() {
    // The upper bound is exclusive, hence the + 1: an expedition gets 3, 4 or 5 priority skills,
    // other battles 3.
    const int priorityCount = Battle().battleType == BattleType::EXPEDITION_BATTLE
                                  ? Random::Range(PRIORITY_SKILL_COUNT1, PRIORITY_SKILL_COUNT2 + 1)
                                  : PRIORITY_SKILL_COUNT1;
    Offer offer;
    Fill(offer, priorityCount, MainHero().lstPriorityUpgradeSkill);
    Fill(offer, FIRST_OFFER_SIZE, MainHero().lstUpgradeSkill);
    Extensions::Shuffle(offer);
    return offer;
}

// Only a strictly greater weight takes the lead, so 10, 30, 30 gives index 1. A card without data
// for its next stack neither takes the lead nor loses it. An empty offer also gives 0, so check
// for one before using the index.
int RecommendedIndex(const Offer& offer) {
    int best = 0;
    for (int index = 1; index < offer.Count(); ++index) {
        const SkillStackData* leader = NextStackOf(*offer[best]);
        const SkillStackData* rival = NextStackOf(*offer[index]);
        if (leader && rival && rival->skillRecommandWeight > leader->skillRecommandWeight) {
            best = index;
        }
    }
    return best;
}

int HeldCount(int skillId) { return Battle().GetSkillAcquireCount(MainHero(), skillId); }

std::string NextDescription(const SkillData& skill) {
    return Skills().GetSkillDesc(skill.skillId, HeldCount(skill.skillId) + 1);
}

std::string ChangePriceText() { return GameTool::CountText(CHANGE_SKILL_COST_DIAMOND); }

// Checks and tells, but takes nothing. PayForChange does not check the balance itself, so ask here
// first.
bool AffordsChange() {
    if (GameManager::inst()->GetDiamant() >= CHANGE_SKILL_COST_DIAMOND) return true;
    GameTool::ShowGameTip(GameText::DIAMOND_NOT_ENOUGH());
    return false;
}

void PayForChange(USE_GOLD_USAGE usage) {
    // The balance takes a negative change, while the report below takes the positive amount.
    GameManager::inst()->ChangeDiamond(-CHANGE_SKILL_COST_DIAMOND);
    AnalysticsUtil::CollectUseGoldEvent(MONEY_TYPE::MT_DIAMOND, CHANGE_SKILL_COST_DIAMOND, usage);
}

void Grant(int skillId, SkillSource source, bool showEffect, bool showDescription) {
    GrantTo(Battle().mainHeroInfo, skillId, source, showEffect, showDescription);
}

void ServeAssistants() {
    for (const Shared<BattleHeroInfo>& assistant : Battle().lstAssistantHeroInfo) {
        // Filtered by the assistant's own skills and limits, not the main hero's. An assistant
        // with no candidate left goes without, and the grants show neither effect nor description.
        Pool candidates = assistant->lstUpgradeSkill.Where(
            [&](const SkillGroupData& row) { return CanSelectSkill(*assistant, SkillOf(row)); });
        if (const SkillData* skill = TakeFrom(candidates)) {
            GrantTo(assistant, skill->skillId, SkillSource::BATTLE_UPGRADE_SELECT_SKILL, false,
                    false);
        }
    }
}

}  // namespace tarnwick::SkillDraw
