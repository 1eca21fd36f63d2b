/*
 * Gives enemy tests their common ground: a table row for one enemy kind, a freezing buff, an arena
 * and short calls to spawn, hit, kill or buff an enemy. SetUp adds the data, after which a test
 * edits row(), calls Start and then Enter. Blows are dealt in the main hero's name although the
 * hero itself is disabled.
 */
#pragma once

#include "game/battle/enemies/EnemyAttackData.h"
#include "game/battle/enemies/EnemyBehaviour.h"
#include "game/battle/hero/BuffModel.h"
#include "game/battle/hero/HeroBehaviour.h"
#include "support/game/BattleTest.h"

namespace tarnwick {

// An arena in which the hero holds its fire, so that the test deals every blow.
class EnemyTest : public BattleTest {
protected:
    static constexpr int KIND = 9001;
    static constexpr int FREEZE = 9101;
    // The middle cell of the arena, which lies at the origin.
    static constexpr int MIDDLE_COLUMN = 5;
    static constexpr int MIDDLE_LINE = 8;

    void SetUp() override {
        BattleTest::SetUp();
        AddEnemy(KIND);
        AddBuff({.buffId = FREEZE, .buffType = BuffType::FROZE}, 1);
    }

    static EnemyData& row() { return game().dicEnemyData.At(KIND); }
    // Takes its own copy, because it overwrites how the buff ends; a buff already stored under the
    // id is replaced.
    static void AddBuff(BuffData buff, float seconds) {
        buff.buffRemoveType = BuffRemoveType::TIMEOUT;
        buff.buffRemoveValue = seconds;
        BuffModel::inst()->dicBuffData[buff.buffId] = buff;
    }

    // With three walls across the way at z = 1.8.
    static BattleMapData WalledArena() {
        BattleMapData arena = Arena();
        for (int column = MIDDLE_COLUMN - 1; column <= MIDDLE_COLUMN + 1; ++column) {
            arena.lstObstacleData.Add({"Wood", "A_Wall_1", column, MIDDLE_LINE + 2});
            arena.lstMapGridCanThrough[column][MIDDLE_LINE + 2] = false;
        }
        return arena;
    }
    static void Start(const BattleMapData& arena = Arena()) {
        StartArena(arena);
        hero().SetEnabled(false);
    }

    static EnemyBehaviour& EnterAs(EnemySpawn spawn) {
        return *Spawn(spawn)->Get<EnemyBehaviour>();
    }
    static EnemyBehaviour& Enter(Vec3 position = {0, 0, 4.5f}, int kind = KIND) {
        return EnterAs({.enemyId = kind, .createPos = position});
    }
    static void Hit(EnemyBehaviour& enemy, int damage, KnockBackParam push = KnockBackParam::NONE,
                    float distance = 0) {
        enemy.ReduceBlood(battle().mainHeroInfo, DamageSource::BULLET, damage, push, distance,
                          false);
    }
    static void Kill(EnemyBehaviour& enemy) { Hit(enemy, enemy.GetHpMax() + 1); }
    static void Buff(EnemyBehaviour& enemy, int buffId) {
        enemy.CreateBuff(battle().mainHeroInfo, buffId);
    }
    // Waits for the object to be switched off, which can come later than isDead when the row
    // delays dying.
    static void RunUntilGone(const EnemyBehaviour& enemy, double seconds = 10) {
        RunUntil([&] { return !enemy.object().activeSelf(); }, seconds);
    }
};

}  // namespace tarnwick
