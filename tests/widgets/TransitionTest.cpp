/*
 * Plays transitions, effects and tweens for set times, and checks where they leave a widget and
 * what they report. The main transition moves a dot from 0 to 90 within a second, so its place
 * tells the time: 45 at the hook halfway. The hook, the sound and the end each write a word in the
 * story, which shows their order and that none is lost or told twice.
 */
#include "UiTest.h"
#include "engine/core/Time.h"

namespace tarnwick {
namespace {

class Transitions : public UiTest {
protected:
    // Members are initialised before this body runs, so `move` and `dot` are ready for the hook.
    Transitions() {
        UiSettings::inst()->playSound = {this, Note("sound")};
        move->SetHook("Half", {this, [this] { Note(Format("half@{0:F0}", dot->x()))(); }});
    }

    Ref<Container> main = Show(R"(<component name="Main">
        <controller name="ctrlDone" pages="2"/>
        <graph name="dot" size="10"/>
        <transition name="tMove">
          <tween on="dot" time="1" xy="0 0 > 90 0" ease="Linear" label="From" endLabel="To"/>
          <label name="Half" at="0.5"/> <sound at="0.6" src="ding"/> <set at="1" ctrlDone="1"/>
        </transition>
        <transition name="tLate" gameTime="true"><pop on="dot" at="1"/></transition>
        <transition name="tOuter"><play transition="tMove" at="0.5"/></transition>
        <transition name="tIdle" auto="loop" effect="bob"/>
    </component>)");
    Ref<Widget> dot = main->GetChild("dot");
    Ref<Transition> move = main->GetTransition("tMove");
    Action done{this, Note("done")};
};

TEST_F(Transitions, RunInRealTimeAndMissNothingInALongFrame) {
    Time::SetScale(0);
    move->Play(2, 0.2f, done);
    // The game's clock stands still, but the transition runs on. Of the 0.4 seconds 0.2 are the
    // delay, so the dot has moved for 0.2 and stands at 90 * 0.2 = 18.
    RunSeconds(0.4);
    EXPECT_NEAR(dot->x(), 18, 0.1);
    // At this speed the rest of both rounds fits in two frames. Each round must still run its hook
    // and sound once, with the dot set to 45 for the hook, and the end is told once for both.
    move->SetTimeScale(100);
    RunFrames(2);
    EXPECT_EQ(TakeStory(), "half@45 sound half@45 sound done");
    EXPECT_EQ(dot->x(), 90);
    EXPECT_FALSE(move->playing());

    // This one follows the game's time, so two seconds at scale 0 leave the dot unseen, and it
    // appears only once the scale is 1 again.
    main->GetTransition("tLate")->Play();
    RunSeconds(2);
    EXPECT_EQ(dot->overlay.fade, 0);
    Time::SetScale(1);
    RunSeconds(2);
    EXPECT_EQ(dot->overlay.fade, 1);
}

TEST_F(Transitions, StoppingReachesTheEndStateInSilence) {
    move->Play(done);
    move->Play(done);
    // Jumps to the end, with the dot at 90 and the controller on its second page, but runs no
    // hook, sound or end action, not even that of the first play.
    move->Stop();
    RunSeconds(2);
    EXPECT_EQ(dot->x(), 90);
    EXPECT_EQ(main->GetController("ctrlDone")->selectedIndex(), 1);
    EXPECT_EQ(TakeStory(), "");

    main->GetTransition("tOuter")->Play();
    // The inner transition began at 0.5 and has run for 0.3 seconds, so the dot is near 27.
    // Stopping without completing has to halt the inner one too, or the dot would pass 30. The
    // whole lasts 0.5 + 1 seconds.
    RunSeconds(0.8);
    main->GetTransition("tOuter")->Stop(false);
    RunSeconds(1);
    EXPECT_LT(dot->x(), 30);
    EXPECT_EQ(main->GetTransition("tOuter")->duration(), 1.5f);
}

TEST_F(Transitions, PlayBackwardsInPartAndWithNewValues) {
    move->PlayReverse(done);
    EXPECT_EQ(dot->x(), 90);
    RunSeconds(1.1);
    EXPECT_EQ(dot->x(), 0);
    // Backwards, the sound at 0.6 comes before the hook at 0.5.
    EXPECT_EQ(TakeStory(), "sound half@45 done");

    move->SetValue("From", {100, 0});
    move->SetValue("To", {200, 50});
    // From 0.7 to 1 - 0.1 = 0.9, where the new values give 100 + 0.9 * 100 = 190 and 0.9 * 50 =
    // 45. The hook and the sound lie before this part and stay silent.
    move->PlayRange(0.7f, move->LabelTime("To") - 0.1f, 1, done);
    RunSeconds(0.3);
    EXPECT_EQ(Bounds(dot), "190 45 10 10");
    EXPECT_EQ(TakeStory(), "done");
    EXPECT_EQ(FaultOf([&] { move->LabelTime("End"); }),
              R"(Test/Main: the transition "tMove" has no label "End")");
}

TEST_F(Transitions, HooksMayRestartOrDispose) {
    // Restarts the transition from its own end action, so two rounds run and only the second
    // writes "done".
    move->Play({this, [this] { move->Play(done); }});
    RunSeconds(2.2);
    EXPECT_EQ(TakeStory(), "half@45 sound half@45 sound done");

    // Disposes everything from within a step. Neither the sound nor the end that would follow may
    // run, and no listener may stay behind on the stage's update.
    move->SetHook("Half", {this, [this] { main->Dispose(); }});
    move->SetTimeScale(100);
    move->Play(done);
    RunFrames(3);
    EXPECT_EQ(TakeStory(), "");
    EXPECT_EQ(Stage::inst()->onUpdate.Count(), 0);
}

TEST_F(Transitions, EffectsComeAndGoWithTheStageAndLeaveThePlaceAlone) {
    RunSeconds(0.4);
    EXPECT_LT(main->overlay.shift.y, 0);
    EXPECT_EQ(main->y(), 0);
    main->RemoveFromParent();
    EXPECT_FALSE(main->GetTransition("tIdle")->playing());

    // The second effect starts from the end of the first. Both run although `main` is off the
    // stage, and leave the overlay at its neutral values.
    dot->PlayEffect("popOut", 1, {this, [this] { dot->PlayEffect("fadeIn", 1, done); }});
    RunSeconds(1);
    EXPECT_EQ(TakeStory(), "done");
    EXPECT_EQ(dot->overlay.zoom, Vec2(1));
    EXPECT_EQ(dot->overlay.fade, 1);
}

TEST_F(Transitions, ABarKeepsAnyValueAndRunsToAnother) {
    ProgressBar& bar = UiPackage::Create("ui://Theme/Bar")->Expect<ProgressBar>();
    // Too large for 32 bits and above the maximum: the value and text are kept as given, and only
    // the fill stops at 1.
    bar.SetValue(5e9);
    bar.SetMax(4e9);
    EXPECT_EQ(bar.text(), "5000000000/4000000000");
    EXPECT_EQ(bar.GetChild("bar")->fillAmount(), 1);
    bar.TweenValue(-3e9, 0.8f, done);
    RunSeconds(0.4);
    // Halfway from 5e9 to -3e9 is 1e9, a quarter of the maximum.
    EXPECT_NEAR(bar.GetChild("bar")->fillAmount(), 0.25, 0.01);
    RunSeconds(0.5);
    EXPECT_EQ(bar.value(), -3e9);
    EXPECT_EQ(TakeStory(), "done");
}

TEST_F(Transitions, FramesAndTweensMoveWhileTheGameStandsStill) {
    Time::SetScale(0);
    const auto reel = Show(R"(<component name="Main">
        <frames name="reel" frames="Coin Diamond Energy" fps="10"/></component>)")
                          ->Get<FrameAnimation>("reel");
    reel->onPlayEnd.Add(done);
    UiTweens::Move(reel, {30, 40}, 0.2f);
    // At ten frames a second this is the fifth picture, which is the second again after one round
    // of three. The round ended once, at 0.3 seconds.
    RunSeconds(0.45);
    EXPECT_EQ(reel->url(), "ui://Theme/Diamond");
    EXPECT_EQ(reel->position(), Vec2(30, 40));
    EXPECT_EQ(TakeStory(), "done");
}

}  // namespace
}  // namespace tarnwick
