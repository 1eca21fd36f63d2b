#pragma once

#include "engine/core/Map.h"
#include "game/battle/hero/BuffInfo.h"

namespace tarnwick {

using BuffList = List<Shared<BuffInfo>>;

// The buffs of one hero, pet or enemy: which are taken, how they stack, and when they end. What a
// buff does is up to those who read it from here.
class BuffContainer {
public:
    // The unit, which wears the buffs' effects. A container without one shows none.
    explicit BuffContainer(Ref<SceneObject> gameObj = nullptr) : _gameObj(std::move(gameObj)) {}

    bool HasBuffId(int buffId) const { return !GetBuffsById(buffId).empty(); }
    bool HasBuffType(BuffType type) const { return !GetBuffsByType(type).empty(); }
    // The live lists, oldest first. Walk a copy if buffs may come or go on the way.
    const BuffList& GetAllBuffs() const { return _lstBuffInfo; }
    const BuffList& GetBuffsById(int buffId) const;
    const BuffList& GetBuffsByType(BuffType type) const;

    // An immunity refuses a freeze or paralysis silently. `persistTime` above 0 replaces the row's
    // duration.
    void AddBuff(Shared<BattleObjectInfoBase> creater, int buffId, float persistTime = 0);

    // The oldest of that id, or all of them.
    void RemoveBuff(int buffId, bool removeAll = false);
    void RemoveBuff(Shared<BuffInfo> buff);
    // These two return what they removed, and allocate nothing when that is nothing.
    BuffList CheckTimeoutRemoveBuff();
    BuffList CheckReachTriggerTimesRemoveBuff();
    void RemoveAllBuff();

private:
    bool IsImmuneTo(BuffType type) const;
    void AddInstance(Shared<BattleObjectInfoBase> creater, int buffId, float persistTime);
    BuffList RemoveEach(BuffList buffs);

    Ref<SceneObject> _gameObj;
    BuffList _lstBuffInfo;
    // Emptied lists stay, as the same buffs come again with every hit.
    Map<int, BuffList> _dicBuffIdInfo;
    Map<BuffType, BuffList> _dicBuffTypeInfo;
};

}  // namespace tarnwick
