/*
 * Plays the crowd scene by touch and checks gates, shooting, enemies and signs against the
 * leader's own counters and the objects in the world. SetUp loads the scene and puts a finger
 * down, and RunTo keeps that touch moving to steer the leader up the course. Some tests run the
 * course; others call a trigger, a hit or an event directly to check exact numbers. Along the
 * course the order matters, because each gate passed changes the squad that the later checks
 * count.
 */
#include "engine/animation/Animator.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/Template.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "game/adscenes/AdSceneTest.h"
#include "game/adscenes/crowd/Advertising2Enemy2.h"
#include "game/adscenes/crowd/Advertising2Player2.h"
#include "game/adscenes/runner/Advertising2EventDispatcher.h"

namespace tarnwick {
namespace {

constexpr Vec2 PRESS{360, 900};

class CrowdSceneTest : public AdSceneTest {
protected:
    void SetUp() override {
        Start("AdCrowdScene");
        leader = Only<Advertising2Player2>();
        Frame({Touch(InputEvent::Type::TOUCH_BEGIN, PRESS)});
    }

    Vec3 at() const { return leader->object().position(); }
    // The lists also hold followers that are not on show: past the first weapon gate the second
    // kind's list has 13 entries, of which 2 are alive.
    int Shown(const List<FollowPlayer>& kind) const {
        int shown = 0;
        for (const FollowPlayer& follower : kind) shown += !follower.isDead;
        return shown;
    }
    int Flying() const {
        int flying = 0;
        for (const Ref<SceneObject>& root : World::inst()->Roots())
            flying += root->IsActiveInHierarchy() &&
                      (root->name == "Bullet(Clone)" || root->name == "Pellet(Clone)");
        return flying;
    }
    // Runs up the course, keeping to a lane, until the leader is that far along.
    void RunTo(float z, float lane, const std::function<void()>& eachFrame = {}) {
        // Ends at the distance, at the leader's death or after 1800 frames, and does not say
        // which; the caller's own checks have to tell.
        for (int frame = 0; frame < 45 * 40 && at().z < z && !leader->isDead(); ++frame) {
            // Steers at full strength until one unit from the lane, then ever more gently. For
            // lane -5 a leader at x 0 gives -1 and a touch at (260, 800); at x -4.6 it gives -0.4
            // and a touch at (320, 800).
            const float across = Math::Clamp(lane - at().x, -1, 1);
            Frame({Touch(InputEvent::Type::TOUCH_MOVE, PRESS + Vec2(across * 100, -100))});
            if (eachFrame) eachFrame();
        }
    }

