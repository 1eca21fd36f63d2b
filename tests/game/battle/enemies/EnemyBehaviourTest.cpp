/*
 * Follows enemies from their entry to their return to the pool: hit points and phases, pushes,
 * buffs, death with its loot, the end of the last boss, and thieves that run off with coins.
 * Changes to enemy rows come before Start; then enemies enter, are hit or buffed, and simulated
 * time runs before the results are read. Those come from the enemy itself and from the shared
 * battle and manager state, where totals of coins, boss hit points and live enemies are kept.
 */
#include "EnemyTest.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/draw/ModelRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/trees/BehaviourTree.h"
#include "game/ads/SDKMgr.h"
#include "game/battle/enemies/Enemy20001CreateTransfer.h"
#include "game/battle/enemies/Enemy20001Leave.h"
#include "game/battle/hero/SkillData.h"
#include "game/battle/runtime/EnemyDropBehaviour.h"
#include "game/battle/screens/UIEnemyHeadBar.h"
#include "game/core/Message.h"
#include "widgets/WorldPanel.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

constexpr int BURN = 9102;
constexpr int THIEF = Enemy20001CreateTransfer::CREATE_ENEMY_ID;

class EnemyBehaviourTest : public EnemyTest {
protected:
    static UIEnemyHeadBar& BarOf(const EnemyBehaviour& enemy) {
        return *enemy.object().Child("HeadBar")->Get<WorldPanel>()->uiAs<UIEnemyHeadBar>();
    }
    static Color ColorOf(const EnemyBehaviour& enemy) {
        return enemy.object().FindInChildren<ModelRenderer>()->material.color;
    }
    static void AddBurn(float rate) {
        // ExistAll lets several burns run side by side on one enemy, which the test of three
        // stacks needs. The 5 is the time that the buff lasts.
        AddBuff({.buffId = BURN,
                 .buffStackType = BuffStackType::ExistAll,
                 .buffType = BuffType::DAMAGE_OVER_TIME,
                 .buffValue1 = 0.5f,
                 .buffValue2 = rate},
                5);
    }
    // Makes each firing of that trigger hurt the enemy concerned.
    static void HoldDamageEffect(SkillTriggerType trigger, SkillEffectData& effect, float rate) {
        // A probability of 1 leaves nothing to chance. The trigger table gets the address of this
        // effect, so the caller must pass one that outlives the hits.
        effect = {.triggerRandomType = SkillTriggerRandomType::RANDOM_PROBABILITY,
                  .triggerRandomValue = 1,
                  .triggerType = trigger,
                  .skillEffectType = SkillEffectType::DAMAGE,
                  .skillEffectValue1 = rate,
                  .skillRangeType = SkillTargetType::TARGET_ENEMY};
        heroInfo().dicTriggerTypeSkillEffectInfo[trigger].Add(
            MakeShared<SkillEffectInfo>(SkillEffectInfo{.effectData = &effect}));
    }
    // Enters a boss and adds its hit points to the battle's totals. The sums grow with each call,
    // so with two bosses bossHp starts as the hit points of both.
    static EnemyBehaviour& EnterBoss(Vec3 position) {
        EnemyBehaviour& boss = Enter(position);
        battle().bossHpMax += static_cast<float>(boss.GetHpMax());
        battle().bossHp += static_cast<float>(boss.GetHpMax());
        return boss;
    }

    // A field rather than a local, because HoldDamageEffect stores a pointer to it.
    SkillEffectData _effect;
};

