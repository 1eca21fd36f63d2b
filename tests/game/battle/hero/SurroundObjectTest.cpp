/*
 * Checks the balls and lasers that circle the hero: how they move, how groups share the rings and
 * what a touch sets off. The tests call the control's own add, remove and cancel methods, run
 * frames, and read the result from the scene tree, where groups hang under circle0, circle1 or
 * laser by the name of their element. A group holds its two balls on opposite sides.
 */
#include "HeroTest.h"
#include "game/battle/hero/SkillModel.h"
#include "game/battle/hero/SuperSkillData.h"
#include "game/battle/hero/SurroundObjectControl.h"
#include "game/battle/runtime/BattleTool.h"

namespace tarnwick {
namespace {

using enum ElementType;

class SurroundObjects : public HeroTest {
protected:
    static constexpr int EFFECT = 9001;

    static SurroundObjectControl& orbit() {
        return *manager().GetSurroundObjectControl(heroInfo());
    }
    // The path must lead to an existing child, since the result is dereferenced at once.
    static SceneObject& Part(const char* path) { return *orbit().object().Child(path); }
    static float Radius(const char* group) { return Part(group).ChildAt(0)->localPosition().z; }
};

TEST_F(SurroundObjects, BallsBreatheAndLasersTurnTheOtherWay) {
    orbit().OnAddSkillBall(EFFECT, FIRE);
    orbit().OnAddSurroundLaser(EFFECT, ICE);
    RunSeconds(0.7);
    // The radius swings out to 5.3 and is back at 2.5 after 1.55 seconds. Cancelling the swing
    // below keeps it there.
    EXPECT_EQ(Radius("circle0/fire"), 5.3f);
    EXPECT_EQ(Part("circle0/fire").ChildAt(1)->localPosition().z, -5.3f);
    EXPECT_EQ(Part("laser/ice").ChildAt(1)->localScale().z, 1);
    RunSeconds(0.85);
    EXPECT_EQ(Radius("circle0/fire"), 2.5f);

    heroInfo().surroundBallSpeedRatio = 0.5f;
    orbit().OnCancelBallDynamicSurround();
    body().SetPosition({2, 0, 1});
    RunSeconds(0.4);
    EXPECT_EQ(Radius("circle0/fire"), 2.5f);
    EXPECT_NEAR(Part("circle0").eulerAngles().y, 120, 8);
    EXPECT_NEAR(Part("laser").eulerAngles().y, 280, 6);
    EXPECT_EQ(orbit().object().position(), Vec3(2, 1, 1));

    game().lstSuperSkillData[heroInfo().superSkillId].hideSelf = 1;
    for (const bool hiding : {true, false}) {
        heroInfo().usingSuperSkill = hiding;
        // The flag is looked at as frames run, so the laser follows one frame later.
        RunFrames();
        EXPECT_EQ(Part("laser").activeSelf(), !hiding);
    }
}

TEST_F(SurroundObjects, GroupsComeAndGoOnBothRings) {
    orbit().OnAddSkillBall(EFFECT, ICE);
    orbit().OnAddSkillBall(EFFECT, FIRE);
    orbit().OnDoubleSkillBall();
    // Doubling again must change nothing, and neither must adding NONE or removing an element that
    // is not there.
    orbit().OnDoubleSkillBall();
    orbit().OnAddSkillBall(EFFECT, POISON);
    orbit().OnAddSkillBall(EFFECT, NONE);
    orbit().OnRemoveSkillBall(THUNDER);
    EXPECT_EQ(Part("circle1").childCount(), 3);
    EXPECT_EQ(Radius("circle1/ice"), 3);
    // A pair looks the same after half a turn, so three groups share 180 degrees in steps of 60
    // and the third stands at 120. With two left the step is 90.
    EXPECT_NEAR(Part("circle1/poision").localEulerAngles().y, 120, 0.01);

    orbit().OnRemoveSkillBall(ICE);
    EXPECT_NEAR(Part("circle1/poision").localEulerAngles().y, 90, 0.01);
    orbit().OnCancelDoubleSkillBall();
    // The ring is counted after a frame has run, and the inner groups must still be there.
    RunFrames();
    EXPECT_EQ(Part("circle1").childCount(), 0);
    EXPECT_EQ(Part("circle0").childCount(), 2);
}

TEST_F(SurroundObjects, ATouchFiresItsOwnEffectsAndThoseHeldForEveryOrbiter) {
    using enum SkillTriggerType;
    HoldFire();
    const auto enemy = Spawn(DUMMY, {2.5f, 0, 0});
    SkillEffectData own = Hold(SKILL_BALL_HIT_ENEMY, 9001, 0);
    Hold(SKILL_BALL_HIT_ENEMY, 9002, 1);
    Hold(SURROUND_LASER_HIT_ENEMY, 9003, 1);
    own.skillEffectType = SkillEffectType::DAMAGE;
    own.skillEffectValue1 = 0.5f;
    own.skillRangeType = SkillTargetType::TARGET_ENEMY;
    SkillModel::inst()->dicSkillEffectData[EFFECT] = {own};
    // Holds the balls at a radius of 2.5, where the enemy stands.
    orbit().OnCancelBallDynamicSurround();
    orbit().OnAddSkillBall(EFFECT, THUNDER);
    orbit().OnAddSurroundLaser(EFFECT, THUNDER);
    // One turn, in which both of each pair pass.
    RunSeconds(1.8);
    // Balls and lasers carry the same effect, but its trigger is a ball's hit, so two of the four
    // touches do damage. The held effects fire twice for their own kind.
    EXPECT_EQ(HpLost(enemy), 2 * BattleTool::GetSkillDamage(heroInfo(), 0.5f));
    EXPECT_THAT((List<int>{Held(9001), Held(9002), Held(9003)}), testing::ElementsAre(0, 2, 2));
}

}  // namespace
}  // namespace tarnwick
