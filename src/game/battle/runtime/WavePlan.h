#pragma once

#include "game/battle/runtime/BattleManager.h"

namespace tarnwick {

struct EnemyData;

// The enemies of one wave of the battle, with their places, delays and shares of its loot.
struct WavePlan {
    struct Member {
        EnemySpawn spawn;
        float hp = 0;
    };

    // For the wave that the battle model has just counted. It deals out the items at random.
    static WavePlan Draw(int mapIndex, int enemyWaveIndex);
    // What an enemy of that kind has at this point of the battle.
    static float FullHp(const EnemyData& row);

    List<Member> members;
    bool hasBoss = false;
    // Of its bosses, and of the bosses that they will split into.
    float bossHp = 0;
};

}  // namespace tarnwick