TEST_F(EnemyBehaviourTest, TheBarAndThePhaseFollowItsHitPoints) {
    row().hp = 1000;
    row().phase2HpRatio = 0.5f;
    row().phase3HpRatio = 0.3f;
    row().phase4HpRatio = 0.1f;
    Start();
    // Entering with half its hit points puts the enemy right at the phase 2 ratio of 0.5, so it
    // must show phase 2 without being hit.
    EnemyBehaviour& enemy =
        EnterAs({.enemyId = KIND, .enemyHpRatio = 0.5f, .createPos = {0, 0, 4}});
    RunFrames();
    EXPECT_EQ(enemy.phase, 2);

    const int before = enemy.GetCurrHp();
    // Leaves a single hit point. That lies below the ratios of phases 3 and 4 at once, so the
    // enemy must skip 3 and land in 4.
    Hit(enemy, before - 1);
    RunFrames();
    EXPECT_EQ(enemy.phase, 4);
    EXPECT_EQ(battle().totalDamage, before - 1);
    EXPECT_NEAR(BarOf(enemy).barTop->value(), 1, 0.99);
    // The middle bar trails the top one: just after the blow it still shows more than half of the
    // old value, and within two seconds it has caught up.
    EXPECT_GT(BarOf(enemy).barMiddle->value(), before / 2);
    RunSeconds(2);
    EXPECT_EQ(BarOf(enemy).barMiddle->value(), BarOf(enemy).barTop->value());
}

TEST_F(EnemyBehaviourTest, AHeadShotKillsAllButABoss) {
    row().canHeadShot = true;
    AddEnemy(9002, KIND).enemyType = EnemyType::BOSS;
    Start();
    // A ratio of 1 makes the head shot certain, so a hit of 1 is enough to kill the normal enemy,
    // while the boss loses just that 1.
    heroInfo().dicBaseAttribute[AttributeType::NORMAL_ENEMY_HEADSHOT_RATIO] = 1;
    EnemyBehaviour& enemy = Enter();
    EnemyBehaviour& boss = Enter({3, 0, 3}, 9002);
    battle().bossHp = battle().bossHpMax = static_cast<float>(boss.GetHpMax());

    Hit(enemy, 1);
    Hit(boss, 1);
    EXPECT_TRUE(enemy.isDead);
    EXPECT_EQ(boss.GetCurrHp(), boss.GetHpMax() - 1);
}

TEST_F(EnemyBehaviourTest, KnockbackPushesOnceAndStopsAtAWall) {
    row().knockbackResistance = 0.75f;
    Start(WalledArena());
    battle().weaponKnockbackValue = 2;
    EnemyBehaviour& free = Enter({3, 0, 0});
    EnemyBehaviour& cornered = Enter({0, 0, 3.6f});
    // A push drives an enemy backwards from where it faces. Turned towards +z, this one is pushed
    // towards -z.
    cornered.Face({0, 0, 9});

    Hit(free, 1, KnockBackParam::DEFAULT);
    Hit(free, 1, KnockBackParam::SPECIAL, 3);
    Hit(cornered, 1, KnockBackParam::SPECIAL, 3);
    RunSeconds(2);
    // The weapon's push of 2 is cut by the resistance of 0.75: 2 * (1 - 0.75) = 0.5. The second
    // hit follows at once and adds nothing to it.
    EXPECT_NEAR(free.object().position().z, 0.5f, 0.001f);
    EXPECT_NEAR(cornered.object().position().z, 2.9f, 0.25f);
}

TEST_F(EnemyBehaviourTest, ItsTouchHurtsTheHeroTwiceASecond) {
    StartArena();
    RunSeconds(2);
    battle().dicEnemyDamage[EnemyType::NORMAL] = 60;
    const int full = hero().GetCurrHp();
    Enter({0, 0, 0.3f});
    RunSeconds(0.2);
    const int touch = full - hero().GetCurrHp();
    EXPECT_GT(touch, 0);
    RunSeconds(1.1);
    // The enemy has been touching for 1.3 seconds in all. At two touches a second those near 0,
    // 0.5 and 1 have landed and the one at 1.5 has not, which makes three.
    EXPECT_EQ(hero().GetCurrHp(), full - 3 * touch);
}

