#pragma once

#include <memory>

#include "game/battle/enemies/EnemyActionAttackProxyBase.h"
#include "game/battle/enemies/EnemyTask.h"

namespace tarnwick {

// Runs one row of the attack table, through a proxy made for its kind.
class EnemyActionAttack : public EnemyActionBase {
public:
    // Null for 0, which stands for no attack; any other id without a row is also an error.
    static const EnemyAttackData* FindAttack(int attackId);

    int attackId = 0;
    // Runs what EnemyConditionalEnterAttack has chosen instead.
    bool useSelectAttackId = false;
    // It follows another attack in its branch, and plays no animation of its own.
    bool isAdditionalAttack = false;
    JSON_FIELDS(attackId, useSelectAttackId, isAdditionalAttack)

private:
    void OnStart() override;
    TaskStatus OnUpdate() override;
    void OnFixedStep() override;
    void OnEnd() override;

    // Empty for a kind that needs none.
    std::unique_ptr<EnemyActionAttackProxyBase> MakeProxy(const EnemyAttackData& attack) const;

    std::unique_ptr<EnemyActionAttackProxyBase> _actionAttackProxy;
    bool _isSuicide = false;
};

}  // namespace tarnwick
