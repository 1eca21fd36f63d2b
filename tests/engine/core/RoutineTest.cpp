/*
 * Runs coroutines frame by frame and counts how far they get. Small routines raise a counter after
 * a wait, the tests start them for the whole game or on a Behaviour, and RunFrames drives them.
 * What is checked is when a wait ends, what ends a routine early, and how a fault travels through
 * nested routines.
 */
#include "engine/core/Routine.h"

#include "engine/core/Time.h"
#include "engine/scene/Behaviour.h"
#include "support/TestSupport.h"

namespace tarnwick {
namespace {

Routine CountAfter(Wait wait, int* count) {
    co_await wait;
    ++*count;
}

Routine CountFrames(int* count) {
    while (true) co_await CountAfter(NextFrame(), count);
}

// Gives the number of frames that had to run: 0 if the wait was over within Start, and 200 if it
// did not end before the loop gave up.
int FramesUntilDone(Wait wait) {
    int done = 0, frames = 0;
    Routines::Start(GameLifetime(), CountAfter(wait, &done));
    for (; !done && frames < 200; ++frames) RunFrames();
    return frames;
}

TEST(Routine, WaitsAsLongAsAsked) {
    EXPECT_EQ(FramesUntilDone(Seconds(0)), 1);
    // 45 frames to the second, so a test frame lasts 1/45 s.
    EXPECT_EQ(FramesUntilDone(Seconds(1)), 45);
    EXPECT_EQ(FramesUntilDone(Until([] { return true; })), 0);
    // With time at a standstill, frames and real seconds still pass, but scaled seconds and fixed
    // steps do not, so those two run into the limit of 200.
    Time::SetScale(0);
    EXPECT_EQ(FramesUntilDone(Frames(3)), 3);
    EXPECT_EQ(FramesUntilDone(RealSeconds(1)), 45);
    EXPECT_EQ(FramesUntilDone(Seconds(0.1f)), 200);
    EXPECT_EQ(FramesUntilDone(NextFixedStep()), 200);
}

Routine CountFixedSteps(int* count) {
    while (true) {
        co_await NextFixedStep();
        ++*count;
        co_await NextFrame();
    }
}

// Those that waited for a fixed step and were stopped, or went on to wait for a frame, leave the
// rest to be woken by each one. Here every other frame holds a fixed step for it.
TEST(Routine, GoesOnAfterEachFixedStepThatItWaitsFor) {
    int stopped = 0, counted = 0;
    Routines::Start(GameLifetime(), CountAfter(NextFixedStep(), &stopped)).Stop();
    RunFrames();
    Routines::Start(GameLifetime(), CountFixedSteps(&counted));
    EXPECT_LE(FramesUntilDone(NextFixedStep()), 2);
    // Up to 2 frames above and 43 here make about 45, and a count in every other one comes to 22.
    RunFrames(43);
    EXPECT_EQ(stopped, 0);
    EXPECT_EQ(counted, 22);
}

TEST(Routine, EndsWithItsHandleItsHostOrTheHostsActivity) {
    const std::function<void(Behaviour&, RoutineHandle)> endings[] = {
        [](Behaviour&, RoutineHandle handle) { handle.Stop(); },
        [](Behaviour& host, RoutineHandle) { host.object().Destroy(); },
        [](Behaviour& host, RoutineHandle) {
            // Switching the object off is what ends the routine; switching it on again must not
            // revive it.
            host.object().SetActive(false);
            host.object().SetActive(true);
        }};
    for (const auto& end : endings) {
        const auto host = SceneObject::Create("host")->Add<Behaviour>();
        int count = 0;
        const RoutineHandle handle = host->StartRoutine(CountFrames(&count));
        // Disabling the behaviour alone does not end its routine: the count still reaches 2 in the
        // next two frames, and stays there once the ending has been applied.
        host->SetEnabled(false);
        RunFrames(2);
        end(*host, handle);
        RunFrames(2);
        EXPECT_EQ(count, 2);
        EXPECT_FALSE(handle);
    }
}

// Switches its own object off and on before its first wait, as a pool does with an object it takes
// back and hands out again. The counting after that belongs to the former life and must not begin.
Routine PoolSelf(Ref<SceneObject> object, int* count) {
    object->SetActive(false);
    object->SetActive(true);
    co_await CountFrames(count);
}

TEST(Routine, DoesNotFollowAnObjectThroughThePool) {
    const auto object = SceneObject::Create("bullet");
    int count = 0;
    object->Add<Behaviour>()->StartRoutine(PoolSelf(object, &count));
    RunFrames(2);
    EXPECT_EQ(count, 0);
}

Routine Stumble() {
    co_await NextFrame();
    Fail("stumbled");
}

// The fault comes out of the co_await, so the line after it is not reached.
Routine CallStumble(int* count) {
    co_await Stumble();
    ++*count;
}

TEST(Routine, AFaultEndsItsCallersAndNothingElse) {
    int after = 0, bystander = 0;
    Routines::Start(GameLifetime(), CallStumble(&after));
    Routines::Start(GameLifetime(), CountFrames(&bystander));
    RunFrames(2);
    ExpectErrors("stumbled");
    EXPECT_EQ(after, 0);
    EXPECT_EQ(bystander, 2);
}

}  // namespace
}  // namespace tarnwick
