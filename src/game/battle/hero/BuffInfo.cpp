/*
 * Sets up one live buff from its table row, extends its time, shows and returns its effect, and
 * tells when a tick is due. Init must run before the other methods that read the row, since it
 * sets the pointer to it.
 */
#include "game/battle/hero/BuffInfo.h"

#include "engine/core/Time.h"
#include "game/battle/hero/BuffModel.h"
#include "game/battle/runtime/BattleAssets.h"

namespace tarnwick {
namespace {

// A unit smaller than this is being shown or hidden, and its scale is not made up for.
constexpr float LEAST_OWNER_SCALE = 0.01f;

}  // namespace

void BuffInfo::Init(int id, Shared<BattleObjectInfoBase> creater, float persistTime) {
    buffData = &BuffModel::inst()->dicBuffData.At(id);
    buffId = id;
    createrBattleObjectInfo = std::move(creater);
    createTime = Time::Now();
    const float duration = persistTime > 0 ? persistTime : buffData->buffRemoveValue;
    destroyTime = buffData->buffRemoveType == BuffRemoveType::TIMEOUT ? createTime + duration : 0;
    buffCount = 1;
    lastTriggerTime = -1;
    effectTriggerCount = 0;
}

void BuffInfo::AddBuffTime(float seconds) {
    destroyTime += seconds;
    // The cap is on the whole span since creation. A buff created at 100 with a cap of 10, ending
    // at 108 and given 5 more, ends at 110 and not at 113.
    if (buffData->buffStackType == BuffStackType::StackTime && buffData->stackValue > 0)
        destroyTime = std::min(destroyTime, createTime + buffData->stackValue);
}

void BuffInfo::InitEffect(SceneObject& owner) {
    if (buffData->buffEffectResourcePath.empty()) return;
    // Gives back an effect that is still held, as the next line overwrites the reference to it.
    ReturnEffect();
    buffEffect = BattleAssets::inst()->GetGameObjectFromPool(buffData->buffEffectResourcePath);
    if (!buffEffect) return;
    const Vec3 scale = owner.localScale();
    buffEffect->SetParent(owner);
    buffEffect->SetLocalPosition(Vec3(0));
    // Cancels the unit's scale on each axis: under a unit at scale 2 the effect gets 0.5.
    buffEffect->SetLocalScale(scale.x > LEAST_OWNER_SCALE ? 1.f / scale : Vec3(1));
}

void BuffInfo::ReturnEffect() {
    if (!buffEffect) return;
    // The pool is chosen by the current row's path, so Init must not switch to another id while an
    // effect is held.
    BattleAssets::inst()->PushGameObjectToPool(buffData->buffEffectResourcePath,
                                               std::exchange(buffEffect, nullptr));
}

bool BuffInfo::CanTriggerTimeEffect() const {
    if (buffData->buffType != BuffType::DAMAGE_OVER_TIME) return false;
    const float interval = buffData->buffValue1;
    const float firstDelay = buffData->buffValue3;
    const float tickLimit = buffData->buffValue4;
    // With an interval of 1, a first delay of 0.5 and a limit of 3, ticks fall due at 0.5, 1.5 and
    // 2.5 seconds, and then no more.
    if (tickLimit > 0 && static_cast<float>(effectTriggerCount) >= tickLimit) return false;
    if (effectTriggerCount > 0) return Time::Now() - lastTriggerTime >= interval;
    return Time::Now() - createTime >= firstDelay;
}

}  // namespace tarnwick
