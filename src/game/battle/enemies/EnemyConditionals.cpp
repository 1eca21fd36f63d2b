// The plain questions of an enemy's tree. Trees find them by name.
#include "engine/trees/TaskRegistry.h"
#include "game/battle/enemies/EnemyTask.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleModel.h"

namespace tarnwick {

bool EnemyConditionalBase::IsBossBeingShown() { return BattleModel::inst()->bossShowStage > 0; }

bool EnemyConditionalBase::IsHeroWithin(float range) const {
    const Vec3 way = BattleManager::inst()->hero->position() - object().position();
    return Math::SqrLength(way) <= range * range;
}

namespace {

class EnemyConditionalCheckDead : public EnemyConditionalBase {
    bool Check() override { return enemyBehaviour().isDead; }
};

// Lets a tree branch on the attack that was just chosen.
class EnemyConditionalCheckSelectAttackId : public EnemyConditionalBase {
public:
    List<int> _lstAttackId;
    JSON_FIELDS(_lstAttackId)

private:
    bool Check() override { return _lstAttackId.Contains(enemyBehaviour().currSelectAttackId); }
};

class EnemyConditionalEnterPatrol : public EnemyConditionalBase {
    bool Check() override {
        const EnemyData& row = enemyData();
        return !IsBossBeingShown() && row.moveSpeed > 0 && row.patrolTimeMax > 0 &&
               enemyBehaviour().leftPatrolCd <= 0;
    }
};

// Holds when it has noticed the hero, but is too far away to attack.
class EnemyConditionalEnterTrace : public EnemyConditionalBase {
    bool Check() override {
        const EnemyData& row = enemyData();
        return !IsBossBeingShown() && row.moveSpeed > 0 && row.traceTimeMax > 0 &&
               enemyBehaviour().leftTraceCd <= 0 && IsHeroWithin(row.alertRange) &&
               !IsHeroWithin(row.atkRange);
    }
};

}  // namespace

REGISTER_TASK(EnemyConditionalCheckDead);
REGISTER_TASK(EnemyConditionalCheckSelectAttackId);
REGISTER_TASK(EnemyConditionalEnterPatrol);
REGISTER_TASK(EnemyConditionalEnterTrace);

}  // namespace tarnwick
