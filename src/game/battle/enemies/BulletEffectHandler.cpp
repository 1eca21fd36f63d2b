#include "game/battle/enemies/BulletEffectHandler.h"

#include "game/battle/enemies/AttackShootData.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/core/GameManager.h"

namespace tarnwick {

namespace {

// How long the point of an enemy call outlives the call.
constexpr float CALL_LINGER = 2;

}  // namespace

void BulletEffectHandler::Init(BulletEffectType type, int value, int createrId,
                               EnemyType createrEnemyType,
                               Callback<EnemyBulletBehaviour&> onCreateBullet) {
    if (type == BulletEffectType::CREATE_ENEMY) {
        BattleManager::inst()->CreateEnemy({.enemyId = value,
                                            .createPos = Math::OnGround(object().position()),
                                            .isSummonEnemy = true});
        _calling = true;
        return object().DestroyAfter(CALL_LINGER);
    }
    const AttackShootData* pattern = GameManager::inst()->dicAttackShootData.Find(value);
    if (type != BulletEffectType::SHOOT || !pattern) return;
    _createrId = createrId;
    _createrEnemyType = createrEnemyType;
    _onCreateBullet = std::move(onCreateBullet);
    _volley = std::make_unique<BulletVolley>(*pattern, 0);
    _volley->Aim({object()}, object());
    _volley->Start();
}

void BulletEffectHandler::OnUpdate() {
    if (_calling) return;
    if (!_volley || _volley->IsSpent()) return object().Destroy();
    _volley->LaunchDue(_createrId, _createrEnemyType, _onCreateBullet);
}

// A point ends itself only once its last bullet has left, so bullets still wait here only when
// the scene itself goes. They go back quietly: with their destroy effects they would set off new
// points, with new bullets, in a scene that is being torn down.
void BulletEffectHandler::OnDestroy() {
    if (_volley) _volley->RemoveBullets();
}

}  // namespace tarnwick
