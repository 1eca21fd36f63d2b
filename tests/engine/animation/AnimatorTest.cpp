/*
 * Drives an Animator from a small controller written as JSON and checks its states, fades, events
 * and the pose it leaves on a figure. The fixture validates the controller, gives the arm its rest
 * position, and only then attaches the controller and updates by 0 seconds. From there a test sets
 * parameters or triggers, steps time by Update or by RunSeconds and RunFrames, and reads the state
 * or the arm back. Expected positions therefore include the arm's rest height of 1.
 */
#include "engine/animation/Animator.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"
#include "support/TestSupport.h"

namespace tarnwick {
namespace {

// The tests of Attack and Shoot count on one second for a clip that gives no length. Triggers go
// by the name of a state, with no parameter declared for them. The Tail track names a node that
// the figure lacks, and the Arm track beside it must still work.
constexpr char CONTROLLER[] = R"({"parameters": {"Rate": 1}, "layers": [
  {"states": [
    {"name": "Stand", "blendParameter": "Blend", "blend": [
      {"at": 0, "clip": {"loop": true}},
      {"at": 8, "clip": {"loop": true, "tracks": [{"node": "Arm", "position": [{"value": "0 0 4"}]}]}}]},
    {"name": "Attack", "fade": 0.5, "clip": {"tracks": [
      {"node": "Tail", "scale": [{"value": 3}]},
      {"node": "Arm", "position": [{"value": "2 0 0"}]}]}},
    {"name": "Shoot", "speedParameter": "Rate", "clip": {"loop": true, "events": [
      {"time": 0, "name": "OnShoot", "value": 0}, {"time": 0.5, "name": "OnShoot", "value": 1}]}},
    {"name": "Roll", "clip": {"length": 0.5}},
    {"name": "Open", "clip": {"tracks": [{"collider": [{"time": 0.5, "value": 0}]}]}}],
   "transitions": [{"from": "Roll", "to": "Stand", "atEnd": true, "fade": 0},
                   {"to": "Open", "when": "IsOpen Blend<6", "fade": 0},
                   {"from": "Open", "to": "Stand", "when": "!IsOpen"}]},
  {"states": [{"name": "Calm"},
              {"name": "Hit", "fade": 0, "clip": {"tracks": [{"node": "Arm", "scale": [{"value": 2}]}]}}]}]})";

struct Gunner : Behaviour {
    void OnAnimationEvent(std::string_view name, int argument) override {
        shots += ToText(argument);
    }

    std::string shots;
};

class AnimatorTest : public testing::Test {
protected:
    AnimatorTest() {
        _controller.Validate();
        _arm->SetLocalPosition({0, 1, 0});
        _animator->SetController(&_controller);
        _animator->Update(0);
    }
    // This body runs before the members are destroyed, so the figure is told to go while the
    // controller that its animator points to still exists.
    ~AnimatorTest() override { _figure->Destroy(); }

    AnimatorController _controller = FromJson<AnimatorController>(Json::Parse(CONTROLLER));
    Ref<SceneObject> _figure = SceneObject::Create("Figure");
    Ref<SceneObject> _arm = SceneObject::Create("Arm", SceneObject::Create("Body", _figure));
    Ref<Collider> _collider = _figure->Add<BoxCollider>();
    Ref<Animator> _animator = _figure->Add<Animator>();
};

TEST_F(AnimatorTest, ATriggerIsTheNextStateUntilItsFadeEndsAndTheStateNeverLeavesByItself) {
    _animator->SetTrigger("Attack");
    EXPECT_TRUE(_animator->nextState().IsName("Attack"));
    _animator->Update(0.25f);
    EXPECT_TRUE(_animator->currentState().IsName("Stand"));
    // Half of the 0.5 second fade has passed, so half of Attack's offset is added to the rest
    // pose: 0 + 0.5 * 2 = 1 in x, while y stays 1.
    EXPECT_EQ(_arm->localPosition(), Vec3(1, 1, 0));
    RunSeconds(2);
    EXPECT_TRUE(_animator->currentState().IsName("Base Layer.Attack"));
    EXPECT_GT(_animator->currentState().normalizedTime, 2);
    EXPECT_EQ(_animator->nextState().name, "");

    _animator->SetTrigger("Attack");
    _animator->Update(0.5f);
    EXPECT_EQ(_animator->currentState().normalizedTime, 0.5f);
}

