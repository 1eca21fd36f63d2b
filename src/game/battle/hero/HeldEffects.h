#pragma once

#include "engine/core/Time.h"
#include "game/battle/hero/SkillData.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/BattleTool.h"

namespace tarnwick {

// Calls `visit(SkillEffectInfo&, const SkillEffectData&)` for each effect of that trigger which the
// unit holds, in the order gained. It allocates nothing, and the list may change on the way.
template <class F>
void ForHeldEffects(const BattleObjectInfoBase& unit, SkillTriggerType trigger, F visit) {
    for (int index = 0;; ++index) {
        const auto& effects = BattleModel::inst()->GetSkillEffectInfos(unit, trigger);
        if (!effects.HasIndex(index)) return;
        const Shared<SkillEffectInfo> held = effects[index];
        visit(*held, *held->effectData);
    }
}

// Notes the time of the try, and rolls whether the effect acts.
inline bool TryTrigger(SkillEffectInfo& held) {
    held.lastTriggerTime = Time::Now();
    return BattleTool::CanRandomTriggerSkillEffect(*held.effectData);
}

}  // namespace tarnwick
