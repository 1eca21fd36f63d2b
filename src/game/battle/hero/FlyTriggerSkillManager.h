#pragma once

#include "engine/core/Global.h"
#include "engine/core/List.h"
#include "engine/core/Map.h"
#include "engine/core/Math.h"
#include "engine/core/Owner.h"
#include "engine/core/Shared.h"

namespace tarnwick {

class Container;
class UIFlyTriggerSkillFrame;
struct BattleObjectInfoBase;

// The icon that pops up over a unit when one of its skills fires. The frames are reused.
class FlyTriggerSkillManager : public Global<FlyTriggerSkillManager> {
public:
    static constexpr int FLY_SKILL_POOL_INIT_COUNT = 20;

    FlyTriggerSkillManager();

    // At the start and the end of a battle.
    void Init();
    void Dispose();

    void ShowFlyTriggerSkill(Shared<BattleObjectInfoBase> unit, int skillId);
    // In the UI; the origin for a unit without a body.
    static Vec2 GetBattleObjectHeadPos(const BattleObjectInfoBase& unit);
    void RefreshFlySkillsPosition();

    // The parent of the frames shown.
    const Container& layer() const { return *_flySkillParent; }
    int idleCount() const { return _stkFlySkillPool.Count(); }

private:
    // The frames over one unit, in the order shown.
    struct Showing {
        Shared<BattleObjectInfoBase> unit;
        List<Ref<UIFlyTriggerSkillFrame>> frames;
    };

    void PutAway(const BattleObjectInfoBase* unit, Ref<UIFlyTriggerSkillFrame> frame);

    List<Ref<UIFlyTriggerSkillFrame>> _stkFlySkillPool;
    // A unit is here while one of its pop-ups plays.
    Map<const BattleObjectInfoBase*, Showing> _dicShowingFlySkill;
    Ref<Container> _flySkillParent;
};

}  // namespace tarnwick
