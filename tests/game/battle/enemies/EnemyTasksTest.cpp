/*
 * Lets enemies loose in a simulated arena and checks what their behaviour trees make of the data
 * tables: moving, charging, summoning, burrowing and showing attack markers. The fixture fills an
 * enemy row, its attack and its charge, joined by one id. A test then changes these tables, starts
 * an arena, lets an enemy enter and advances time until a condition holds. Because an enemy acts
 * by the tables, its rows are changed before it enters. A cooldown that has started is the usual
 * sign that an attack is over.
 */
#include "EnemyTest.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/World.h"
#include "engine/trees/TreeAsset.h"
#include "game/battle/enemies/AttackAlarmEffects.h"
#include "game/battle/enemies/AttackChargeData.h"
#include "game/battle/enemies/AttackSummonData.h"
#include "game/battle/enemies/EnemyAttackAlarmBehaviour.h"

namespace tarnwick {
namespace {

using enum AttackChargeDirectionType;
using enum AttackChargeSpeedType;

// One id keys the attack, its charge row and its summon row. The settings text of the skill test
// spells it out as 9201, and SUICIDE as 1, so a new value has to be put there too.
constexpr int CHARGE = 9201;
constexpr int SUICIDE = 1;
constexpr int CHEVRON_ALARM = 5;
constexpr int BOUNCE_ALARM = 6;
constexpr int CROSS_ALARM = 7;
constexpr int TARGET_ALARM = 8;

// The enemy under test charges once, as soon as it appears.
class EnemyTasksTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        row().behaviorTreeName = "Fighter";
        row().atkRange = 30;
        row().attackId = CHARGE;
        row().attackCdInit = -1;
        attack() = {.attackId = CHARGE,
                    .attackAniamtorIndex = -1,
                    .isNormalAttack = true,
                    .consecutiveAtkCountMax = 1,
                    .attackReadyTime = 0.2f,
                    .attackAnimatorSpeed = 1,
                    .attackType = EnemyAttackType::CHARGE,
                    .linkId = CHARGE};
        charge() = {.chargeSpeedType = FIXED_SPEED, .chargeSpeed = 5};
    }

    static EnemyAttackData& attack() { return game().dicEnemyAttackData[CHARGE]; }
    static AttackChargeData& charge() { return game().dicAttackChargeData[CHARGE]; }
    // Takes a cooldown above 1 as the sign that the attack is over, whether it struck or was given
    // up. It suits normal attacks; a skill's cooldown is kept in dicLeftAttackCd.
    static void RunUntilItHasAttacked(const EnemyBehaviour& enemy) {
        RunUntil([&] { return enemy.leftNormalAttackCd > 1; });
    }
    // Empty when no marker is in the world, which tests use to check that one has gone. It cannot
    // tell several markers apart.
    static Ref<EnemyAttackAlarmBehaviour> Marker() {
        return World::inst()->Find<EnemyAttackAlarmBehaviour>();
    }
    static int CountShown(const SceneObject& marker) {
        return marker.Children()
            .Where([](const auto& child) { return child->activeSelf(); })
            .Count();
    }
};

// The wall covers three cells 0.9 wide, centred on x = -0.9, 0 and 0.9, so the nearest free column
// lies at 2 * 0.9 = 1.8. The walker has to swing out that far, while the flyer keeps to x = 0.
TEST_F(EnemyTasksTest, AWalkerGoesRoundAWallAndAFlyerOverIt) {
    row().atkRange = 0;
    row().moveSpeed = 3;
    row().traceTimeMax = 100;
    AddEnemy(9002, KIND).moveWay = BattleObjectMoveWay::FLY;
    Start(WalledArena());
    for (const auto [kind, detour] : {std::pair{KIND, 1.8f}, {9002, 0.f}}) {
        EnemyBehaviour& enemy = Enter({0, 0, 4.5f}, kind);
        float widest = 0;
        RunUntil([&] {
            widest = std::max(widest, std::abs(enemy.object().position().x));
            return Math::Length(enemy.object().position()) < 0.5f;
        });
        EXPECT_NEAR(widest, detour, 0.1f);
        enemy.RemoveSelf();
    }
}