TEST_F(AnimatorTest, ALongFrameLosesNoEventAndAFrozenOrLeftStateSendsNone) {
    const Ref<Gunner> gunner = _figure->Add<Gunner>();
    _animator->SetFloat("Rate", 9);
    _animator->Play("Shoot");
    _animator->Update(0.25f);
    // At Rate 9, 0.25 seconds play 2.25 seconds of the loop, so the events at 0, 0.5, 1, 1.5 and 2
    // fall within one update and arrive in order.
    EXPECT_EQ(gunner->shots, "01010");
    _animator->speed = 0;
    _animator->Update(1);
    _animator->speed = 1;
    _animator->CrossFade("Stand", 1);
    _animator->Update(0.5f);
    EXPECT_EQ(gunner->shots, "01010");
}

TEST_F(AnimatorTest, TransitionsFollowParametersAndClipEndsAndClipsSwitchColliders) {
    _animator->Play("Roll");
    RunSeconds(0.45);
    EXPECT_EQ(_animator->currentState().name, "Roll");
    _animator->SetBool("IsOpen", true);
    // Both parts of "IsOpen Blend<6" must hold, so 7 keeps Open shut and the end of Roll at 0.5
    // seconds leads to Stand instead.
    _animator->SetFloat("Blend", 7);
    RunSeconds(0.2);
    EXPECT_EQ(_animator->currentState().name, "Stand");

    _animator->SetFloat("Blend", 0);
    RunSeconds(0.4);
    EXPECT_TRUE(_collider->enabled());
    RunSeconds(0.2);
    EXPECT_FALSE(_collider->enabled());
    _animator->SetBool("IsOpen", false);
    RunFrames();
    // No clip switches the collider back on: leaving Open is enough to restore it.
    EXPECT_TRUE(_collider->enabled());
}

TEST_F(AnimatorTest, BlendsAndLayersAddToARestPoseThatCodeMayChangeAndPoolingRestores) {
    _arm->SetLocalScale(4);
    _animator->SetFloat("Blend", 2);
    _animator->SetLayerWeight(1, 0.25f);
    _animator->SetTrigger("Hit");
    RunFrames(3);
    // Blend 2 is a quarter of the way from 0 to 8, which adds a quarter of 4 in z. Hit doubles the
    // scale at weight 0.25: 4 * (1 + 0.25 * (2 - 1)) = 5.
    EXPECT_EQ(_arm->localPosition(), Vec3(0, 1, 1));
    EXPECT_EQ(_arm->localScale(), Vec3(5));

    _figure->SetActive(false);
    _figure->SetActive(true);
    EXPECT_EQ(_arm->localScale(), Vec3(4));
    _animator->SetTrigger("Attack");
    _animator->Update(0);
    // After the figure is switched off and on, Attack shows its full offset with no time passed,
    // despite its fade of 0.5.
    EXPECT_EQ(_arm->localPosition(), Vec3(2, 1, 0));
}

TEST_F(AnimatorTest, ValidationFindsUnknownStatesAndMalformedConditions) {
    for (const AnimatorTransition& wrong :
         {AnimatorTransition{.to = "Fly"}, {.to = "Roll", .when = "A=1"}}) {
        AnimatorController controller = _controller;
        controller.layers[0].transitions.Add(wrong);
        EXPECT_THROW(controller.Validate(), Fault);
    }
}

}  // namespace
}  // namespace tarnwick
