/*
 * Steps TimeManager by hand with made-up frame lengths and checks which callbacks run, and in what
 * order. Callbacks append letters to one shared string; Frames adds a dot after each Update and
 * empties the string as it hands it back, so an expectation covers only the frames just run.
 */
#include "game/core/TimeManager.h"

#include "engine/core/Fault.h"
#include "support/TestSupport.h"

namespace tarnwick {
namespace {

class Timers : public testing::Test, public Owner {
public:
    void Tick() { _fired += "x"; }

protected:
    Action Mark(const char* name) {
        return {this, [this, name] { _fired += name; }};
    }

    // What fired, with a "." after each frame.
    std::string Frames(const std::vector<float>& steps) {
        for (const float step : steps) {
            TimeManager::Update(step);
            _fired += ".";
        }
        return std::exchange(_fired, "");
    }

    std::string _fired;
};

TEST_F(Timers, FireAtMostOnceAFrameAndAsOftenAsAsked) {
    const struct {
        float interval;
        int repeatCount;
        std::vector<float> steps;
        const char* fired;
    } CASES[] = {
        {1, 1, {0.4f, 0.4f, 0.4f, 5}, "..x.."},
        {0.5f, 3, {0.5f, 0.5f, 0.5f, 0.5f}, "x.x.x.."},
        {1, 0, {1.5f, 0.5f, 0.5f, 0.5f}, "x.x..x."},   // the overshoot carries over
        {1, -1, {10, 0.25f, 0.25f, 0.5f}, "x.x..x."},  // missed periods are not made up
        {0, 0, {0.1f, 0, 0.1f}, "x..x."},
    };
    // In the third row a step of 1.5 against an interval of 1 fires and keeps 0.5, so the next 0.5
    // fires again. With a count of -1, the step of 10 fires once and keeps nothing, so a full
    // second must pass.
    for (const auto& each : CASES) {
        TimeManager::Add(each.interval, Mark("x"), each.repeatCount);
        EXPECT_EQ(Frames(each.steps), each.fired);
        // Rows with a count of 0 or below go on firing and would leak into the next row.
        TimeManager::ClearInvoke();
    }
}

TEST_F(Timers, FireByAscendingIdAndMayChangeEachOther) {
    TimeManager::TimerId doomed = 0;
    const auto first = [&] {
        TimeManager::Remove(doomed);
        TimeManager::CallLater(Mark("c"));
    };
    // This lowest id runs first, so the doomed timer goes before its turn, while "c" waits for the
    // next frame. The 0.9 timer fires ahead of the 0.1 one added after it, as the id decides and
    // not the due time.
    EXPECT_EQ(TimeManager::CallLater({this, first}), 1u);
    TimeManager::Add(0.9f, Mark("a"), false);
    doomed = TimeManager::Add(0.1f, Mark("!"), true);
    TimeManager::Add(0.1f, Mark("b"), false);
    EXPECT_EQ(Frames({1, 1, 1}), "ab.c..");
}

TEST_F(Timers, AreRemovedByCallbackByOwnerAndWithTheirOwner) {
    TimeManager::Add(1, {this, &Timers::Tick}, true);
    TimeManager::Add(1, Mark("a"), true);
    TimeManager::Add(1, {this, &Timers::Tick}, true);
    auto other = std::make_unique<Owner>();
    TimeManager::Add(1, {other.get(), [&] { _fired += "o"; }}, true);

    EXPECT_EQ(TimeManager::Remove({this, &Timers::Tick}, false), 2);
    EXPECT_EQ(Frames({1}), "xao.");
    EXPECT_EQ(TimeManager::Remove({this, &Timers::Tick}, true), 1);
    EXPECT_EQ(Frames({1}), "ao.");
    TimeManager::Remove(this);
    EXPECT_EQ(Frames({1}), "o.");
    other = nullptr;
    EXPECT_EQ(Frames({1}), ".");
}

TEST_F(Timers, AFaultRemovesThatTimerAlone) {
    const auto faulty = [&] {
        Tick();
        Fail("broken tick");
    };
    TimeManager::Add(1, {this, faulty}, true);
    TimeManager::Add(1, Mark("a"), true);
    // The fault ends neither the frame nor the other timer: "a" still follows "x" and fires again.
    EXPECT_EQ(Frames({1, 1}), "xa.a.");
    ExpectErrors("broken tick");
}

}  // namespace
}  // namespace tarnwick
