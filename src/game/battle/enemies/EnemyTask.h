#pragma once

#include "engine/trees/Task.h"
#include "game/battle/enemies/EnemyBehaviour.h"

namespace tarnwick {

// A task of an enemy's tree. Tasks share what they know through the enemy's fields.
template <class Kind>
class EnemyTask : public Kind {
protected:
    void OnWake() override { _enemy = this->object().template Get<EnemyBehaviour>(); }

    EnemyBehaviour& enemyBehaviour() const { return *_enemy; }
    const EnemyData& enemyData() const { return _enemy->GetEnemyData(); }

private:
    Ref<EnemyBehaviour> _enemy;
};

using EnemyActionBase = EnemyTask<ActionTask>;

class EnemyConditionalBase : public EnemyTask<ConditionalTask> {
protected:
    // Nobody acts while a boss makes its entrance.
    static bool IsBossBeingShown();
    bool IsHeroWithin(float range) const;
};

}  // namespace tarnwick