    Ref<Advertising2Player2> leader;
};

TEST_F(CrowdSceneTest, GatesMakeArmAndGrowTheCrowd) {
    EXPECT_EQ(leader->poolSize(0), 1000);
    EXPECT_EQ(leader->poolSize(1), 1000);
    RunTo(8, 0);
    EXPECT_TRUE(leader->followers1().empty()) << "no crowd before the first weapon gate";

    RunTo(16, 0);
    EXPECT_EQ(leader->currMapId, 1);
    EXPECT_EQ(leader->followers1().Count(), 12);
    EXPECT_EQ(leader->followers2().Count(), 13);
    EXPECT_EQ(leader->player2Count(), 2);
    EXPECT_EQ(Shown(leader->followers2()), 2);

    // The left gate adds six: three of each kind.
    RunTo(31, -5);
    EXPECT_EQ(leader->currMapId, 2);
    EXPECT_EQ(leader->player1Count(), 4);
    EXPECT_EQ(leader->player2Count(), 5);
    // The leader counts as one of the first kind, so a player1Count of 4 goes with 3 followers
    // shown.
    EXPECT_EQ(Shown(leader->followers1()), 3);
    EXPECT_EQ(Shown(leader->followers2()), 5);

    // The second weapon gate hands the second kind its fan.
    RunTo(78, 0);
    EXPECT_EQ(leader->weapon2().weaponId, 2);
    EXPECT_EQ(leader->weapon2().slantingCount, 2);

    // Space heals, and S takes a soldier.
    const int hp = leader->hp;
    Press(Key::SPACE);
    EXPECT_EQ(leader->hp, hp + 5);
    const int total = leader->player1Count() + leader->player2Count();
    Press(Key::S);
    EXPECT_EQ(leader->player1Count() + leader->player2Count(), total - 1);

    // The last stretch: once its brutes are down, the chest opens.
    const Ref<Animator> chest = leader->chest->FindInChildren<Animator>();
    RunTo(140, 0);
    EXPECT_EQ(leader->currMapId, 4);
    EXPECT_FALSE(chest->enabled());
    // The touch returns to where it began, so that no drag pulls the squad on while it fights.
    // After at most 900 frames the two assertions below tell a dead leader from enemies left
    // standing.
    for (int frame = 0; frame < 45 * 20 && !leader->lstEnemy.empty(); ++frame)
        Frame({Touch(InputEvent::Type::TOUCH_MOVE, PRESS)});
    ASSERT_FALSE(leader->isDead());
    ASSERT_TRUE(leader->lstEnemy.empty());
    RunSeconds(1.2);
    EXPECT_TRUE(chest->enabled());
}

// A touch taken away, as when the window loses focus, is no release: the squad is not halted, and
// runs on with the next press, whose release halts it.
TEST_F(CrowdSceneTest, ACancelledPressHaltsNoOne) {
    const auto running = [&] {
        return leader->object().FindInChildren<Animator>()->GetBool("Running");
    };
    RunTo(3, 0);
    Frame({Touch(InputEvent::Type::TOUCH_CANCEL, PRESS + Vec2(0, -100))});
    // The flag stays set although the leader stands still below; it takes a release to clear it.
    EXPECT_TRUE(running());
    const Vec3 left = at();
    RunFrames(10);
    EXPECT_EQ(at(), left) << "nothing drags it on";

    Frame({Touch(InputEvent::Type::TOUCH_BEGIN, PRESS)});
    RunTo(5, 0);
    EXPECT_GE(at().z, 5);
    Frame({Touch(InputEvent::Type::TOUCH_END, PRESS + Vec2(0, -100))});
    EXPECT_FALSE(running());
}

// The signs of a pair of gates stand whole between the screen's sides until the squad is at the
// gates: both of them while it comes up the middle of the road, and that of the gate it has
// turned to while it keeps to that gate's middle.
TEST_F(CrowdSceneTest, TheGatesNumbersStayWithinTheScreensSides) {
    constexpr float AT_THE_GATES = 2;
    const struct {
        float lane;
        bool bothGates;
    } runs[] = {{0, true}, {-5.4f, false}, {5.4f, false}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.lane);
        // SetUp has already prepared the first run. The later ones lift the finger, load the scene
        // again and look the leader up anew, because the old reference belongs to the scene that
        // was replaced.
        if (&run != &runs[0]) {
            Frame({Touch(InputEvent::Type::TOUCH_END, PRESS)});
            Start("AdCrowdScene");
            leader = Only<Advertising2Player2>();
            Frame({Touch(InputEvent::Type::TOUCH_BEGIN, PRESS)});
        }
        int seen = 0;
        RunTo(124, run.lane, [&] {
            const Ref<Camera> camera = Camera::main();
            List<Ref<SpriteRenderer>> glyphs;
            for (const Ref<Advertising2Door2>& gate : World::inst()->FindAll<Advertising2Door2>())
                glyphs.AddRange(gate->instPos->FindAllInChildren<SpriteRenderer>());
            for (const Ref<SpriteRenderer>& glyph : glyphs) {
                const Vec3 centre = glyph->object().position();
                const float half = glyph->size.x * glyph->object().worldScale().x / 2;
                const Vec3 left = camera->WorldToScreenPoint(centre - Vec3(half, 0, 0));
                const Vec3 right = camera->WorldToScreenPoint(centre + Vec3(half, 0, 0));
                // The same sign means the same side: lane -5.4 with a glyph at x -3 gives 16.2,
                // and with one at x 3 gives -16.2. In lane 0 the product is 0, but there bothGates
                // lets every glyph through.
                const bool ownGate = centre.x * run.lane > 0;
                // Leaves out glyphs the squad has reached or passed, those behind the camera and
                // those above or below the screen. One too far to the side is not left out, since
                // that is what is being tested.
                if ((!run.bothGates && !ownGate) || centre.z - at().z < AT_THE_GATES ||
                    left.z <= 0 || left.y < 0 || left.y > Screen::HEIGHT) {
                    continue;
                }
                ++seen;
                // A failed assertion leaves just this lambda: the run goes on, and later frames
                // are checked too.
                ASSERT_GE(left.x, 0) << "leader at " << at().x << ", " << at().z << "; a sign at "
                                     << centre.x << ", " << centre.z;
                ASSERT_LE(right.x, Screen::WIDTH)
                    << "leader at " << at().x << ", " << at().z << "; a sign at " << centre.x
                    << ", " << centre.z << " seen at " << right.x << ", " << left.y;
            }
        });
        // Without this a run in which every glyph was skipped would pass.
        EXPECT_GT(seen, 0);
    }
}

TEST_F(CrowdSceneTest, TheSquadShootsInBurstsAndAnEnemyIsPushedBackAndDiesWithCoins) {
    RunTo(16, 0);
    RunTo(31, -5);
    const List<Ref<Advertising2Enemy2>> enemies = World::inst()->FindAll<Advertising2Enemy2>();
    ASSERT_FALSE(enemies.empty());
    EXPECT_FALSE(enemies[0]->isWoken());
    EXPECT_EQ(Flying(), 0) << "nobody shoots at enemies that sleep";

    RunTo(37, 0);
    ASSERT_FALSE(leader->lstEnemy.empty());
    EXPECT_TRUE(leader->lstEnemy[0]->isWoken());

    bool pushed = false;
    int mostFlying = 0;
    int coins = 0;
    const int before = leader->lstEnemy.Count();
    for (int frame = 0; frame < 45 * 6 && !leader->lstEnemy.empty(); ++frame) {
        Frame({Touch(InputEvent::Type::TOUCH_MOVE, PRESS)});
        for (const Ref<Advertising2Enemy2>& enemy : leader->lstEnemy)
            pushed = pushed || (enemy && enemy->isKnockbacking());
        // Shots and coins come and go, so the highest count of the whole fight is kept.
        mostFlying = std::max(mostFlying, Flying());
        coins = std::max(coins, CountNamed("Coins(Clone)"));
    }
    EXPECT_TRUE(pushed);
    EXPECT_GT(mostFlying, 3) << "bursts of several volleys from several shooters";
    EXPECT_TRUE(leader->lstEnemy.empty()) << before << " enemies were still there";
    EXPECT_GT(coins, 0);
    RunSeconds(3);
    EXPECT_EQ(CountNamed("Coins(Clone)"), 0) << "the coins fly into the leader";
}

TEST_F(CrowdSceneTest, NumberGatesCountWholeHalvesAndKeepTheLeader) {
    const struct {
        int mapId;
        Operator opt;
        int varyCount;
        int player1, player2;
        bool destroyed;
    } gates[] = {
        {10, Operator::Add, 5, 3, 2, true},  {11, Operator::Sub, 10, 1, -3, true},
        {12, Operator::Add, 1, 1, -3, true}, {13, Operator::Mul, 2, 2, -6, true},
        {14, Operator::Add, 12, 8, 0, true}, {15, Operator::Div, 3, 2, 0, true},
        {16, Operator::Div, 0, 2, 0, true},  {16, Operator::Add, 10, 2, 0, false},
        {3, Operator::Mul, 9, 2, 0, false},
    };
    // The leader starts alone, as 1 and 0. Add 5 gives each kind half, rounded down: 3 and 2. Sub
    // 10 takes 5 from each, but the first kind keeps the leader: 1 and -3. Add 1 halves to
    // nothing, and Mul 2 doubles both to 2 and -6. Add 12 makes 8 and 0, and Div 3 leaves 2 and 0.
    // Div 0 changes no count but uses up its gate. The last two gates have ids not above the
    // current 16, so they do nothing and stay.
    for (const auto& each : gates) {
        const Ref<SceneObject> made =
            Template::Load("Perfabs/AdScenes/Crowd/NumberGate")->Instantiate({0, 0, 300}, {});
        const Ref<SceneObject> gate = made->ChildAt(0);
        const Ref<Advertising2Door2> door = gate->Get<Advertising2Door2>();
        door->mapId = each.mapId;
        door->opt = each.opt;
        door->varyCount = each.varyCount;
        RunFrames();
        leader->OnTriggerEnter(*gate->Get<BoxCollider>());
        SCOPED_TRACE(each.mapId);
        EXPECT_EQ(leader->player1Count(), each.player1);
        EXPECT_EQ(leader->player2Count(), each.player2);
        EXPECT_EQ(!gate, each.destroyed);
    }
    EXPECT_EQ(leader->currMapId, 16);
}

TEST_F(CrowdSceneTest, ABurstIsVolleysATenthApartAndHitsPushDrainAndFell) {
    // Wakes five enemies without a run up the course, so no gate has been passed and the leader
    // shoots alone.
    Advertising2EventDispatcher::inst()->DispatchEvent("EnemyStartMove", 2);
    ASSERT_EQ(leader->lstEnemy.Count(), 5);
    // The leader's rifle: three volleys of one.
    Frame();
    EXPECT_EQ(Flying(), 1);
    RunFrames(5);
    EXPECT_EQ(Flying(), 2);
    RunFrames(5);
    EXPECT_EQ(Flying(), 3);
    RunFrames(5);
    EXPECT_EQ(Flying(), 3);

    const Ref<Advertising2Enemy2> enemy = leader->lstEnemy[0];
    const Vec3 start = enemy->object().position();
    enemy->OnHit(start, Math::FORWARD, 10, 1);
    ASSERT_TRUE(enemy->isKnockbacking());
    // This hit lands while the first push is under way: its sideways shove is dropped, but its
    // damage counts. Two hits of 1 leave hp at 1, so the enemy began with 3 and the third hit
    // fells it.
    enemy->OnHit(start, Math::RIGHT, 10, 1);
    RunFrames(2);
    EXPECT_NEAR(enemy->object().position().x, start.x, 0.01f) << "a second push is dropped";
    EXPECT_GT(enemy->object().position().z, start.z);
    EXPECT_EQ(enemy->hp, 1);
    enemy->OnHit(start, Math::FORWARD, 0, 1);
    EXPECT_FALSE(enemy) << "the third hit fells it";
    EXPECT_EQ(leader->lstEnemy.Count(), 4);
    EXPECT_EQ(CountNamed("Coins(Clone)"), 1);

    const Ref<Advertising2Enemy2> next = leader->lstEnemy[0];
    next->OnHit(next->object().position(), Math::FORWARD, 0, 100);
    EXPECT_FALSE(next) << "the blast's hundred fells it at once";
    EXPECT_EQ(leader->lstEnemy.Count(), 3);
}

}  // namespace
}  // namespace tarnwick