TEST_F(EnemyTasksTest, APatrolStaysOnTheMapAndWaitsForABossToBeShown) {
    row().atkRange = row().alertRange = 0;
    row().moveSpeed = 6;
    row().patrolTimeMax = 100;
    Start();
    battle().bossShowStage = 1;
    const SceneObject& enemy = Enter().object();
    const Vec3 start = enemy.position();
    RunSeconds(0.5);
    EXPECT_EQ(enemy.position(), start);

    battle().bossShowStage = 0;
    float widest = 0;
    for (int look = 0; look < 200; ++look) {
        RunSeconds(0.1);
        widest = std::max(widest, std::abs(enemy.position().x));
    }
    EXPECT_GT(widest, 4);
    EXPECT_LT(widest, Arena().size().width() / 2);
}

TEST_F(EnemyTasksTest, ARollerStepsAwayFromWallsAndASpinnerTurnsEvenly) {
    row().atkRange = row().traceTimeMax = row().patrolTimeMax = 0;
    row().moveSpeed = 3;
    row().behaviorTreeName = "Roller";
    AddEnemy(9002, KIND).behaviorTreeName = "Spinner";
    Start();
    const SceneObject& roller = Enter({4.5f, 0, 0}).object();
    // The first change in z marks the turn after the opening step, so x then shows how far that
    // step went: 4.5 - 2.7 = 1.8, two cells.
    RunUntil([&] { return roller.position().z != 0; });
    EXPECT_NEAR(roller.position().x, 2.7f, 0.1f);

    const SceneObject& spinner = Enter({-3, 0, 3}, 9002).object();
    RunSeconds(1.5);
    EXPECT_NEAR(spinner.eulerAngles().y, 90, 4);
}

TEST_F(EnemyTasksTest, EachChargeEndsWhereItsRowSays) {
    // Each charge starts at z = 3 with the target at the origin. Speed 2 for 1 second covers 2 and
    // ends at z = 1, and speed 0 goes nowhere. After their first 0, the short rows give speed
    // type, speed, time, direction and length: left by 2 ends at x = -2, while right by 9 is cut
    // short at 4.45.
    const struct {
        AttackChargeData charge;
        Vec3 end;
    } cases[] = {
        {{.chargeSpeedType = FIXED_SPEED, .chargeSpeed = 5}, {0, 0, 0}},
        {{.chargeSpeedType = FIXED_TIME, .chargeTime = 1}, {0, 0, 0}},
        {{.chargeSpeedType = FIXED_SPEED_AND_TIME, .chargeSpeed = 2, .chargeTime = 1}, {0, 0, 1}},
        {{.chargeSpeedType = FIXED_SPEED, .chargeSpeed = 0}, {0, 0, 3}},
        {{0, FIXED_TIME, 0, 1, WORLD_LEFT, 2, 2}, {-2, 0, 3}},
        {{0, FIXED_TIME, 0, 1, WORLD_FORWARD, 2, 2}, {0, 0, 5}},
        {{0, FIXED_TIME, 0, 1, WORLD_BACKWARD, 2, 2}, {0, 0, 1}},
        {{0, FIXED_TIME, 0, 2, WORLD_RIGHT, 9, 9}, {4.45f, 0, 3}},
        {{0, FIXED_TIME, 0, 0.7f, FORWARD_ATTACK_TARGET, 0, 0, AttackChargeType::JUMP}, {0, 0, 0}},
        {{0, FIXED_TIME, 0, 3, FORWARD_ATTACK_TARGET, 0, 0, AttackChargeType::JUMP}, {0, 0, 0}},
        {{0, FIXED_TIME, 0, 1, FORWARD_ATTACK_TARGET, 0, 0, AttackChargeType::BURROW}, {0, 0, 0}},
    };
    Start();
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        charge() = each.charge;
        EnemyBehaviour& enemy = Enter({0, 0, 3});
        RunUntilItHasAttacked(enemy);
        EXPECT_LT(Math::Distance(enemy.object().position(), each.end), 0.25f);
        // A burrow sinks the body and turns its collider off, so both must be undone by the end.
        EXPECT_EQ(enemy.object().position().y, 0);
        EXPECT_TRUE(enemy.object().Get<Collider>()->enabled());
        enemy.RemoveSelf();
    }

    // A random way is as long as the row says, and the four ways are along the map's axes.
    for (const auto way : {RANDOM, RANDOM_FOUR_DIRECTION}) {
        for (int draw = 0; draw < 4; ++draw) {
            charge() = {0, FIXED_TIME, 0, 1, way, 2, 2};
            EnemyBehaviour& enemy = Enter({0, 0, 3});
            RunUntilItHasAttacked(enemy);
            const Vec3 moved = enemy.object().position() - Vec3(0, 0, 3);
            EXPECT_NEAR(Math::Length(moved), 2, 0.25f) << static_cast<int>(way);
            if (way == RANDOM_FOUR_DIRECTION)
                EXPECT_LT(std::min(std::abs(moved.x), std::abs(moved.z)), 0.1f);
            enemy.RemoveSelf();
        }
    }
}

