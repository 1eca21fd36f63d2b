#pragma once

#include "engine/core/Shared.h"
#include "game/battle/hero/BuffData.h"

namespace tarnwick {

struct BattleObjectInfoBase;
class SceneObject;

// One live buff on a unit. Its times are game time.
struct BuffInfo {
    // Starts it afresh, and leaves its effect object as it is. `persistTime` above 0 replaces the
    // row's duration. Throws for an id without a row.
    void Init(int id, Shared<BattleObjectInfoBase> creater, float persistTime);
    // Within the row's longest span.
    void AddBuffTime(float seconds);
    // Shows the row's effect on the unit, at its own size whatever the unit's scale.
    void InitEffect(SceneObject& owner);
    void ReturnEffect();
    // Whether a tick of damage is due. Whoever deals it sets `lastTriggerTime` and counts it.
    bool CanTriggerTimeEffect() const;

    // The whole span, not what remains of it.
    float leftTime() const { return destroyTime - createTime; }

    int buffId = 0;
    const BuffData* buffData = nullptr;
    // The hero or pet from whose attack the damage over time is reckoned.
    Shared<BattleObjectInfoBase> createrBattleObjectInfo;
    float createTime = 0;
    // 0 unless it ends by TIMEOUT.
    float destroyTime = 0;
    // Its stacks.
    int buffCount = 1;
    float lastTriggerTime = -1;
    int effectTriggerCount = 0;
    Ref<SceneObject> buffEffect;
};

}  // namespace tarnwick
