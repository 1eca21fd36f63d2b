/*
 * Checks which object pools a battle asks for before it starts, and that those pools survive the
 * change from one battle to the next. Most tests build a strip of maps, enemies and bullets in the
 * models and look up one path in the list that BattlePreloadList counts from them. The last two
 * run the loading window itself and look at the pools once the new battle is going.
 */
#include "engine/trees/TreeAsset.h"
#include "game/battle/enemies/AttackShootData.h"
#include "game/battle/enemies/BulletData.h"
#include "game/battle/enemies/EnemyAttackData.h"
#include "game/battle/runtime/BattleAssets.h"
#include "game/battle/runtime/BattlePreloadList.h"
#include "game/battle/runtime/EnterBattleLoadWindow.h"
#include "game/equipment/EquipModel.h"
#include "game/ui/WindowManager.h"
#include "support/game/BattleTest.h"

namespace tarnwick {
namespace {

class BattleLoadingTest : public BattleTest {
protected:
    // The strip holds pointers to the caller's map, so the map must outlive the counting. The
    // waves are indexes into its lstEnemyData: groups that are not named there stay unused. The
    // lists are assigned after EnterSection, so they replace whatever it left in them.
    static void UseStrip(const BattleMapData& map, int count, List<int> waves = {}) {
        battle().EnterSection(1);
        battle().lstBattleMapData.assign(count, &map);
        battle().lstBattleMapInfo.assign(count, {.lstEnemyGroupIndex = waves});
    }
    // -1 for what is not listed.
    static int PoolSize(const std::string& path) {
        // The list is counted anew on each call, so a test can change the data between two calls
        // and compare.
        return BattlePreloadList::CountPreloadAssets().dicPreloadGameObjectPath.Get(path, -1);
    }
    static EnemyData& AddNamedEnemy(int id, const std::string& name) {
        EnemyData& enemy = AddEnemy(id);
        enemy.resourceName = name;
        return enemy;
    }
};

// The busiest five maps in a row, and beside them what all the rooms hold: at a battle's start
// together with the last stretch, between two floors on their own.
TEST_F(BattleLoadingTest, ObstaclePoolsCoverTheBusiestStretchAndTheRooms) {
    BattleMapData map = Arena();
    map.lstObstacleData.assign(2, {.group = "Test", .name = "Rock"});
    const std::string rock = "Perfabs/Obstacles/Test/Rock";
    // With two rocks to a map, three maps give 6 for the busiest stretch, 6 for the last one and 2
    // for the room: 14 at the start and 8 between floors. Seven maps count as five in a stretch:
    // 10 + 10 + 2 = 22, and 10 + 2 = 12.
    for (const auto& [maps, atStart, betweenFloors] :
         {std::tuple{0, 2, 2}, {3, 14, 8}, {7, 22, 12}}) {
        UseStrip(map, maps);
        battle().dicSurpriseBattleMapData = {{SurprisePlayType::SURPRISE_CHEST, {&map}}};
        EXPECT_EQ(PoolSize(rock), atStart) << maps;
        EXPECT_EQ(BattlePreloadList::CountFloorAssets().dicPreloadGameObjectPath.Get(rock, -1),
                  betweenFloors)
            << maps;
    }
}

TEST_F(BattleLoadingTest, EnemiesBringWhatTheySplitAndEvolveInto) {
    AddNamedEnemy(9002, "Half");
    AddNamedEnemy(9003, "Evolved");
    AddNamedEnemy(9004, "Unused");
    EnemyData& whole = AddNamedEnemy(9001, "Whole");
    whole.dieEffectType = EnemyDieEffectType::CREATE_ENEMY;
    whole.dieEffectValue1 = 9002;
    whole.dieEffectValue2 = 3;
    whole.evolveEnemyId = 9003;
    BattleMapData map = Arena();
    // Only group 1 is used below, so enemy 9004 gets no pool. Colour 1 becomes the suffix _2,
    // which the evolved enemy shares, while Half_3 carries the 3 of dieEffectValue2 unchanged.
    map.lstEnemyData = {{{.enemyId = 9004}}, {{.enemyId = 9001, .enemyColor = 1}}};
    UseStrip(map, 1, {1});

    battle().enemyCanEvolve = false;
    EXPECT_EQ(PoolSize("Perfabs/Enemys/Whole/Whole_2"), 20);
    EXPECT_EQ(PoolSize("Perfabs/Enemys/Half/Half_3"), 20);
    EXPECT_EQ(PoolSize("Perfabs/Enemys/Unused/Unused_1"), -1);
    EXPECT_EQ(PoolSize("Perfabs/Enemys/Evolved/Evolved_2"), -1);
    battle().enemyCanEvolve = true;
    EXPECT_EQ(PoolSize("Perfabs/Enemys/Evolved/Evolved_2"), 20);
}

TEST_F(BattleLoadingTest, AChainOfShotsIsFollowedToItsEndEvenIfItLoops) {
    constexpr int FIRST = 9101;
    constexpr int SECOND = 9102;
    AddNamedEnemy(9002, "Hatched");
    EnemyData& shooter = AddEnemy(9001);
    shooter.attackId = FIRST;
    shooter.behaviorTreeName = "Fighter";
    game().dicEnemyExternalBehavior["Fighter"] = TreeAsset::Load("BehaviorTrees/Enemy/Fighter");
    game().dicEnemyAttackData[FIRST] = {.attackType = EnemyAttackType::SHOOT, .linkId = FIRST};
    // The bullets point at each other's shots: 9101 ends in shot 9102, and 9102 ends in 9101
    // again. A walk that did not remember where it had been would never finish. The hatched enemy
    // hangs on the second bullet, so its pool shows that the chain was followed past the first.
    for (const int id : {FIRST, SECOND}) {
        game().dicAttackShootData[id] = {.bulletId = id};
        game().dicBulletData[id] = {.resourceName = Format("Shot{0}", id),
                                    .destroyEffectType = BulletEffectType::SHOOT,
                                    .destroyEffectValue = id == FIRST ? SECOND : FIRST};
    }
    game().dicBulletData[SECOND].bulletEffectType = BulletEffectType::CREATE_ENEMY;
    game().dicBulletData[SECOND].bulletEffectValue = 9002;
    BattleMapData map = Arena();
    map.lstEnemyData = {{{.enemyId = 9001}}};
    UseStrip(map, 1, {0});

    EXPECT_EQ(PoolSize("Perfabs/EnemyBullets/Shot9102"), 20);
    EXPECT_EQ(PoolSize("Perfabs/Enemys/Hatched/Hatched_1"), 20);
}

TEST_F(BattleLoadingTest, AnEmptyWeaponSlotOnlyLeavesOutItsBullets) {
    battle().EnterSection(1);
    // A reference to the slot itself, so the null below empties the slot. The path has to be built
    // before that, while the weapon can still be read.
    auto& weapon = EquipModel::inst()->lstEquippedEquipInfo[0];
    const std::string bullet = "Perfabs/PlayerButtle/" + weapon->data().arrWeaponBulletName[0];
    EXPECT_EQ(PoolSize(bullet), 30);
    weapon = nullptr;
    EXPECT_LT(PoolSize(bullet), 30);
}

TEST_F(BattleLoadingTest, AMissingTemplateIsNamedAndGetsNoPool) {
    AddNamedEnemy(9001, "Nowhere");
    BattleMapData map = Arena();
    map.lstEnemyData = {{{.enemyId = 9001}}};
    UseStrip(map, 1, {0});
    BattlePreloadList::CountPreloadAssets().LoadAssets();
    ExpectErrors("资源不存在：Perfabs/Enemys/Nowhere/Nowhere_1");
    EXPECT_FALSE(BattleAssets::inst()->HasPool("Perfabs/Enemys/Nowhere/Nowhere_1"));
    // Another pool from the same list is there, so one missing template does not stop the rest
    // from loading.
    EXPECT_TRUE(BattleAssets::inst()->HasPool(BattleDefine::DROP_COIN_EFFECT_PATH));
}

TEST_F(BattleLoadingTest, TheTransitionEndsTheOldBattleBeforeTheNewOneIsCounted) {
    StartSection(0);
    BattleAssets::inst()->loadsOnDemand = false;
    Owner caller;
    // Runs in the middle of the transition, when the old manager must be gone already. The section
    // changes only here, so a list counted any earlier would be the one for section 0.
    const auto prepare = [] {
        EXPECT_FALSE(BattleManager::inst());
        battle().EnterSection(1);
    };
    WindowManager::Open<EnterBattleLoadWindow>(true, Action{&caller, prepare});
    RunUntil([] { return !WindowManager::IsOpenedOrOpening<EnterBattleLoadWindow>(); }, 0.2);
    RunSeconds(1);
    EXPECT_TRUE(manager().hero);
    EXPECT_EQ(BattleAssets::inst()->GetWaitingCount(BattleDefine::DROP_COIN_EFFECT_PATH), 30);
    EXPECT_FALSE(BattleAssets::inst()->HasPool(BattleDefine::BATTLE_GUIDE_TRANSFER));
}

// A window left open over a battle can start another one: the old battle's end must not take the
// pools that the new one has just filled.
TEST_F(BattleLoadingTest, ABattleEnteredFromABattleKeepsItsPools) {
    StartSection(1);
    BattleAssets::inst()->loadsOnDemand = false;
    // Here the model moves on while the old battle still runs, and the window gets no action to
    // prepare the next one.
    battle().EnterSection(1);
    WindowManager::Open<EnterBattleLoadWindow>();
    RunUntil([] { return !WindowManager::IsOpenedOrOpening<EnterBattleLoadWindow>(); }, 0.2);
    RunSeconds(1);
    EXPECT_TRUE(manager().hero);
    EXPECT_EQ(BattleAssets::inst()->GetWaitingCount(BattleDefine::DROP_COIN_EFFECT_PATH), 30);
}

}  // namespace

}  // namespace tarnwick