TEST_F(EnemyTasksTest, ASummonerCallsItsKindWhereItsRowSays) {
    using enum AttackSummonRangeType;
    attack().attackType = EnemyAttackType::SUMMON_ENEMY;
    const float corner = 4 * BattleDefine::MAP_GRID_SIZE, far = 7 * BattleDefine::MAP_GRID_SIZE;
    // Places stand in the order of calling, since they are compared by index. With range 2 the
    // ring starts ahead and goes on by quarter turns: around (0, 0, 3) that gives z = 5, x = 2, z
    // = 1, x = -2. The corner case ends with two enemies although four are asked for.
    const struct {
        AttackSummonRangeType range;
        List<Vec3> places;
    } cases[] = {
        {AROUND_SELF_RANGE, {{0, 0, 5}, {2, 0, 3}, {0, 0, 1}, {-2, 0, 3}}},
        {AROUND_MAP_CENTER_RANGE, {{0, 0, 2}, {2, 0, 0}, {0, 0, -2}, {-2, 0, 0}}},
        {MAP_FORWARD_CORNER, {{-corner, 0, far}, {corner, 0, far}}},
    };
    Start();
    const auto called = [] {
        List<Vec3> places;
        for (const auto& enemy : manager().enemys->Children()) {
            if (enemy->Get<EnemyBehaviour>()->GetEnemyData().id == DUMMY)
                places.Add(enemy->position());
        }
        return places;
    };
    for (const auto& [range, places] : cases) {
        SCOPED_TRACE(static_cast<int>(range));
        game().dicAttackSummonData[CHARGE] = {.summonEnemyId = DUMMY,
                                              .summonEnemyColor = 1,
                                              .summonTimes = 1,
                                              .summonEnemyCount = 4,
                                              .summonRangeType = range,
                                              .summonRange = 2};
        EnemyBehaviour& summoner = Enter({0, 0, 3});
        RunUntil([&] { return called().Count() == places.Count(); });
        for (int index = 0; index < places.Count(); ++index) {
            EXPECT_LT(Math::Distance(called()[index], places[index]), 0.01f) << index;
        }
        // The summoned have to go as well, because called() would count them again in the next
        // case.
        summoner.RemoveSelf();
        for (const auto& enemy : manager().enemys->Children())
            enemy->Get<EnemyBehaviour>()->RemoveSelf();
    }

    game().dicAttackSummonData[CHARGE].summonRangeType = RANDOM_RANGE;
    Enter({0, 0, 3});
    RunUntil([&] { return called().Count() == 4; });
    for (const Vec3& place : called()) EXPECT_LE(Math::Distance(place, Vec3(0, 0, 3)), 2.7f);
}

TEST_F(EnemyTasksTest, AChargeIsGivenUpBehindAWallOrWithoutItsRow) {
    Start(WalledArena());
    EnemyBehaviour& blocked = Enter();
    // The wall at z = 1.8 lies between start and target. The cooldown starts all the same, and the
    // exact position shows that no step was taken.
    RunUntilItHasAttacked(blocked);
    EXPECT_EQ(blocked.object().position(), Vec3(0, 0, 4.5f));

    // No charge row has id 404, yet the cooldown still starts, so the enemy does not hang on the
    // attack. With 405 the attack's own row is missing, and the error is expected straight after
    // entering, with no time run.
    attack().linkId = 404;
    RunUntilItHasAttacked(Enter({3, 0, 0}));
    ExpectErrors("404");
    row().attackId = 405;
    Enter({-3, 0, 0});
    ExpectErrors("id=405");
}

// A charge that fails once it has wound up leaves its body's constraints as they were.
TEST_F(EnemyTasksTest, OnlyAChargeThatRanRestoresItsBodysConstraints) {
    Start();
    for (const float speed : {5.f, 0.f}) {
        charge().chargeSpeed = speed;
        EnemyBehaviour& enemy = Enter({3, 0, 3});
        RunUntilItHasAttacked(enemy);
        const int constraints = enemy.object().Get<RigidBody>()->constraints;
        EXPECT_EQ((constraints & RigidBody::FREEZE_ROTATION_Y) != 0, speed == 0) << speed;
        enemy.RemoveSelf();
    }
}

