/*
 * Covers how long things live and who may still reach them: object handles, globals, signal
 * listeners and the entries of a map. Destruction comes in two steps, since a handle turns false
 * at once while its object stays readable until the frame ends. The signal tests build on this,
 * for a listener is tied to an owner and falls silent with it.
 */
#include "engine/core/Global.h"
#include "engine/core/Map.h"
#include "engine/core/Shared.h"
#include "engine/core/Signal.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "support/TestSupport.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

// Add takes the sent value and Tick ignores it, so the total tells which of the two ran.
struct Counter : Owner {
    void Add(int amount) { total += amount; }
    void Tick() { ++total; }

    int total = 0;
};

TEST(Ownership, AHandleTestsFalseAtOnceButReadsUntilTheFrameEnds) {
    const Ref<SceneObject> object = SceneObject::Create("crate");
    object->Destroy();
    EXPECT_FALSE(object);
    EXPECT_EQ(object->name, "crate");
    RunFrames();
    EXPECT_THROW(object->id(), Fault);
    EXPECT_FALSE(OwnerRef(object));
}

TEST(Ownership, WhatIsMissingThrows) {
    EXPECT_THROW(Ref<Counter>()->Tick(), Fault);
    EXPECT_THROW(Shared<Counter>()->Tick(), Fault);
    EXPECT_THROW(Must(static_cast<const int*>(nullptr)), Fault);
    EXPECT_THROW(List<int>{1}[1], Fault);
    EXPECT_THROW(List<int>{1}[-1], Fault);
    EXPECT_THROW(List<int>().back(), Fault);
    EXPECT_THROW((Map<int, int>().At(1)), Fault);
}

TEST(Ownership, GlobalsGoYoungestFirstAndComeBackFresh) {
    // Static, because the members of a local class cannot use the automatic variables of the
    // function around them.
    static std::string order;
    struct Old : Global<Old> {
        ~Old() { order += "old "; }
        int value = 0;
    };
    struct Young : Global<Young> {
        // Reaching for Old here makes Old the elder of the two, so it has to outlive Young at
        // shutdown. The 1 must not be seen again in the Old made afterwards.
        Young() { Old::inst()->value = 1; }
        ~Young() { order += "young "; }
    };
    Young::inst();
    Engine::Shutdown();
    EXPECT_EQ(order, "young old ");
    EXPECT_EQ(Old::inst()->value, 0);
}

TEST(Signal, AListenerIsKnownByOwnerAndMethod) {
    Counter first, second;
    Signal<int> signal;
    signal.Add(&first, &Counter::Add);
    signal.Add(&first, &Counter::Tick);
    // The same owner and method as the line above, so Tick still runs once and first ends at 1.
    // Removing Add from first leaves the Add of second, which gets the 10.
    signal.AddOnce(&first, &Counter::Tick);
    signal.Add(&second, &Counter::Add);
    signal.Remove(&first, &Counter::Add);
    signal.Send(10);
    EXPECT_EQ(first.total, 1);
    EXPECT_EQ(second.total, 10);
}

TEST(Signal, ASendUsesItsSnapshotLessTheDestroyed) {
    const auto doomed = SceneObject::Create("doomed");
    auto signal = std::make_unique<Signal<>>();
    List<std::string> heard;
    signal->Add(GameLifetime(), [&] {
        signal->Add(GameLifetime(), [&] { heard.Add("added meanwhile"); });
        doomed->Destroy();
        // Destroys the signal in the middle of its own Send. The running listener and the one
        // after it must live on in the snapshot, or "first" and "last" would not be heard.
        signal.reset();
        heard.Add("first");
    });
    signal->Add(doomed, [&] { heard.Add("doomed"); });
    signal->Add(GameLifetime(), [&] { heard.Add("last"); });
    signal->Send();
    EXPECT_THAT(heard, ElementsAre("first", "last"));
}

TEST(Map, KeepsTheOrderOfInsertionThroughCopiesAndRemovals) {
    Map<std::string, int> map{{"c", 1}, {"a", 2}, {"b", 3}};
    // Setting a key that is present keeps its place, while "a", removed and set again, goes to the
    // end. The copy was taken in between and does not see it.
    map.Set("c", 4);
    map.Remove("a");
    const auto copy = map;
    map["a"] = 5;
    EXPECT_THAT(map.Keys(), ElementsAre("c", "b", "a"));
    EXPECT_THAT(copy.Values(), ElementsAre(4, 3));
}

}  // namespace
}  // namespace tarnwick
