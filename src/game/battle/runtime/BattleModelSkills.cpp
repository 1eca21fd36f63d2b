// The skill store: what a unit can be offered, what it holds, and its effects by trigger.
#include <ranges>

#include "engine/core/Time.h"
#include "game/battle/hero/SkillDefine.h"
#include "game/battle/hero/SkillModel.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/core/GameManager.h"

namespace tarnwick {
namespace {

// The best section of the normal mode, whatever battle is being fought. It is dereferenced
// untested, so that section has to exist before a pool is built or an unlock is asked about.
const SectionData& FurthestSection() {
    return *GameManager::inst()->GetBestSectionData(SectionGroup::NORMAL_MODE);
}

// For ids that must have a row. CanGetSkill makes its own lookup instead, because a missing row is
// an ordinary "no" there.
const SkillData& RowOf(int skillId) { return Must(SkillModel::inst()->GetSkillData(skillId)); }

// Takes of such a skill replace one another: all of them stay in dicSkillInfo, but only the last
// has its effects listed by trigger.
bool OnlyNewestTakeActs(int skillId) {
    return RowOf(skillId).stackType == SkillStackType::STACK_MAX_EFFECT;
}

// The effects of a skill's next take, for a unit that holds it so many times already.
int EffectIdOf(int skillId, int heldCount) {
    // The first take uses the skill's own row. With 2 held, the next take looks for stack level 3;
    // if that level has no row, or its effect id is below 1, the skill's own effect serves again.
    if (heldCount > 0 && OnlyNewestTakeActs(skillId)) {
        const SkillStackData* level = SkillModel::inst()->GetSkillStackData(skillId, heldCount + 1);
        if (level && level->effectId >= 1) return level->effectId;
    }
    return RowOf(skillId).effectId;
}

// Puts the skill's own shared effect objects in the lists, not copies, so that
// RemoveSkillEffectData can later find the same ones.
void ListByTrigger(BattleObjectInfoBase& unit, const SkillInfo& skill) {
    for (const Shared<SkillEffectInfo>& effect : skill.lstEffectInfo) {
        unit.dicTriggerTypeSkillEffectInfo[effect->effectData->triggerType].Add(effect);
    }
}

}  // namespace

void BattleModel::InitSkillList(BattleHeroInfo& hero) {
    const auto pool = [this](int skillGroup) {
        return SkillModel::inst()
            ->GetSkillGroupDataList(skillGroup)
            .Where([this](const SkillGroupData& entry) { return FindUnlockSkill(entry); });
    };
    // Emptied before the branch, so an assistant, who gets one pool below, keeps nothing in the
    // others.
    hero.skillPools() = {};
    if (&hero != mainHeroInfo.Get()) {
        hero.lstUpgradeSkill = pool(SkillDefine::ASSISTANT_HERO_UPGRADE_SKILL_GROUP);
        return;
    }
    const GameManager& game = *GameManager::inst();
    // Only the devil pool depends on this choice: a section battle takes the group of the section
    // being played, other battles that of the furthest one.
    const SectionData& section = battleType == BattleType::SECTION_BATTLE
                                     ? game.dicSectionData.At(game.Section)
                                     : FurthestSection();
    hero.lstPriorityUpgradeSkill = pool(mainHeroPriorityUpgradeSkillGroup);
    hero.lstUpgradeSkill = pool(SkillDefine::NORMAL_UPGRADE_SKILL_GROUP);
    hero.lstAngelSkill = pool(SkillDefine::NORMAL_ANGEL_SKILL_GROUP);
    hero.lstDevilSkill = pool(section.devilSkillGroup);
    hero.lstLuckyStarSkill = pool(SkillDefine::LUCKT_STAR_SKILL_GROUP);
}

void BattleModel::InitSkill() {
    for (const auto& hero : AllHeroes()) hero->ClearSkills();
    for (const auto& pet : lstBattlePetInfo) pet->ClearSkills();
}

bool BattleModel::FindUnlockSkill(const SkillGroupData& entry) const {
    // A skill with unlockSection 5 is offered once the furthest section is 5 or later.
    return FurthestSection().section >= RowOf(entry.skillId).unlockSection;
}

bool BattleModel::CanGetSkill(const BattleObjectInfoBase& unit, int skillId) const {
    const SkillData* row = SkillModel::inst()->GetSkillData(skillId);
    if (!row) return false;
    const int held = GetSkillAcquireCount(unit, skillId);
    // A maximum of 0 means no limit. With a maximum of 3, a unit holding 2 may take another and a
    // unit holding 3 may not.
    return row->getCountMax == 0 || held == 0 || held < row->getCountMax;
}

int BattleModel::GetSkillAcquireCount(const BattleObjectInfoBase& unit, int skillId) const {
    const auto* takes = unit.dicSkillInfo.Find(skillId);
    return takes ? takes->Count() : 0;
}

Shared<SkillInfo> BattleModel::AddSkill(BattleObjectInfoBase& unit,
                                        Shared<SelectSkillInfo> selected) {
    const int skillId = selected->skillId;
    if (!CanGetSkill(unit, skillId)) return nullptr;
    // Counts what was held before this take, so the first pick of a skill carries 0 and the second
    // 1.
    selected->skillStackCount = GetSkillAcquireCount(unit, skillId);
    unit.lstBattleSkill.Add(selected);

    const auto skill = MakeShared<SkillInfo>();
    skill->Init(skillId);
    // Must run before the take is stored, since the effect is chosen by the number already held.
    AddSkillEffectData(unit, *skill);
    List<Shared<SkillInfo>>& takes = unit.dicSkillInfo[skillId];
    if (!takes.empty() && OnlyNewestTakeActs(skillId)) RemoveSkillEffectData(unit, *takes.back());
    takes.Add(skill);
    return skill;
}

Shared<SkillInfo> BattleModel::RemoveSkill(BattleHeroInfo& hero, Shared<SelectSkillInfo> selected) {
    const int skillId = selected->skillId;
    hero.lstSelectedBattleSkill.Remove(selected);
    // A pick that was refused gave nothing, so nothing is taken back for it.
    const int index = hero.lstBattleSkill.IndexOf(selected);
    if (index < 0) return nullptr;
    hero.lstBattleSkill.RemoveAt(index);
    // After RemoveAt, this index is the pick that followed. Picks of one skill numbered 0, 1, 2
    // become 0, 1 when the middle one goes.
    for (const auto& later : hero.lstBattleSkill | std::views::drop(index)) {
        if (later->skillId == skillId) --later->skillStackCount;
    }

    List<Shared<SkillInfo>>& takes = hero.dicSkillInfo.At(skillId);
    // The newest take goes, whichever pick was withdrawn, so the levels left run on from the first
    // without a gap. The copy keeps the skill alive past pop_back.
    const Shared<SkillInfo> removed = takes.back();
    takes.pop_back();
    RemoveSkillEffectData(hero, *removed);
    // The take before it comes back into force with the effect objects it already had, not with
    // new ones.
    if (!takes.empty() && OnlyNewestTakeActs(skillId)) ListByTrigger(hero, *takes.back());
    return removed;
}

void BattleModel::AddSkillEffectData(BattleObjectInfoBase& unit, SkillInfo& skill) {
    const int effectId = EffectIdOf(skill.skillId, GetSkillAcquireCount(unit, skill.skillId));
    // Read once, so the effects of one take share the same times. They also keep the address of
    // their row, so the model's rows must outlive them.
    const float now = Time::Now();
    for (const SkillEffectData& row : SkillModel::inst()->GetSkillEffectData(effectId)) {
        skill.lstEffectInfo.Add(
            MakeShared<SkillEffectInfo>(SkillEffectInfo{skill.skillId, &row, now, now}));
    }
    ListByTrigger(unit, skill);
}

// Unlists the effects but leaves them in the skill, which lets RemoveSkill list an older take
// again.
void BattleModel::RemoveSkillEffectData(BattleObjectInfoBase& unit, const SkillInfo& skill) {
    for (const Shared<SkillEffectInfo>& effect : skill.lstEffectInfo) {
        unit.dicTriggerTypeSkillEffectInfo[effect->effectData->triggerType].Remove(effect);
    }
}

bool BattleModel::HasSkillEffect(const BattleObjectInfoBase& unit, SkillTriggerType trigger) const {
    return unit.dicTriggerTypeSkillEffectInfo.Contains(trigger);
}

const List<Shared<SkillEffectInfo>>& BattleModel::GetSkillEffectInfos(
    const BattleObjectInfoBase& unit, SkillTriggerType trigger) const {
    // Shared by all callers as the answer for a trigger without a list. Otherwise the result is
    // the unit's live list, which changes as skills come and go.
    static const List<Shared<SkillEffectInfo>> none;
    const auto* effects = unit.dicTriggerTypeSkillEffectInfo.Find(trigger);
    return effects ? *effects : none;
}

}  // namespace tarnwick
