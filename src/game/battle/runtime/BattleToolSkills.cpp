// Gaining and losing skills, and rolling whether an effect fires.
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/battle/hero/PetBehaviour.h"
#include "game/battle/hero/SkillModel.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/BattleTool.h"
#include "game/core/Message.h"
#include "game/data/JsonTool.h"
#include "game/data/PrefsKey.h"

namespace tarnwick {
namespace {

bool CheckSkillExists(int skillId) {
    if (SkillModel::inst()->GetSkillData(skillId)) return true;
    Log::Error("error: GetSkill invalid skillId = {0}", skillId);
    return false;
}

// A resumed battle takes its skills again, but the save has their heals and revives already.
bool IsHeldBySave(const SkillEffectData& effect, bool bInit) {
    // All four conditions must hold. In a resumed battle a RESTORE_HP effect with trigger NONE is
    // held back, but one with BELOW_HP_RATIO is still tried, and so are the other effect types.
    return bInit && BattleModel::inst()->enterNotCompleteBattle &&
           effect.triggerType == SkillTriggerType::NONE &&
           (effect.skillEffectType == SkillEffectType::RESTORE_HP ||
            effect.skillEffectType == SkillEffectType::ADD_EXTRA_REVIVE_COUNT);
}

// INTERVAL counts as due at once, so its first firing comes with the gain and not one interval
// later. The ratio test includes its bound: with a triggerValue of 0.3, a hero at 0.3 fires and
// one at 0.31 does not.
bool FiresOnGain(const SkillEffectData& effect, const BattleHeroInfo& hero) {
    if (effect.skillRangeType != SkillTargetType::HERO) return false;
    switch (effect.triggerType) {
        case SkillTriggerType::NONE:
        case SkillTriggerType::INTERVAL: return true;
        case SkillTriggerType::BELOW_HP_RATIO: return hero.currHpRatio <= effect.triggerValue;
        default: return false;
    }
}

// Exactly one try of each cycle passes.
bool TryNextOfCycle(int effectId, int cycleLength) {
    using Cycles = Map<int, SkillEffectRandomTimesTriggerInfo>;
    auto cycles = LoadSavedOrNew<Cycles>(PrefsKey::SKILL_EFFECT_RANDOM_TIMES_TRIGGER_INFO);
    // Asked before the lookup below, which adds an entry for an id not yet there.
    const bool isNew = !cycles.Contains(effectId);
    SkillEffectRandomTimesTriggerInfo& cycle = cycles[effectId];
    // The passing try is drawn once per cycle, from 1 to cycleLength, as the upper bound is
    // exclusive. With a length of 4 and a draw of 3, tries 1, 2 and 4 fail and 3 passes; the fifth
    // finds triggerTimes at 4 and starts a new cycle.
    if (isNew || cycle.triggerTimes >= cycleLength) cycle = {0, Random::Range(1, cycleLength + 1)};
    ++cycle.triggerTimes;
    // Saved on failed tries too, so that the count carries on from one call to the next. It is
    // kept by effectId alone, so skills that share an effect share its cycle.
    SaveJson(PrefsKey::SKILL_EFFECT_RANDOM_TIMES_TRIGGER_INFO, cycles);
    return cycle.triggerTimes == cycle.randomTriggerTime;
}

}  // namespace

// The model takes the skill first, and the effects that fire here are those of the entry it
// returns. If it returns none, nothing fires and no message goes out.
void BattleTool::GetSkill(Shared<BattleHeroInfo> hero, Shared<SelectSkillInfo> selected,
                          bool showGetSkillEffect, bool showGetSkillDesc, bool bInit) {
    const int skillId = selected->skillId;
    if (!CheckSkillExists(skillId)) return;
    const Shared<SkillInfo> skill = BattleModel::inst()->AddSkill(*hero, selected);
    if (!skill) return;

    for (const Shared<SkillEffectInfo>& held : skill->lstEffectInfo) {
        const SkillEffectData& effect = *held->effectData;
        if (IsHeldBySave(effect, bInit) || !FiresOnGain(effect, *hero)) continue;
        // Must stay the last test. A RANDOM_TIMES roll uses up a try of the saved cycle, so
        // rolling for an effect that is not due would shift the cycle.
        if (!CanRandomTriggerSkillEffect(effect)) continue;
        HandleSkillEffectToHero(hero, effect);
        // Stamped only when the effect fired; one that failed its roll keeps its former time.
        held->lastTriggerTime = Time::Now();
    }
    // Sent even if no effect fired, since the skill itself was gained.
    if (showGetSkillEffect) Message::Send(MsgType::SHOW_GET_SKILL_EFFECT, skillId);
    if (showGetSkillDesc) Message::Send(MsgType::SHOW_GET_SKILL_DESC, skillId);
}

// Unlike GetSkill, this starts no INTERVAL effects, looks at no range type and makes no roll of
// its own; effects that are due go to the pet's behaviour.
void BattleTool::PetGetSkill(Shared<BattlePetInfo> pet, Shared<SelectSkillInfo> selected,
                             bool bInit) {
    if (!CheckSkillExists(selected->skillId)) return;
    BattleModel& battle = *BattleModel::inst();
    const Shared<SkillInfo> skill = battle.AddSkill(*pet, selected);
    if (!skill) return;

    for (const Shared<SkillEffectInfo>& held : skill->lstEffectInfo) {
        const SkillEffectData& effect = *held->effectData;
        // The HP looked at is the main hero's, not the pet's.
        const bool heroIsLow = effect.triggerType == SkillTriggerType::BELOW_HP_RATIO &&
                               battle.mainHeroInfo->currHpRatio <= effect.triggerValue;
        if (effect.triggerType != SkillTriggerType::NONE && !heroIsLow) continue;
        if (IsHeldBySave(effect, bInit)) continue;
        BattleManager::inst()->GetPetBehaviour(*pet)->TryTriggerSkill(*held);
    }
}

void BattleTool::RemoveSkill(Shared<BattleHeroInfo> hero, Shared<SelectSkillInfo> selected) {
    if (!CheckSkillExists(selected->skillId)) return;
    const Shared<SkillInfo> skill = BattleModel::inst()->RemoveSkill(*hero, selected);
    if (!skill) return;
    for (const Shared<SkillEffectInfo>& held : skill->lstEffectInfo) {
        // Only effects aimed at the hero are taken back, whatever their trigger type.
        if (held->effectData->skillRangeType == SkillTargetType::HERO)
            RemoveSkillEffectOnHero(hero, *held->effectData);
    }
}

void BattleTool::InitSkillsFilterRandomSkills(BattleHeroInfo& hero,
                                              const List<Shared<SelectSkillInfo>>& initSkills) {
    const SkillModel& skills = *SkillModel::inst();
    for (const Shared<SelectSkillInfo>& initial : initSkills) {
        const SkillData* row = skills.GetSkillData(initial->skillId);
        // A filterSkillGroup of 0 or less filters nothing. Otherwise the whole group leaves the
        // hero's pools, so that no skill of it can be drawn from them.
        if (!row || row->filterSkillGroup <= 0) continue;
        for (const SkillGroupData& entry : skills.GetSkillGroupDataList(row->filterSkillGroup)) {
            RemoveSkillFromAllSkillPool(hero, entry.skillId);
        }
    }
}

void BattleTool::RemoveSkillFromAllSkillPool(BattleHeroInfo& hero, int skillId) {
    for (List<SkillGroupData>* pool : hero.AllPools()) {
        const int index =
            pool->FindIndex([&](const SkillGroupData& entry) { return entry.skillId == skillId; });
        // Takes out at most one entry per pool; a pool without the skill is left as it is.
        if (index >= 0) pool->RemoveAt(index);
    }
}

// triggerRandomValue has two meanings: a threshold for the draw under RANDOM_PROBABILITY, a cycle
// length under RANDOM_TIMES, where 4.9 is cut to 4. Calls of the second kind change the save, so
// ask once per attempt. An effect with another random type never passes.
bool BattleTool::CanRandomTriggerSkillEffect(const SkillEffectData& effect) {
    switch (effect.triggerRandomType) {
        case SkillTriggerRandomType::RANDOM_PROBABILITY:
            return Random::Value() <= effect.triggerRandomValue;
        case SkillTriggerRandomType::RANDOM_TIMES:
            return TryNextOfCycle(effect.effectId, Math::TruncateToInt(effect.triggerRandomValue));
    }
    return false;
}

}  // namespace tarnwick
