/*
 * Draws wave plans from a small map of the test's own and checks who comes, in what order, when
 * and with what loot. SetUp points map 1, wave 0 of section 1 at the fixture's map; Draw then
 * refills that map and asks for a plan. A test can therefore change the enemy table or the battle
 * between two draws.
 */
#include "game/battle/runtime/WavePlan.h"

#include "game/battle/runtime/BattleTool.h"
#include "support/game/BattleTest.h"
#include "support/game/Drops.h"

namespace tarnwick {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::FloatEq;

constexpr int WEAK = 9001;
constexpr int STRONG = 9002;
constexpr int BOSS = 9003;

// The first fight of section 1, with a wave of the test's own that holds all the loot.
class WavePlanTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // The hit points differ so that the evolution test has a clear order of strength.
        AddEnemy(WEAK).hp = 10;
        AddEnemy(STRONG).hp = 20;
        AddEnemy(BOSS).enemyType = EnemyType::BOSS;
        battle().EnterSection(1);
        battle().currMapIndex = 1;
        battle().totalEnemyWaveIndex = 0;
        // The battle keeps a pointer to the fixture's member, so what Draw later writes into the
        // map is what the plan reads.
        battle().lstBattleMapData[1] = &_map;
        battle().lstBattleMapInfo[1].lstEnemyGroupIndex = {0};
        battle().lstEnemyOutputCoefficient[0] = 1;
        battle().lstWaveDropInfo[0] = Drops("101x1 102x1");
        // 60 coins and 6 energy divide evenly among the three members that the loot tests end up
        // with: 20 and 2 each.
        battle().canDropCoin = 60;
        battle().canDropEnergy = 6;
    }

    WavePlan Draw(std::initializer_list<int> enemyIds) {
        // Back to one empty group, so no enemy of an earlier draw in the same test is left over.
        _map.lstEnemyData = {{}};
        for (const int id : enemyIds) _map.lstEnemyData[0].Add({.enemyId = id});
        return WavePlan::Draw(1, 0);
    }

    // Gathers one field of every member in the plan's order, so that a matcher can compare the
    // whole wave at once.
    template <class T>
    static List<T> Column(const WavePlan& plan, T EnemySpawn::* field) {
        List<T> values;
        for (const auto& member : plan.members) values.Add(member.spawn.*field);
        return values;
    }
    static int CountItems(const WavePlan& plan) {
        int count = 0;
        for (const auto& items : Column(plan, &EnemySpawn::lstDropItems)) count += items.Count();
        return count;
    }

    BattleMapData _map = Arena();
};

TEST_F(WavePlanTest, EveryoneSharesTheLootUnlessThereIsABoss) {
    const WavePlan plain = Draw({WEAK, WEAK, STRONG});
    EXPECT_FALSE(plain.hasBoss);
    EXPECT_THAT(Column(plain, &EnemySpawn::dropCoin), ElementsAre(20, 20, 20));
    EXPECT_EQ(CountItems(plain), 2);

    const WavePlan led = Draw({WEAK, BOSS, WEAK});
    EXPECT_TRUE(led.hasBoss);
    // The boss takes all 60 coins and both items, but the energy is still split three ways.
    EXPECT_THAT(Column(led, &EnemySpawn::dropCoin), ElementsAre(0, 60, 0));
    EXPECT_THAT(Column(led, &EnemySpawn::dropEnergy), ElementsAre(2, 2, 2));
    EXPECT_EQ(led.members[1].spawn.lstDropItems.Count(), 2);
}

TEST_F(WavePlanTest, TheStrongestEvolveAndTheMapFileKeepsItsOrder) {
    game().dicEnemyData.At(WEAK).evolveEnemyId = STRONG;
    game().dicEnemyData.At(STRONG).evolveEnemyId = DUMMY;
    battle().lstMapBriefData[1].battleMapGroup = "B";
    // Evolved forms in the table change nothing while the battle does not allow evolving.
    EXPECT_THAT(Column(Draw({WEAK, WEAK, STRONG}), &EnemySpawn::enemyId),
                ElementsAre(WEAK, WEAK, STRONG));

    battle().enemyCanEvolve = true;
    // The strongest come first and two of the three evolve: STRONG becomes DUMMY, one WEAK becomes
    // STRONG, the other stays.
    EXPECT_THAT(Column(Draw({WEAK, WEAK, STRONG}), &EnemySpawn::enemyId),
                ElementsAre(DUMMY, STRONG, WEAK));
    EXPECT_EQ(_map.lstEnemyData[0].back().enemyId, STRONG);
}

TEST_F(WavePlanTest, TheBossBarCoversTheBossesThatABossSplitsInto) {
    const auto split = [](EnemyData& row, int into, int count) {
        row.dieEffectType = EnemyDieEffectType::CREATE_ENEMY;
        row.dieEffectValue1 = into;
        row.dieEffectValue3 = count;
    };
    EnemyData& half = AddEnemy(9004, BOSS);
    EnemyData& whole = game().dicEnemyData.At(BOSS);
    half.hp = 100;
    whole.hp = 1000;
    split(whole, half.id, 2);
    split(half, WEAK, 3);
    battle().bossHpDynamicCorrectionFactor = 0.5f;
    // One boss of 1000 and two halves of 100 make 1200, and the factor 0.5 leaves 600. The WEAK
    // ones, beside the boss or out of the halves, are no bosses and add nothing.
    EXPECT_FLOAT_EQ(Draw({BOSS, WEAK}).bossHp, 600 * game().GetBloodMultiply());
}

TEST_F(WavePlanTest, OnASurvivalMapEnemiesKeepComingWhileTheyFitTheTime) {
    battle().sectionMode = SectionMode::TIME_LIMIT_SURVIVE;
    const float limit = BattleTool::GetCurrMapLimitTime();
    game().dicEnemyData.At(WEAK).createInterval = limit / 2;
    game().dicEnemyData.At(STRONG).createInterval = limit + 1;
    game().dicEnemyData.At(DUMMY).createInterval = 0;

    const WavePlan plan = Draw({STRONG, WEAK, STRONG, DUMMY, STRONG});
    EXPECT_THAT(Column(plan, &EnemySpawn::createDelay), ElementsAre(0, limit / 2, 0));
    // Five enemies are listed but three are planned, and the loot is divided among those three.
    EXPECT_THAT(Column(plan, &EnemySpawn::dropCoin), Each(FloatEq(20)));
    EXPECT_EQ(CountItems(plan), 2);
    // An interval longer than the limit never fits, so a wave of such enemies alone is empty.
    EXPECT_TRUE(Draw({STRONG}).members.empty());
}

}  // namespace
}  // namespace tarnwick