TEST_F(EnemyBehaviourTest, AFreezeStopsItAndThenCannotBeRepeatedForAWhile) {
    // Keeps the enemy walking after the hero for the whole test, so that standing still can only
    // come from the freeze.
    row().moveSpeed = 0.5f;
    row().traceTimeMax = 100;
    row().traceCd = 0;
    AddEnemy(9002).enemyType = EnemyType::BOSS;
    Start();
    EnemyBehaviour& boss = Enter({3, 0, 3}, 9002);
    Buff(boss, FREEZE);
    // A boss does not even take the buff, let alone stop.
    EXPECT_TRUE(boss.buffs().GetAllBuffs().empty());

    EnemyBehaviour& enemy = Enter();
    Buff(enemy, FREEZE);
    const Vec3 frozenAt = enemy.object().position();
    RunSeconds(0.9);
    EXPECT_EQ(enemy.object().position(), frozenAt);
    EXPECT_EQ(enemy.animator().speed, 0);

    RunSeconds(1);
    // By now, 1.9 seconds after the first freeze, the enemy has thawed and walks again. The second
    // freeze falls into the time in which it is refused.
    Buff(enemy, FREEZE);
    EXPECT_FALSE(enemy.isStop);
    EXPECT_NE(enemy.object().position(), frozenAt);
    EXPECT_GT(enemy.animator().speed, 0);
}

TEST_F(EnemyBehaviourTest, TheTintOfTheHighestPriorityShows) {
    // One value packs two colour channels as first * 1000 + second: 255000 is red 255 and green 0,
    // while 255 is red 0 and green 255. The 255 in buffValue2 gives blue 0 and alpha 255 in the
    // same way.
    const auto tint = [](int id, float redAndGreen, float priority) {
        return BuffData{.buffId = id,
                        .buffType = BuffType::CHANGE_MODEL_COLOR,
                        .buffValue1 = redAndGreen,
                        .buffValue2 = 255,
                        .buffValue4 = priority};
    };
    AddBuff(tint(9103, 255000, 5), 0.5f);
    AddBuff(tint(9104, 255, 3), 1);
    Start();
    EnemyBehaviour& other = Enter({3, 0, 3});
    EnemyBehaviour& enemy = Enter();

    Buff(enemy, 9103);
    // The green tint comes later but has the lower priority, 3 against 5, so red must stay.
    Buff(enemy, 9104);
    EXPECT_EQ(ColorOf(enemy), (Color{1, 0, 0, 1}));
    RunSeconds(0.75);
    // At 0.75 seconds red, which lasts 0.5, is over and green, which lasts 1, shows. At 1.25 both
    // are over and the colour must match that of an enemy that was never tinted.
    EXPECT_EQ(ColorOf(enemy), (Color{0, 1, 0, 1}));
    RunSeconds(0.5);
    EXPECT_EQ(ColorOf(enemy), ColorOf(other));
}

TEST_F(EnemyBehaviourTest, ATickThatKillsEndsTheOthersAndCountsOnce) {
    row().hp = 10;
    row().enemyType = EnemyType::BOSS;
    AddBurn(10);
    Start();
    EnemyBehaviour& spared = EnterBoss({3, 0, 3});
    EnemyBehaviour& enemy = EnterBoss({0, 0, 4});
    for (int stack = 0; stack < 3; ++stack) Buff(enemy, BURN);

    RunUntil([&] { return enemy.isDead; });
    // A dead enemy takes no new buff, so the list that its death emptied stays empty.
    Buff(enemy, BURN);
    EXPECT_TRUE(enemy.buffs().GetAllBuffs().empty());
    EXPECT_EQ(SDKMgr::Instance()->killedEnemies, 1);
    // The total began as the hit points of both bosses. It must lose those of the dead one exactly
    // once, however many burns were still running on it.
    EXPECT_NEAR(battle().bossHp, spared.GetHpMax(), 1);
}

TEST_F(EnemyBehaviourTest, OnlyTheVeryFirstHitSetsOffItsEffects) {
    Start();
    HoldDamageEffect(SkillTriggerType::FIRST_HIT_ENEMY, _effect, 1);
    EnemyBehaviour& enemy = Enter();
    Hit(enemy, 1);
    const int afterFirst = enemy.GetCurrHp();
    // The first hit costs its own 1 and the damage of the effect on top; the second costs only its
    // 1.
    EXPECT_LT(afterFirst, enemy.GetHpMax() - 1);
    Hit(enemy, 1);
    EXPECT_EQ(enemy.GetCurrHp(), afterFirst - 1);
}