TEST_F(EnemyTasksTest, ABurrowerThatIsStoppedComesUpButACorpseStaysHarmless) {
    charge() = {0, FIXED_TIME, 0, 3, FORWARD_ATTACK_TARGET, 0, 0, AttackChargeType::BURROW};
    charge().attackAlarmId = TARGET_ALARM;
    // Keeps the corpse for a second, so that it can still be looked at after the blow.
    row().enemyDieDelayTime = 1;
    Start();
    for (const bool dies : {true, false}) {
        EnemyBehaviour& enemy = Enter();
        const SceneObject& body = enemy.object();
        RunUntil([&] { return body.position().y < 0; });
        EXPECT_FALSE(body.Get<Collider>()->enabled());
        EXPECT_LT(Math::GroundDistance(Marker()->object().position(), Vec3(0)), 0.01f);

        // Death and freezing both break off the charge. Either way the body is back at y = 0 and
        // the marker gone, but the collider and head bar return just for the living enemy.
        dies ? Kill(enemy) : Buff(enemy, FREEZE);
        RunFrames(2);
        EXPECT_EQ(body.position().y, 0);
        EXPECT_EQ(body.Get<Collider>()->enabled(), !dies);
        EXPECT_EQ(body.Child("HeadBar")->activeSelf(), !dies);
        EXPECT_FALSE(Marker());
    }
}

TEST_F(EnemyTasksTest, ConsecutiveAttacksKeepTheirIntervalAndWindUpOnce) {
    attack().consecutiveAtkCountMax = 3;
    attack().consecutiveAtkInterval = 1;
    attack().attackAniamtorIndex = 1;
    attack().attackWaitTime = 30;
    attack().attackAnimatorSpeed = 2;
    charge() = {0, FIXED_TIME, 0, 0.2f, WORLD_LEFT, 1, 1};
    Start();
    EnemyBehaviour& enemy = Enter({3, 0, 3});
    const float born = Time::Now();
    RunUntil([&] { return enemy.object().position().x < 3; });
    EXPECT_NEAR(Time::Now() - born, 0.2f + 0.5f, 0.1f);
    RunUntilItHasAttacked(enemy);
    // Three charges of 0.2, two intervals of 1 and 0.2 of readiness make 2.8. The half second of
    // wind-up is not a further term, so repeating it for each charge would overrun the 0.15
    // allowed. Three moves of 1 to the left bring x from 3 to 0.
    EXPECT_NEAR(Time::Now() - born, 3 * 0.2f + 2 * 1 + 0.2f, 0.15f);
    EXPECT_NEAR(enemy.object().position().x, 0, 0.4f);
}

TEST_F(EnemyTasksTest, ASkillOfItsPhaseGoesBeforeTheNormalAttack) {
    const auto task = [](const char* name, const char* settings) {
        return TreeNode{.task = name, .settings = Json::Parse(settings)};
    };
    // The first task sets which attacks each phase may use, the second picks one of the listed ids
    // and the third carries out the pick. In phase 1 the sole attack has probability 0, so nothing
    // is picked.
    TreeAsset tree;
    tree.root = {
        .kind = TreeNode::Kind::SEQUENCE,
        .children = {task("EnemyConditionalEnterAttack", R"({
                                  "lstNormalAttackInfo1": [{"enemyAttackId": 1, "attackProbability": 0}],
                                  "lstNormalAttackInfo2": [{"enemyAttackId": 1, "attackProbability": 1}],
                                  "lstSkillAttackInfo2": [{"enemyAttackId": 9201}]})"),
                     task("EnemyConditionalCheckSelectAttackId", R"({"_lstAttackId": [1, 9201]})"),
                     task("EnemyActionAttack", R"({"useSelectAttackId": true})")}};
    // The table keeps the address of a local, so the tree must outlive the enemies that run it.
    game().dicEnemyExternalBehavior["Fighter"] = &tree;
    row().phase2HpRatio = 0.5f;
    attack().isNormalAttack = false;
    attack().attackInitCd = -1;
    attack().attackCd = 20;
    Start();
    EnemyBehaviour& enemy = Enter();
    RunSeconds(1);
    EXPECT_EQ(enemy.currSelectAttackId, EnemyBehaviour::NO_ATTACK);
    EXPECT_TRUE(enemy.dicLeftAttackCd.empty());

    // Losing 3/4 leaves a quarter, under the ratio of 0.5, and so brings on phase 2.
    Hit(enemy, enemy.GetHpMax() * 3 / 4);
    RunUntil([&] { return enemy.isDead; });
    EXPECT_EQ(enemy.currSelectAttackId, SUICIDE);
    // Still close to the full 20 when the enemy dies, so the skill was used just before the fatal
    // normal attack.
    EXPECT_NEAR(enemy.dicLeftAttackCd.At(CHARGE), 20, 0.6f);
    RunUntilGone(enemy);
}

