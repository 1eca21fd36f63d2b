#pragma once

#include "engine/scene/Behaviour.h"
#include "game/battle/enemies/BulletData.h"
#include "game/battle/enemies/BulletVolley.h"

namespace tarnwick {

// A point from which an enemy bullet's effect goes on by itself, even once that bullet is gone: it
// fires a pattern and destroys its object once the last bullet has left, or calls an enemy and
// destroys it two seconds later.
class BulletEffectHandler : public Behaviour {
public:
    void Init(BulletEffectType type, int value, int createrId, EnemyType createrEnemyType,
              Callback<EnemyBulletBehaviour&> onCreateBullet);

private:
    void OnUpdate() override;
    void OnDestroy() override;

    std::unique_ptr<BulletVolley> _volley;
    bool _calling = false;
    int _createrId = 0;
    EnemyType _createrEnemyType{};
    Callback<EnemyBulletBehaviour&> _onCreateBullet;
};

}  // namespace tarnwick
