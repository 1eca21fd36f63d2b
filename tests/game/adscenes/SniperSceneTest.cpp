/*
 * Plays the sniper scene with keys, taps and drags: raise the scope, turn the rig onto an enemy,
 * shoot, then look at what became of the enemy and the hit effect. A shot needs the scope to be
 * up, which takes part of a second, so the tests wait after raising it and ask allowShoot before
 * they fire. AimAt does the turning through the same mouse input a player has, and corrects itself
 * from the rig's own angles.
 */
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/adscenes/AdSceneTest.h"
#include "game/adscenes/sniper/Advertising1Enemy.h"
#include "game/adscenes/sniper/Advertising1GameManager.h"
#include "game/adscenes/sniper/Advertising1GameModel.h"
#include "widgets/Button.h"

namespace tarnwick {
namespace {

constexpr const char* HIT_EFFECT = "Hit(Clone)";

class SniperSceneTest : public AdSceneTest {
protected:
    void SetUp() override {
        Start("AdSniperScene");
        rig = Only<Advertising1GameManager>();
    }

    bool allowShoot() const { return Advertising1GameModel::inst()->allowShoot(); }
    bool IsShooting() const {
        // Shooting is a state of layer 1 of the rig's animator, not of its base layer.
        return rig->object().Get<Animator>()->currentState(1).IsName("Shoot");
    }

    // Drags the mouse, a frame at a time, until the rig's line of sight falls on the enemy.
    void AimAt(const Advertising1Enemy& enemy) {
        using enum InputEvent::Type;
        // The turn that one pixel of drag makes in one frame; dividing an angle by it gives the
        // pixels to move.
        const float degreesPerPixel = rig->cameraRotateSensitivity * float(TEST_FRAME);
        Vec2 mouse{360, 700};
        Frame({Touch(TOUCH_BEGIN, mouse)});
        // Measures afresh each frame, because the enemy may walk on meanwhile. After 200 frames it
        // gives up without failing, so a missed aim shows only in the caller's checks.
        for (int frame = 0; frame < 200; ++frame) {
            const Vec3 target = enemy.object().position() + Vec3(0, 1.2f, 0);
            const Vec3 want = Math::EulerOf(Math::LookRotation(target - rig->object().position()));
            const Vec3 have = rig->object().localEulerAngles();
            // Yaw goes with the mouse's x and pitch with its y, both without a change of sign:
            // right raises yaw, and down raises pitch. DeltaAngle takes the short way round, so
            // from 350 to 10 is 20 and not -340.
            const Vec2 error{Math::DeltaAngle(have.y, want.y), Math::DeltaAngle(have.x, want.x)};
            if (Math::Length(error) < 0.4f) break;
            // At 0.1 degrees per pixel an error of 4 degrees moves the mouse 40 pixels; one of 20
            // would move it 200 and is cut to 80.
            const Vec2 step = glm::clamp(error / degreesPerPixel, Vec2(-80), Vec2(80));
            mouse += step;
            Frame({Touch(TOUCH_MOVE, mouse)});
        }
        Frame({Touch(TOUCH_END, mouse)});
    }

    Ref<Advertising1Enemy> APatrollingEnemy() {
        for (const Ref<Advertising1Enemy>& enemy : World::inst()->FindAll<Advertising1Enemy>()) {
            const Ref<Animator> figure = enemy->object().ChildAt(0)->Get<Animator>();
            if (figure->currentState().IsName("Move")) return enemy;
        }
        return nullptr;
    }

