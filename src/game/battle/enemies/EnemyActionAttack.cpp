/*
 * A tree task that looks up an attack row, makes the proxy for its kind and passes the task's
 * start, updates, fixed steps and end on to it. The proxy lives from OnStart to OnEnd, so no state
 * passes from one run to the next through it. Suicide is carried out here without a proxy.
 */
#include "game/battle/enemies/EnemyActionAttack.h"

#include "engine/core/Log.h"
#include "engine/trees/TaskRegistry.h"
#include "game/battle/enemies/EnemyActionAttackChargeProxy.h"
#include "game/battle/enemies/EnemyActionAttackShootProxy.h"
#include "game/battle/enemies/EnemyActionAttackSummonProxy.h"
#include "game/core/GameManager.h"

namespace tarnwick {

REGISTER_TASK(EnemyActionAttack);

const EnemyAttackData* EnemyActionAttack::FindAttack(int attackId) {
    if (attackId == 0) return nullptr;
    const EnemyAttackData* attack = GameManager::inst()->dicEnemyAttackData.Find(attackId);
    if (!attack) Log::Error("怪物攻击数据不存在:id={0}", attackId);
    return attack;
}

std::unique_ptr<EnemyActionAttackProxyBase> EnemyActionAttack::MakeProxy(
    const EnemyAttackData& attack) const {
    EnemyBehaviour& enemy = enemyBehaviour();
    switch (attack.attackType) {
        case EnemyAttackType::CHARGE:
            return std::make_unique<EnemyActionAttackChargeProxy>(enemy, attack,
                                                                  isAdditionalAttack);
        case EnemyAttackType::SHOOT:
            return std::make_unique<EnemyActionAttackShootProxy>(enemy, attack, isAdditionalAttack);
        case EnemyAttackType::SUMMON_ENEMY:
            return std::make_unique<EnemyActionAttackSummonProxy>(enemy, attack,
                                                                  isAdditionalAttack);
        case EnemyAttackType::SUICIDE: break;
    }
    // Reached by suicide, which needs no proxy, and by a value that matches none of the kinds.
    return nullptr;
}

void EnemyActionAttack::OnStart() {
    // Overwrites the task's own id, so the choice is read afresh at each start.
    if (useSelectAttackId) attackId = enemyBehaviour().currSelectAttackId;
    const EnemyAttackData* attack = FindAttack(attackId);
    _isSuicide = attack && attack->attackType == EnemyAttackType::SUICIDE;
    if (_isSuicide) enemyBehaviour().SetSelfeDie(true, true);
    _actionAttackProxy = attack ? MakeProxy(*attack) : nullptr;
    if (_actionAttackProxy) _actionAttackProxy->OnStart();
}

TaskStatus EnemyActionAttack::OnUpdate() {
    if (_actionAttackProxy) return _actionAttackProxy->OnUpdate();
    // Without a proxy the task is over at its first update: suicide succeeds, while id 0, a
    // missing row or an unhandled kind fails.
    return _isSuicide ? TaskStatus::SUCCESS : TaskStatus::FAILURE;
}

void EnemyActionAttack::OnFixedStep() {
    if (_actionAttackProxy) _actionAttackProxy->OnFixedUpdate();
}

// With the proxy go the callbacks that its bullets and markers still hold.
void EnemyActionAttack::OnEnd() {
    // Moved out first, so the task holds no proxy while OnEnd runs. The proxy is destroyed as this
    // statement ends.
    if (const auto proxy = std::move(_actionAttackProxy)) proxy->OnEnd();
}

}  // namespace tarnwick
