#pragma once

#include "game/battle/enemies/BulletVolley.h"
#include "game/battle/enemies/EnemyActionAttackProxyBase.h"

namespace tarnwick {

// The attack that fires a pattern. While the enemy gets ready, the waiting bullets and their
// markers follow the hero; then they stay as they are, and leave one by one.
class EnemyActionAttackShootProxy : public EnemyActionAttackProxyBase {
public:
    EnemyActionAttackShootProxy(EnemyBehaviour& enemy, const EnemyAttackData& attack,
                                bool isAdditional);

    void OnEnd() override;

private:
    void AttackReady() override;
    void AttackReadyUpdate() override;
    void AttackEnter() override;
    void AttackStart() override;
    void AttackUpdate() override;

    const AttackShootData* _shootData;
    List<Ref<SceneObject>> _firePoints;
    std::unique_ptr<BulletVolley> _volley;
    bool _updatedTargetPos = false;
    bool _animationComplete = false;
};

}  // namespace tarnwick