    Ref<Advertising1GameManager> rig;
};

TEST_F(SniperSceneTest, TheScopeComesUpTurnsAndShootsAPatrollingEnemyOnce) {
    RunSeconds(1);
    const Ref<Advertising1Enemy> enemy = APatrollingEnemy();
    ASSERT_TRUE(enemy) << "nobody patrols";
    const Vec3 start = enemy->object().position();
    RunSeconds(0.5);
    EXPECT_GT(Math::GroundDistance(enemy->object().position(), start), 0.3f);

    Press(Key::SPACE);
    EXPECT_FALSE(allowShoot()) << "only once the scope is up";
    RunSeconds(0.5);
    ASSERT_TRUE(allowShoot());

    AimAt(*enemy);
    Press(Key::S);
    EXPECT_TRUE(IsShooting());
    EXPECT_TRUE(enemy->isDead());
    EXPECT_EQ(CountNamed(HIT_EFFECT), 1);
    const Vec3 fallen = enemy->object().position();

    RunSeconds(0.5);
    Press(Key::S);
    RunFrames();
    EXPECT_EQ(CountNamed(HIT_EFFECT), 1) << "a second hit makes no second effect";
    RunSeconds(1);
    EXPECT_EQ(enemy->object().position(), fallen) << "the dead no longer patrol";
    EXPECT_TRUE(enemy->object().ChildAt(0)->Get<Animator>()->currentState().IsName("Die"));
    RunSeconds(3);
    EXPECT_EQ(CountNamed(HIT_EFFECT), 0) << "the effect removes itself";

    Press(Key::SPACE);
    RunSeconds(0.5);
    EXPECT_FALSE(allowShoot());
}

TEST_F(SniperSceneTest, ACrateOnTheLineTakesTheShotAndTheGruntBehindItLives) {
    Press(Key::SPACE);
    RunSeconds(0.5);
    ASSERT_TRUE(allowShoot());
    const Ref<Advertising1Enemy> enemy = World::inst()->FindAll<Advertising1Enemy>().front();
    AimAt(*enemy);
    const Vec3 from = rig->object().position();
    const Ref<SceneObject> crate = SceneObject::Create("Crate");
    crate->tag = "Obstacle";
    // Sits on the line that AimAt uses, which ends 1.2 above the enemy's position, at 60 percent
    // of the way: with that point 20 units off, the crate is 12 from the rig.
    crate->SetPosition(Math::Lerp(from, enemy->object().position() + Vec3(0, 1.2f, 0), 0.6f));
    crate->Add<BoxCollider>(Vec3(1.6f));
    Press(Key::S);
    EXPECT_TRUE(IsShooting());
    EXPECT_FALSE(enemy->isDead());
    EXPECT_EQ(CountNamed(HIT_EFFECT), 0);

    crate->Destroy();
    RunSeconds(0.5);
    // Aims again, because the enemy may have moved since the first shot.
    AimAt(*enemy);
    Press(Key::S);
    EXPECT_TRUE(enemy->isDead()) << "with the crate gone the same line hits";
}

TEST_F(SniperSceneTest, NoShotBeforeTheScopeAllowsIt) {
    Press(Key::S);
    EXPECT_FALSE(IsShooting());
    Press(Key::SPACE);
    Press(Key::S);
    EXPECT_FALSE(IsShooting()) << "the scope is still on its way up";
    EXPECT_EQ(CountNamed(HIT_EFFECT), 0);
}

TEST_F(SniperSceneTest, DragsTurnTheRigUnlessTheyBeginOnAButton) {
    const Vec3 before = rig->object().localEulerAngles();
    Drag({200, 600}, {300, 560}, 5);
    const Vec3 turned = rig->object().localEulerAngles();
    EXPECT_GT(turned.y, before.y + 1) << "right turns right";
    EXPECT_LT(turned.x, before.x - 0.5f) << "up looks up";

    // Begins on the shoot button, so the rig must keep its angles however far the drag then goes.
    Drag(CenterOf(*rig->btnShoot), {300, 400}, 5);
    EXPECT_EQ(rig->object().localEulerAngles(), turned);

    // The buttons do what the keys do.
    Tap(*rig->btnAllowShoot);
    RunSeconds(0.5);
    EXPECT_TRUE(allowShoot());
    Tap(*rig->btnShoot);
    EXPECT_TRUE(IsShooting());
}

TEST_F(SniperSceneTest, DSwingsTheScopeToEachLookTargetAndStopsAtTheLast) {
    const Vec3 before = rig->object().localEulerAngles();
    RunSeconds(1);
    EXPECT_EQ(rig->object().localEulerAngles(), before) << "no target, no swing";

    const int targets = rig->lstCameraLookTarget.Count();
    ASSERT_GE(targets, 2);
    // Two presses more than there are targets: with 3 targets, five presses leave the index at 2.
    for (int i = 0; i < targets + 2; ++i) Press(Key::D);
    EXPECT_EQ(rig->cameraViewPosIndex(), targets - 1);
    RunSeconds(1);
    EXPECT_EQ(rig->object().localEulerAngles(), before) << "only through the scope";

    Press(Key::SPACE);
    RunSeconds(6);
    const SceneObject& last = rig->lstCameraLookTarget.back()->transform();
    const Vec3 toTarget = Math::Normalized(last.position() - rig->object().position());
    // A dot product above 0.999 allows about 2.5 degrees between the view and the target.
    EXPECT_GT(glm::dot(rig->object().forward(), toTarget), 0.999f);
}

}  // namespace
}  // namespace tarnwick
