/*
 * Keeps each live buff in three lists, one of all buffs, one by id and one by type, which share
 * the same objects and must change together. AddBuff looks up the row, lets an immunity refuse it,
 * and then either changes the oldest buff of that id or adds an instance. Removals all end in the
 * RemoveBuff that takes a single buff, which also gives its effect back. Buffs run out only when
 * the two Check methods are called.
 */
#include "game/battle/hero/BuffContainer.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/hero/BuffModel.h"

namespace tarnwick {
namespace {

// The static empty list outlives the call, so a reference can be returned even for a key that was
// never added.
const BuffList& OrEmpty(const BuffList* buffs) {
    static const BuffList none;
    return buffs ? *buffs : none;
}

// Tested before adding: with a limit of 3, a count of 2 still grows to 3, and a count of 3 stays.
bool IsBelowStackLimit(const BuffData& row, float amount) {
    return row.stackValue <= 0 || amount < row.stackValue;
}

}  // namespace

const BuffList& BuffContainer::GetBuffsById(int buffId) const {
    return OrEmpty(_dicBuffIdInfo.Find(buffId));
}

const BuffList& BuffContainer::GetBuffsByType(BuffType type) const {
    return OrEmpty(_dicBuffTypeInfo.Find(type));
}

void BuffContainer::AddBuff(Shared<BattleObjectInfoBase> creater, int buffId, float persistTime) {
    const BuffData* row = BuffModel::inst()->GetBuffData(buffId);
    if (!row) {
        Log::Error("error: BuffContainer AddBuff Failed, buff not found, buffId = {0}", buffId);
        return;
    }
    if (IsImmuneTo(row->buffType)) return;
    if (!HasBuffId(buffId)) return AddInstance(std::move(creater), buffId, persistTime);

    BuffInfo& held = *GetBuffsById(buffId).front();
    switch (row->buffStackType) {
        case BuffStackType::None: break;
        case BuffStackType::Replace: held.Init(buffId, std::move(creater), persistTime); break;
        case BuffStackType::StackTime:
            // Under another removal type the row's value is not in seconds, and there is no end
            // time to move.
            if (row->buffRemoveType == BuffRemoveType::TIMEOUT &&
                IsBelowStackLimit(*row, held.leftTime())) {
                held.AddBuffTime(row->buffRemoveValue);
            }
            break;
        case BuffStackType::StackCount:
            if (IsBelowStackLimit(*row, static_cast<float>(held.buffCount))) ++held.buffCount;
            break;
        case BuffStackType::ExistAll: AddInstance(std::move(creater), buffId, persistTime); break;
    }
}

bool BuffContainer::IsImmuneTo(BuffType type) const {
    using enum BuffType;
    if (type != FROZE && type != PARALYSIS) return false;
    return HasBuffType(IMMUNE_CONTROL) ||
           HasBuffType(type == FROZE ? IMMUNE_FROZE : IMMUNE_PARALYSIS);
}

void BuffContainer::AddInstance(Shared<BattleObjectInfoBase> creater, int buffId,
                                float persistTime) {
    const auto buff = MakeShared<BuffInfo>();
    buff->Init(buffId, std::move(creater), persistTime);
    // Init has to come first, as the effect's path is read from the row that it sets.
    if (_gameObj) buff->InitEffect(*_gameObj);
    _lstBuffInfo.Add(buff);
    _dicBuffIdInfo[buffId].Add(buff);
    _dicBuffTypeInfo[buff->buffData->buffType].Add(buff);
}

void BuffContainer::RemoveBuff(int buffId, bool removeAll) {
    if (removeAll) {
        RemoveEach(GetBuffsById(buffId));
    } else if (HasBuffId(buffId)) {
        RemoveBuff(GetBuffsById(buffId).front());
    }
}

void BuffContainer::RemoveBuff(Shared<BuffInfo> buff) {
    // A buff that is already gone stops here, so its effect is not returned twice. The parameter
    // is held by value, which keeps the buff alive after the lists let go of it.
    if (!_lstBuffInfo.Remove(buff)) return;
    _dicBuffIdInfo.At(buff->buffId).Remove(buff);
    _dicBuffTypeInfo.At(buff->buffData->buffType).Remove(buff);
    buff->ReturnEffect();
}

BuffList BuffContainer::CheckTimeoutRemoveBuff() {
    return RemoveEach(_lstBuffInfo.Where([now = Time::Now()](const Shared<BuffInfo>& buff) {
        // The removal type must be tested too, as buffs that end in another way have a destroyTime
        // of 0 and would seem overdue.
        return buff->buffData->buffRemoveType == BuffRemoveType::TIMEOUT &&
               buff->destroyTime <= now;
    }));
}

BuffList BuffContainer::CheckReachTriggerTimesRemoveBuff() {
    return RemoveEach(_lstBuffInfo.Where([](const Shared<BuffInfo>& buff) {
        return buff->buffData->buffRemoveType == BuffRemoveType::REACH_TRIGGER_TIMES &&
               static_cast<float>(buff->effectTriggerCount) >= buff->buffData->buffRemoveValue;
    }));
}

void BuffContainer::RemoveAllBuff() { RemoveEach(_lstBuffInfo); }

// Takes the list by value, so that it walks a copy while RemoveBuff shrinks the live lists.
BuffList BuffContainer::RemoveEach(BuffList buffs) {
    for (const Shared<BuffInfo>& buff : buffs) RemoveBuff(buff);
    return buffs;
}

}  // namespace tarnwick
