#pragma once

#include "engine/core/Map.h"
#include "engine/core/Shared.h"
#include "game/battle/hero/AttributeType.h"
#include "game/battle/hero/SelectSkillInfo.h"
#include "game/battle/hero/SkillInfo.h"
#include "game/battle/hero/SkillTypes.h"
#include "game/battle/runtime/BattleTypes.h"

namespace tarnwick {

// What a hero or pet is and holds for the length of one battle. Bullets and buffs keep their
// maker's record by `Shared`, and `As<BattleHeroInfo>()` or `As<BattlePetInfo>()` tells the kind.
struct BattleObjectInfoBase {
    virtual ~BattleObjectInfoBase() = default;
    virtual BattleObjectType battleObjectType() const = 0;

    void ClearSkills() {
        lstBattleSkill.clear();
        dicSkillInfo.clear();
        dicTriggerTypeSkillEffectInfo.clear();
    }

    // Before buffs and bonds; fixed once the battle is set up.
    Map<AttributeType, float> dicBaseAttribute;
    // The passive skills that it brings along, to be taken when its body is made.
    List<Shared<SelectSkillInfo>> lstInitBattleSkill;
    // By skill id, one for each take, oldest first.
    Map<int, List<Shared<SkillInfo>>> dicSkillInfo;
    // The effects of the skills held, by what sets them off.
    Map<SkillTriggerType, List<Shared<SkillEffectInfo>>> dicTriggerTypeSkillEffectInfo;
    // Every skill taken in this battle, in order.
    List<Shared<SelectSkillInfo>> lstBattleSkill;
};

}  // namespace tarnwick
