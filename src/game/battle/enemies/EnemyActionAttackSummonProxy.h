#pragma once

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "game/battle/enemies/EnemyActionAttackProxyBase.h"

namespace tarnwick {

struct AttackSummonData;

// The attack that calls more enemies, and marks the ground where they will appear.
class EnemyActionAttackSummonProxy : public EnemyActionAttackProxyBase {
public:
    EnemyActionAttackSummonProxy(EnemyBehaviour& enemy, const EnemyAttackData& attack,
                                 bool isAdditional);

private:
    void AttackReady() override;
    void AttackEnter() override;
    void AttackStart() override;
    void AttackUpdate() override;

    List<Vec3> ChoosePoints() const;
    void MarkGround(Vec3 point) const;

    const AttackSummonData* _summonData;
    List<Vec3> _lstSummonPosition;
};

}  // namespace tarnwick
