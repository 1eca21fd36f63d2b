#pragma once

#include "engine/scene/Behaviour.h"
#include "game/items/DropInfo.h"

namespace tarnwick {

struct EnemyData;

// What an enemy carries. It is credited to the battle as the enemy dies; the pickups only show it.
class EnemyDropBehaviour : public Behaviour {
public:
    // `killAllBoss`: it was the last boss alive.
    void CreateDropItems(const EnemyData& enemy, bool killAllBoss, bool isSummonEnemy,
                         bool playDropSound);
    // The coins in its spray, as the player has set their share.
    static int GetMoneyEffectParticleCount(const EnemyData& enemy);

    DropList lstDropItems;
    float dropCoin = 0;
    bool showDropCoinEffect = false;
    float dropEnergy = 0;

private:
    void DropCoins(const EnemyData& enemy, bool playDropSound);
};

}  // namespace tarnwick