TEST_F(EnemyBehaviourTest, OneThatSplitsLeavesAllItCarriesToItsOffspring) {
    row().dieEffectType = EnemyDieEffectType::CREATE_ENEMY;
    row().dieEffectValue1 = DUMMY;
    row().dieEffectValue2 = 2;
    row().dieEffectValue3 = 3;
    Start();
    EnemySpawn spawn{.enemyId = KIND, .createPos = {0, 0, 4}, .dropCoin = 30};
    for (int item = 0; item < 7; ++item) spawn.lstDropItems.Add(DropInfo::Create("101", 1));

    Kill(EnterAs(spawn));
    RunUntil([] { return manager().enemys->childCount() == 3; });
    List<int> items;
    for (const auto& child : manager().enemys->Children()) {
        items.Add(child->Get<EnemyDropBehaviour>()->lstDropItems.Count());
        EXPECT_EQ(child->Get<EnemyDropBehaviour>()->dropCoin, 10);
        EXPECT_EQ(child->Get<EnemyBehaviour>()->colorIndex, 1);
    }
    // Seven items over three offspring give two each, and the one left over goes to the first. The
    // 30 coins split evenly into 10 each.
    EXPECT_THAT(items, ElementsAre(3, 2, 2));
    // The loot has moved on to the offspring, so no coin counts as collected yet, and the map is
    // not passed while they live.
    EXPECT_EQ(battle().getedCoin, 0);
    EXPECT_FALSE(battle().currMapPassed);
}

TEST_F(EnemyBehaviourTest, OnlyTheLastBossSlowsTimeAndTakesTheRestWithIt) {
    row().enemyType = EnemyType::BOSS;
    row().bossDieAnimationTime = 1;
    Start();
    EnemyBehaviour& first = EnterBoss({-3, 0, 3});
    EnemyBehaviour& last = EnterBoss({0, 0, 4});
    EnemyBehaviour& minion = Enter({3, 0, 3}, DUMMY);

    Kill(first);
    // Waits until the first boss has left altogether, so that anything its death sets off late
    // would show in the checks below.
    RunUntilGone(first);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(minion.isDead);
    EXPECT_NEAR(battle().bossHp, last.GetHpMax(), 1);

    Kill(last);
    RunUntil([&] { return minion.isDead; });
    EXPECT_FLOAT_EQ(Time::Scale(), 0.3f);
    // The dying boss animates on unscaled time, so the slowdown to 0.3 does not stretch its own
    // animation.
    EXPECT_TRUE(last.animator().unscaled);
    RunUntilGone(last);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(manager().liveBossCount, 0);
    EXPECT_EQ(manager().liveEnemyCount, 0);
}

TEST_F(EnemyBehaviourTest, ItComesOutOfThePoolAsNew) {
    row().enemyType = EnemyType::BOSS;
    row().phase2HpRatio = 0.9f;
    Start();
    EnemyBehaviour& old = EnterBoss({0, 0, 4});
    const Color plain = ColorOf(old);
    const int children = old.object().childCount();
    // Leaves traces of a used life: cooldowns, a chosen attack, the selection mark, a lower phase
    // and a huge push that is still under way when the boss dies. The checks after the second
    // entry look for what is left of them.
    old.dicLeftAttackCd[7] = old.leftTraceCd = 50;
    old.currSelectAttackId = 7;
    old.selectTag->SetActive(true);
    Hit(old, old.GetHpMax() / 2, KnockBackParam::SPECIAL, 1000);
    RunFrames(3);
    Kill(old);
    RunUntilGone(old);

    EnemyBehaviour& enemy = Enter({0, 0, 4}, DUMMY);
    // Stops the test if the pool handed out another object, as the checks below would then prove
    // nothing.
    ASSERT_EQ(&enemy, &old);
    RunFrames(2);
    EXPECT_FALSE(enemy.isDead);
    EXPECT_EQ(enemy.GetHpRatio(), 1);
    EXPECT_EQ(enemy.phase, 1);
    EXPECT_TRUE(enemy.dicLeftAttackCd.empty());
    EXPECT_EQ(enemy.currSelectAttackId, EnemyBehaviour::NO_ATTACK);
    EXPECT_EQ(ColorOf(enemy), plain);
    EXPECT_EQ(enemy.object().position(), Vec3(0, 0, 4));
    EXPECT_EQ(enemy.object().childCount(), children);
    // The enemy comes back as another kind, so the tree of the old kind must be gone and not run
    // beside the new one.
    EXPECT_EQ(enemy.object().FindAll<BehaviourTree>().Count(), 1);
    EXPECT_TRUE(enemy.object().Get<Collider>()->enabled());
    EXPECT_TRUE(enemy.object().Child("HeadBar")->activeSelf());
    EXPECT_FALSE(enemy.selectTag->activeSelf());
    EXPECT_FALSE(enemy.animator().unscaled);
    EXPECT_TRUE(enemy.animator().currentState().IsName("Idle"));
    // A push of 1 must move it exactly from 4 to 5. A rest of the old push would carry it further,
    // and an old push still marked as running would block this one.
    enemy.Knockback(1);
    RunSeconds(1);
    EXPECT_NEAR(enemy.object().position().z, 5, 0.001f);
}

