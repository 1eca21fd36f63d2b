/*
 * Plays the twin gun scene with presses, holds and releases: a held drag makes the runner run and
 * shoot, its kills widen the blast, and letting go fires that blast. SetUp puts no finger down, so
 * the runner stands and does not shoot until a test presses. The living enemies are the children
 * of one object, which is how the tests count kills and clear the yard.
 */
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/adscenes/AdSceneTest.h"
#include "game/adscenes/runner/Advertising2Enemy.h"
#include "game/adscenes/runner/Advertising2GameManager.h"
#include "game/adscenes/runner/Advertising2Player.h"

namespace tarnwick {
namespace {

constexpr const char* BULLET = "Bullet(Clone)";
constexpr const char* BLAST = "Blast(Clone)";
constexpr const char* KNOCKOUT = "Knockout(Clone)";

class TwinGunSceneTest : public AdSceneTest {
protected:
    void SetUp() override {
        Start("AdTwinGunScene");
        runner = Only<Advertising2Player>();
        enemies = Only<Advertising2GameManager>()->enemysTransform;
    }

    void PressAt(Vec2 at) { Frame({Touch(InputEvent::Type::TOUCH_BEGIN, at)}); }
    void HoldAt(Vec2 at, int frames) {
        for (int i = 0; i < frames; ++i) Frame({Touch(InputEvent::Type::TOUCH_MOVE, at)});
    }
    void Release(Vec2 at) { Frame({Touch(InputEvent::Type::TOUCH_END, at)}); }
    Vec3 runnerAt() const { return runner->object().position(); }

    Ref<Advertising2Player> runner;
    Ref<SceneObject> enemies;
};

TEST_F(TwinGunSceneTest, EnemiesChaseTheRunnerOverTheGround) {
    const Ref<SceneObject> first = enemies->ChildAt(0);
    const float before = Math::GroundDistance(first->position(), runnerAt());
    RunSeconds(1.5);
    EXPECT_LT(Math::GroundDistance(first->position(), runnerAt()), before - 2);
    EXPECT_FALSE(first->Get<NavMeshAgent>()->arrived());
}

TEST_F(TwinGunSceneTest, RunningShootsAtOnceKillsAndGrowsTheBlastThatTheReleaseLetsGo) {
    PressAt({360, 900});
    EXPECT_EQ(CountNamed(BULLET), 2) << "the first pair leaves at once";
    EXPECT_TRUE(runner->isMoving());

    // Run away down the yard, firing back, while they chase.
    const int before = enemies->childCount();
    int kills = 0;
    for (int i = 0; i < 45 * 4 && !runner->isDead(); ++i) {
        const int alive = enemies->childCount();
        HoldAt({360, 1000}, 1);
        // An enemy that falls leaves the parent, so 8 children before the frame and 6 after it are
        // 2 kills; the max keeps a rise in the number from being subtracted.
        kills += std::max(0, alive - enemies->childCount());
    }
    ASSERT_FALSE(runner->isDead());
    ASSERT_GT(kills, 0) << before << " enemies, none fell";
    // If a kill added 0.1, four kills should give 1.4, and the check would accept 1.2 to 1.6: two
    // kills' worth either way.
    EXPECT_NEAR(runner->superSkillRangeNow(), 1 + kills * runner->superSkillRangeAddPerEnemy,
                runner->superSkillRangeAddPerEnemy * 2);
    EXPECT_GT(runner->superSkillRangeNow(), 1);

    Release({360, 1000});
    EXPECT_FALSE(runner->isMoving());
    ASSERT_EQ(CountNamed(BLAST), 1);
    RunSeconds(3);
    EXPECT_EQ(CountNamed(BLAST), 0) << "it ends when its effects have played";

    // A new press starts the radius over; a kill while standing does not grow it.
    PressAt({360, 900});
    EXPECT_EQ(runner->superSkillRangeNow(), 1);
    Release({360, 900});
}

TEST_F(TwinGunSceneTest, TheRunnerDiesOnContactAndAReleaseStillFiresTheBlast) {
    // Standing, it does not shoot, and they reach it.
    for (int i = 0; i < 45 * 8 && !runner->isDead(); ++i) Frame();
    ASSERT_TRUE(runner->isDead());
    PressAt({360, 900});
    // The fall may still be blending in, and then Die is the next state and not yet the current
    // one.
    EXPECT_TRUE(runner->object().FindInChildren<Animator>()->currentState().IsName("Die") ||
                runner->object().FindInChildren<Animator>()->nextState().IsName("Die"));
    EXPECT_TRUE(runner->object().FindChild(KNOCKOUT)) << "the fall is marked where it happened";
    const Vec3 fallen = runnerAt();
    HoldAt({360, 500}, 10);
    EXPECT_EQ(runnerAt(), fallen) << "the dead neither run";
    // Shots already in the air may vanish in the meantime, so the number may drop but must not
    // rise.
    const int bullets = CountNamed(BULLET);
    RunSeconds(0.5);
    EXPECT_LE(CountNamed(BULLET), bullets) << "nor shoot";
    Release({360, 500});
    EXPECT_EQ(CountNamed(BLAST), 1);
    RunSeconds(5);
    EXPECT_TRUE(runner->object().FindChild(KNOCKOUT)) << "and stays marked";
}

// A touch taken away, as when the window loses focus, is no release: the blast waits for one.
TEST_F(TwinGunSceneTest, ACancelledPressLetsNoBlastGo) {
    PressAt({360, 900});
    HoldAt({360, 1000}, 3);
    Frame({Touch(InputEvent::Type::TOUCH_CANCEL, {360, 1000})});
    EXPECT_EQ(CountNamed(BLAST), 0);

    PressAt({360, 900});
    HoldAt({360, 1000}, 3);
    // One blast and not two: the cancelled press leaves nothing behind to go off with this
    // release.
    Release({360, 1000});
    EXPECT_EQ(CountNamed(BLAST), 1);
    EXPECT_FALSE(runner->isMoving());
}

TEST_F(TwinGunSceneTest, WithNoEnemyLeftItRunsAndFacesItsWayWithoutShooting) {
    for (const Ref<SceneObject>& enemy : enemies->Children()) enemy->Destroy();
    PressAt({360, 900});
    HoldAt({560, 900}, 5);
    EXPECT_EQ(CountNamed(BULLET), 0);
    // With no enemy to turn to, the runner faces the way it is dragged, here 200 pixels to the
    // right; 0.99 allows about 8 degrees.
    EXPECT_GT(glm::dot(runner->object().forward(), Math::RIGHT), 0.99f);
    EXPECT_GT(runnerAt().x, 0.5f);
}

}  // namespace
}  // namespace tarnwick
