/*
 * Runs the small scripts that go with effects, on the hero and on loose objects, and checks how
 * each behaves over time: the ghosts of a roll, a growing collider, a timed end and a spin.
 */
#include "game/battle/hero/EffectScripts.h"

#include "HeroTest.h"
#include "engine/core/Time.h"
#include "engine/draw/Template.h"
#include "engine/physics/Collider.h"
#include "game/battle/hero/AfterImages.h"
#include "game/core/Message.h"

namespace tarnwick {
namespace {

using EffectScripts = HeroTest;

TEST_F(EffectScripts, ARollLeavesGhostsThatFadeAfterIt) {
    // A reference to the live list, so each check below sees the ghosts of that moment.
    const auto& ghosts = body().FindInChildren<AboutVFXGhostTrail>()->ghostList;
    Steer(Math::FORWARD);
    RunSeconds(0.2);
    EXPECT_TRUE(ghosts.empty());
    Message::Send(MsgType::HERO_ROLL_START);
    RunSeconds(0.3);
    EXPECT_GE(ghosts.Count(), 3);
    RunSeconds(0.6);
    EXPECT_TRUE(ghosts.empty());
}

TEST_F(EffectScripts, AColliderGrowsAnewEachTimeItIsEnabled) {
    const auto wave = SceneObject::CreateDormant("Wave");
    const auto box = wave->Add<BoxCollider>();
    BoxColliderTween& tween = *wave->Add<BoxColliderTween>();
    tween.sizeTween = true;
    tween.sizeEnd = {1, 1, 5};
    tween.sizeTweenDuration = 1;
    tween.sizeTweenEase = Ease::LINEAR;
    // Woken only now, so the tween starts with its settings in place.
    wave->Wake();
    for (int use = 0; use < 2; ++use) {
        RunSeconds(0.5);
        // Halfway from 1 to 5 is 3. In the second round a tween that went on from the size it had
        // reached would be past that.
        EXPECT_NEAR(box->size().z, 3, 0.15);
        wave->SetActive(false);
        wave->SetActive(true);
    }
}

TEST_F(EffectScripts, APauseHoldsAnEffectsEndButNotItsSpin) {
    const auto effect = Must(Template::Load("Perfabs/PlayerButtle/Burst/Ice")).Instantiate();
    effect->Add<AutoDestroyEffect>();
    effect->Add<EffectRotate>()->SpeedY = 90;
    // RunSeconds goes on while the scale is 0: the spin turns its 90 degrees a second, but the
    // effect's lifetime stands still until the scale is 1 again.
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_NEAR(effect->eulerAngles().y, 90, 5);
    Time::SetScale(1);
    RunSeconds(1);
    EXPECT_FALSE(effect);
}

}  // namespace
}  // namespace tarnwick