class ThiefTest : public EnemyTest {
protected:
    // The thief enters at x 0 and z 4.5. The exits in these tests share that z, so it walks along
    // x only, and x alone tells how far it got.
    static EnemyBehaviour& EnterThief(Vec3 exit) {
        EnemyBehaviour& thief =
            EnterAs({.enemyId = THIEF, .createPos = {0, 0, 4.5f}, .dropCoin = 25});
        thief.object().Get<Enemy20001Leave>()->leavePos = exit;
        return thief;
    }
};

TEST_F(ThiefTest, OneThatGetsAwayKeepsItsLoot) {
    Start();
    const Vec3 exit{3.6f, 0, 4.5f};
    EnemyBehaviour& thief = EnterThief(exit);
    Buff(thief, FREEZE);
    // The freeze must hold back the walk to the exit as well, not only the usual chase of the
    // hero.
    RunSeconds(0.9);
    EXPECT_EQ(thief.object().position().x, 0);

    RunUntilGone(thief);
    EXPECT_LT(Math::Distance(thief.object().position(), exit), 0.1f);
    EXPECT_EQ(manager().liveEnemyCount, 0);
    EXPECT_EQ(battle().getedCoin, 0);
}

TEST_F(ThiefTest, OneThatIsKilledOnTheThresholdDropsIt) {
    // Dying takes a second with the exit just 0.9 units away, so a thief that kept walking while
    // it dies could still get off with the coins.
    game().dicEnemyData.At(THIEF).enemyDieDelayTime = 1;
    Start();
    EnemyBehaviour& thief = EnterThief({0.9f, 0, 4.5f});
    RunFrames(3);
    Kill(thief);
    RunUntilGone(thief);
    EXPECT_EQ(battle().getedCoin, 25);
}

TEST_F(ThiefTest, OnlyTheDenOfTheHerosMapSendsThem) {
    StartSection(1);
    const auto addDen = [](bool inRoom, int mapIndex) {
        const auto den = SceneObject::Create("Den")->Add<Enemy20001CreateTransfer>();
        den->Init("", inRoom, mapIndex);
        den->object().SetPosition({-3.6f, 0, 4.5f});
        return den;
    };
    // Gives the den in the room the matching index too, so that it has to stay quiet for being in
    // a room and not because of its number.
    battle().currSurpriseMapIndex = 1;
    addDen(false, 1);
    addDen(true, 1);
    const auto exit = addDen(false, 0)->leaveTransferTransform = SceneObject::Create("Exit");
    exit->SetPosition({3.6f, 0, 4.5f});

    Message::Send(MsgType::ENTER_MAP);
    // Three dens hear the message, but the count is that of a single one. It is right at once,
    // while the enemies themselves appear later, hence the wait below.
    EXPECT_EQ(manager().liveEnemyCount, Enemy20001CreateTransfer::CREATE_ENEMY_COUNT);
    RunUntil([] { return manager().enemys->childCount() > 0; });
    const SceneObject& thief = *manager().enemys->ChildAt(0);
    EXPECT_EQ(thief.Get<Enemy20001Leave>()->leavePos, exit->position());
    EXPECT_GT(thief.Get<EnemyDropBehaviour>()->dropCoin, 0);
}

}  // namespace
}  // namespace tarnwick
