#pragma once

#include "engine/core/Math.h"
#include "game/battle/runtime/BattleObjectInfoBase.h"

namespace tarnwick {

// One pet in a battle.
struct BattlePetInfo : BattleObjectInfoBase {
    BattleObjectType battleObjectType() const override { return BattleObjectType::PET; }

    int UpgradeCount(SkillStrengthenBulletType upgrade) const {
        return Math::RoundToInt(dicStrengthenBulletInfo.Get(upgrade));
    }

    int petId = 0;
    // Counts and amounts; for a kind that is only on or off, being present is on.
    Map<SkillStrengthenBulletType, float> dicStrengthenBulletInfo;
};

}  // namespace tarnwick
