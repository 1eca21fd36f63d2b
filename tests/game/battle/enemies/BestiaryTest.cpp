/*
 * Runs enemies by id against a hero that is switched off and checks that they hurt it. Both tests
 * place the enemy with Meet and then poll WasHurt, which refills the hero as it reads, so that an
 * answer covers only the time since the last call.
 */
#include "game/battle/enemies/EnemyBehaviour.h"
#include "game/battle/hero/HeroBehaviour.h"
#include "game/battle/runtime/BattleHeroInfo.h"
#include "support/game/BattleTest.h"

namespace tarnwick {
namespace {

// The shipped enemies against a hero who neither moves nor shoots.
class Bestiary : public BattleTest, public testing::WithParamInterface<int> {
protected:
    static EnemyBehaviour& Meet(int enemyId) {
        StartArena();
        hero().SetEnabled(false);
        return *Spawn(enemyId, {0, 0, 4.5f})->Get<EnemyBehaviour>();
    }

    // Heals the hero, so that it outlasts the test.
    static bool WasHurt() {
        const bool hurt = heroInfo().currHp < FULL;
        heroInfo().currHp = FULL;
        return hurt;
    }

    static constexpr int FULL = 100000;
};

class EveryEnemy : public Bestiary {};

TEST_P(EveryEnemy, HurtsAHeroWhoStandsStill) {
    Meet(GetParam());
    // Drops the first answer, since the hero may enter with fewer hit points than FULL.
    WasHurt();
    RunUntil(WasHurt, 40);
}

// Range leaves out its end: the ids are 1001 to 1025.
INSTANTIATE_TEST_SUITE_P(Normal, EveryEnemy, testing::Range(1001, 1026),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Elite, EveryEnemy, testing::Range(2001, 2026),
                         testing::PrintToStringParamName());

class EveryBoss : public Bestiary {};

TEST_P(EveryBoss, HurtsInEveryPhase) {
    EnemyBehaviour& boss = Meet(GetParam());
    const EnemyData& row = boss.GetEnemyData();
    int phase = 0;
    for (const float share : {1.f, row.phase2HpRatio, row.phase3HpRatio, row.phase4HpRatio}) {
        // A ratio of 0 ends the phases.
        if (share == 0) break;
        boss.phase = ++phase;
        WasHurt();
        int hits = 0;
        for (int second = 0; second < 25; ++second) {
            RunSeconds(1);
            // Counts seconds with damage, not blows: three blows within one second add 1.
            hits += WasHurt();
        }
        EXPECT_GE(hits, 2) << "phase " << phase;
    }
    EXPECT_GE(phase, 2);
}

INSTANTIATE_TEST_SUITE_P(, EveryBoss, testing::Range(3001, 3007),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace tarnwick