TEST_F(EnemyTasksTest, ABomberDiesOfItsAttack) {
    row().behaviorTreeName = "Bomber";
    Start();
    EnemyBehaviour& enemy = Enter();
    RunUntilGone(enemy);
    EXPECT_LT(Math::Length(enemy.object().position()), 0.25f);
}

TEST_F(EnemyTasksTest, ChevronsShowThePathAheadAndTheSceneMayEndUnderThem) {
    charge().attackAlarmId = CHEVRON_ALARM;
    Start();
    const SceneObject& enemy = Enter({0, 0, 6.4f}).object();
    RunFrames(3);
    // About one chevron for each 0.8 of the way: 6.4 gives 8, and 3.2 gives 4. Those left must lie
    // between the target and the enemy, within z 0 to 3.4.
    EXPECT_NEAR(CountShown(Marker()->object()), 8, 1);
    RunUntil([&] { return enemy.position().z < 3.2f; });
    EXPECT_NEAR(CountShown(Marker()->object()), 4, 1);
    for (const auto& chevron : Marker()->object().Children()) {
        if (chevron->activeSelf()) EXPECT_NEAR(chevron->position().z, 1.7f, 1.7f);
    }
    LeaveBattle();
}

TEST_F(EnemyTasksTest, AMarkerGrowsAndLeavesWhenItsTimeIsUp) {
    AttackAlarmData& alarm = game().dicAttackAlarmData.At(CROSS_ALARM);
    alarm.attackAlarmScaleX2 = 3;
    alarm.attackAlarmScaleXChangeInterval = 0.5f;
    Start();
    const SceneObject& marker = EnemyAttackAlarmBehaviour::Create(CROSS_ALARM)->object();
    RunSeconds(0.25);
    // The width grows from 1 to 3 in 0.5 seconds, so half that time gives 2. At 0.95 seconds it
    // rests at exactly 3, and by 1.1 the marker has left.
    EXPECT_NEAR(marker.localScale().x, 2, 0.1f);
    EXPECT_NEAR(marker.ChildAt(9)->localPosition().x, -1.3f, 0.1f);
    RunSeconds(0.7);
    EXPECT_EQ(marker.localScale(), Vec3(3, 1, 1));
    RunSeconds(0.15);
    EXPECT_FALSE(Marker());
}

TEST_F(EnemyTasksTest, ABouncePreviewRunsFromWallToWallAndIsForgotten) {
    Start();
    auto marker = EnemyAttackAlarmBehaviour::Create(BOUNCE_ALARM);
    SceneObject& line = marker->object();
    const Vec3 designed = line.ChildAt(0)->localPosition();
    line.SetEulerAngles({0, 80, 0});
    line.Get<AttackAlarm6Effect>()->wallBounceCount = 2;
    RunFrames();
    // Two bounces make three stretches. The middle one spans the arena from side to side, so its
    // centre is at x = 0; at 80 degrees it is 1 / sin 80 = 1.015 times the width, which the 0.3
    // allowed takes in.
    EXPECT_EQ(CountShown(line), 3);
    EXPECT_NEAR(line.ChildAt(1)->position().x, 0, 0.1f);
    EXPECT_NEAR(line.ChildAt(1)->localScale().y * 6.17f, Arena().size().width(), 0.3f);

    marker->RemoveSelf();
    // The removed marker is handed out again as the same object, so what its first use set must be
    // undone: one line is shown, at its designed place.
    ASSERT_EQ(EnemyAttackAlarmBehaviour::Create(BOUNCE_ALARM), marker);
    RunFrames();
    EXPECT_EQ(CountShown(line), 1);
    EXPECT_EQ(line.ChildAt(0)->localPosition(), designed);
}

}  // namespace
}  // namespace tarnwick
