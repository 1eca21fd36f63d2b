/*
 * Drives objects, scenes and engine frames, and checks the order in which components are called,
 * how the tree of objects holds together and how settings are read by name. The components defined
 * here write "name.step" entries into a Diary in global state. ReadDiary empties it, so an
 * expected line covers what happened since the last read. Frames run when a test asks for them, so
 * the effects of changes made between frames stand before the entries of the next one. The tests
 * of children compare the tree with orders written out by hand or kept in a plain list.
 */
#include <random>

#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "support/TestSupport.h"

namespace tarnwick {
namespace {

struct Diary {
    List<std::string> lines;
};

// The exchange leaves the list empty, so a bare call, as after a first frame, throws away entries
// that a test does not care about.
std::string ReadDiary() { return Text::Join(std::exchange(GlobalState<Diary>().lines, {}), " "); }

class Diarist : public Behaviour {
public:
    std::function<void()> onUpdate;
    Ref<SceneObject> companion;
    float mood = 0;
    // Settings reach these two fields by their names. The tests also set "enabled", which is
    // accepted without being listed here.
    JSON_FIELDS(companion, mood)

private:
    void Note(const char* step) { GlobalState<Diary>().lines.Add(object().name + "." + step); }
    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedStep() override { Note("fixed"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnUpdate() override {
        // The entry is written before the hook runs, so whatever the hook causes, such as another
        // object's disable, is read after this update.
        Note("update");
        if (onUpdate) onUpdate();
    }
};
// Makes the class known under its name, by which ComponentRegistry::AddTo and Configure are given
// it below.
REGISTER_COMPONENT(Diarist);

// Has no use for the fixed and late steps.
class Updater : public Behaviour {
    void Note(const char* step) { GlobalState<Diary>().lines.Add(object().name + "." + step); }
    void OnUpdate() override { Note("update"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
};

// On an active object the component wakes and enables before this returns, even in the middle of
// an update. Below an inactive parent, or while a scene is being built, that waits.
Ref<Diarist> MakeDiarist(std::string name, Ref<SceneObject> parent = nullptr) {
    return SceneObject::Create(name, parent)->Add<Diarist>();
}

TEST(Lifecycle, AllOfASceneWakeBeforeAnyStarts) {
    Scenes::Register("first", [] {
        MakeDiarist("a");
        MakeDiarist("b");
        // This read also empties the diary: had a or b woken while the scene was being built,
        // their wake entries would be gone from the line expected below.
        EXPECT_EQ(ReadDiary(), "");
    });
    Scenes::Load("first");
    RunFrames();
    EXPECT_EQ(ReadDiary(),
              "a.wake a.enable b.wake b.enable a.start b.start a.fixed b.fixed a.update b.update "
              "a.late b.late");
}

TEST(Lifecycle, APooledObjectWakesAndStartsOnce) {
    const auto parent = SceneObject::Create("parent");
    parent->SetActive(false);
    MakeDiarist("a", parent);
    // At scale 0 no scaled time passes, so no fixed step falls due, while update and late update
    // still run.
    Time::SetScale(0);
    // The first use wakes and starts a, the second merely enables it again. As a is already
    // disabled when its parent is destroyed, a lone destroy entry ends the line.
    for (int use = 0; use < 2; ++use) {
        parent->SetActive(true);
        RunFrames();
        parent->SetActive(false);
        RunFrames();
    }
    parent->Destroy();
    EXPECT_EQ(ReadDiary(),
              "a.wake a.enable a.start a.update a.late a.disable "
              "a.enable a.update a.late a.disable a.destroy");
}

TEST(Lifecycle, AnUpdateMayDestroyAnythingAndItsFaultEndsOnlyItself) {
    const auto a = MakeDiarist("a"), b = MakeDiarist("b"), c = MakeDiarist("c");
    Time::SetScale(0);
    RunFrames();
    ReadDiary();
    a->onUpdate = [&] {
        // b is destroyed before its turn in this round, so it has no update entry.
        b->object().Destroy();
        a->object().Destroy();
        // The name can still be read after Destroy. The fault ends this one call and is logged
        // with the step, class and object, and c goes on to its update.
        Fail("{0} tripped", a->object().name);
    };
    RunFrames();
    EXPECT_EQ(ReadDiary(), "a.update b.disable b.destroy a.disable a.destroy c.update c.late");
    ExpectErrors("the update step of Diarist on \"a\": a tripped");
}

// Gaps that leavers leave are closed now and then; the order stays that of enabling throughout.
TEST(Lifecycle, BehavioursKeepTheOrderOfEnablingThroughLeaversAndLateComers) {
    List<Ref<Diarist>> all;
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) all.Add(MakeDiarist(name));
    Time::SetScale(0);
    RunFrames();
    ReadDiary();
    all[1]->object().Destroy();
    all[2]->object().SetActive(false);
    all[0]->onUpdate = [&] {
        all[0]->onUpdate = nullptr;
        // g wakes and enables at once, but joins after the update round began: it gets no update
        // in this frame, yet it starts before the late round and takes part in that.
        MakeDiarist("g");
        // d is disabled before its turn comes, so the round passes it over.
        all[3]->object().SetActive(false);
    };
    RunFrames();
    EXPECT_EQ(ReadDiary(),
              "b.disable b.destroy c.disable a.update g.wake g.enable d.disable e.update f.update "
              "g.start a.late e.late f.late g.late");
    // Being enabled again counts as joining anew, so c, h and d line up in that order behind a, e,
    // f and g. Of the three only h has a start entry, since c and d started in the first frame.
    all[2]->object().SetActive(true);
    MakeDiarist("h");
    all[3]->object().SetActive(true);
    RunFrames(2);
    EXPECT_EQ(ReadDiary(),
              "c.enable h.wake h.enable d.enable h.start a.update e.update f.update g.update "
              "c.update h.update d.update a.late e.late f.late g.late c.late h.late d.late "
              "a.update e.update f.update g.update c.update h.update d.update a.late e.late f.late "
              "g.late c.late h.late d.late");
}

// Each step calls only those that use it. Gaps close in the list of each step on their own, and
// every step, as well as pausing, keeps the order of enabling throughout.
TEST(Lifecycle, EachStepCallsThoseThatUseItInTheOrderOfEnabling) {
    List<Ref<SceneObject>> all;
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) {
        all.Add(SceneObject::Create(name));
        // The count is taken after the add, so a, c and e (counts 1, 3 and 5) become Diarists, and
        // b, d and f Updaters.
        if (all.Count() % 2) {
            all.back()->Add<Diarist>();
        } else {
            all.back()->Add<Updater>();
        }
    }
    Time::SetScale(0);
    RunFrames();
    EXPECT_EQ(ReadDiary(),
              "a.wake a.enable c.wake c.enable e.wake e.enable a.start c.start e.start a.update "
              "b.update c.update d.update e.update f.update a.late c.late e.late");
    for (const int index : {0, 1, 2, 3}) all[index]->SetActive(false);
    RunFrames();
    // Enabling in reverse makes the update order e f c b a. The late order is e c a, as Updaters
    // have no late step, and d stays inactive.
    for (const int index : {2, 1, 0}) all[index]->SetActive(true);
    RunFrames();
    EXPECT_EQ(ReadDiary(),
              "a.disable c.disable e.update f.update e.late c.enable a.enable e.update f.update "
              "c.update b.update a.update e.late c.late a.late");
    // Of the Updaters, f never left and b came back later, so f is told first both times. The
    // inactive d is not told.
    Engine::SetPaused(true);
    Engine::SetPaused(false);
    EXPECT_EQ(ReadDiary(), "f.pause b.pause f.resume b.resume");
    all[4]->SetActive(false);
    RunFrames();
    EXPECT_EQ(ReadDiary(), "e.disable f.update c.update b.update a.update c.late a.late");
}

TEST(Lifecycle, AHeldSceneWaitsAndThenSparesOnlyWhatIsKept) {
    Scenes::Register("next", [] {});
    const auto kept = SceneObject::Create("kept"), lost = SceneObject::Create("lost");
    const auto keptChild = SceneObject::Create("child", kept);
    kept->KeepAcrossScenes();
    const auto load = Scenes::LoadAsync("next");
    // Holds back the switch of scenes: after 20 frames progress stands at 0.9 and the objects of
    // the old scene are still alive.
    load->allowActivation = false;
    RunFrames(20);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_TRUE(lost);
    load->allowActivation = true;
    RunFrames();
    EXPECT_EQ(Scenes::ActiveName(), "next");
    // The child was not marked itself; it is spared because it hangs under kept.
    EXPECT_TRUE(keptChild);
    EXPECT_FALSE(lost);
}

TEST(Lifecycle, AStallIsCappedAndDelayedDestructionUsesScaledTime) {
    const auto object = SceneObject::Create("fuse");
    object->DestroyAfter(0.3f);
    Time::SetScale(0.5f);
    // Uncapped, this step would add 60 * 0.5 = 30 scaled seconds and burn the 0.3 second fuse at
    // once. Capped, half of LONGEST_FRAME falls short of 0.3, and the second step takes it past.
    // The real clock still counts all 60 seconds.
    Engine::Step(60);
    EXPECT_FLOAT_EQ(Time::UnscaledDelta(), Time::LONGEST_FRAME);
    EXPECT_FLOAT_EQ(Time::RealNow(), 60);
    EXPECT_TRUE(object);
    Engine::Step(60);
    EXPECT_FALSE(object);
}

TEST(SceneObject, AChildFollowsItsParentAndKeepsItsPlaceWhenMoved) {
    const auto parent = SceneObject::Create("parent");
    const auto child = SceneObject::Create("child", parent);
    child->SetLocalPosition({0, 0, 1});
    EXPECT_EQ(child->position(), Vec3(0, 0, 1));
    parent->SetPosition({5, 0, 0});
    parent->SetEulerAngles({0, 90, 0});
    parent->SetLocalScale(2);
    child->SetParent(nullptr);
    // Leaving the parent keeps the place in the world: (0, 0, 1) doubled is (0, 0, 2), turned by
    // 90 degrees about y it is (2, 0, 0), and moved by 5 it is (7, 0, 0).
    EXPECT_LT(Math::Distance(child->localPosition(), {7, 0, 0}), 1e-5);
    child->SetParent(parent);
    EXPECT_LT(Math::Distance(child->localPosition(), {0, 0, 1}), 1e-5);
    // The world scale of 2 divided by the parent's 2 gives 1 again, so going out and back adds no
    // scale.
    EXPECT_EQ(child->localScale(), Vec3(1));
    // An object below its own child would close the tree into a ring, so the move is refused.
    EXPECT_THROW(parent->SetParent(child), Fault);
}

TEST(SceneObject, KnowsItsRootThroughEveryMoveOfItsParents) {
    const auto top = SceneObject::Create("top");
    const auto middle = SceneObject::Create("middle", top);
    const auto leaf = SceneObject::Create("leaf", middle);
    const auto other = SceneObject::Create("other");
    EXPECT_EQ(&leaf->root(), top.Get());
    middle->SetParent(other);
    EXPECT_EQ(&leaf->root(), other.Get());
    middle->SetParent(nullptr);
    EXPECT_EQ(&leaf->root(), middle.Get());
    // other was the root of leaf two moves ago and now hangs below it, so a root remembered from
    // then would be wrong. The chain is middle, leaf, other.
    other->SetParent(leaf);
    EXPECT_EQ(&other->root(), middle.Get());
    leaf->Destroy();
    EXPECT_EQ(&middle->root(), middle.Get());
}

// Components that do not listen are passed by; those that do hear each move once it is read.
class MoveCounter : public Component {
public:
    int moves = 0;

protected:
    void OnTransformChanged() override { ++moves; }
};

TEST(SceneObject, ComponentsThatListenHearTheMovesOfTheirObjectAndItsParents) {
    const auto parent = SceneObject::Create("parent");
    const auto child = SceneObject::Create("child", parent);
    const auto counter = child->Add<MoveCounter>();
    MakeDiarist("other", child);
    EXPECT_EQ(child->position(), Vec3(0));
    parent->SetPosition({1, 0, 0});
    EXPECT_EQ(counter->moves, 1);
    // The place was not read since the last notice, so this move brings no second one. The read
    // two lines down arms the notice again.
    parent->SetPosition({2, 0, 0});
    EXPECT_EQ(counter->moves, 1);
    EXPECT_EQ(child->position(), Vec3(2, 0, 0));
    child->SetLocalScale(2);
    EXPECT_EQ(counter->moves, 2);

    const auto second = child->Add<MoveCounter>();
    child->Add<Diarist>();
    // Takes away the first listener while a second one and a Diarist, which does not listen,
    // remain on the object. The second must go on hearing moves.
    counter->DestroyComponent();
    EXPECT_EQ(child->position(), Vec3(2, 0, 0));
    parent->SetPosition({3, 0, 0});
    EXPECT_EQ(second->moves, 1);
    const auto third = child->Add<MoveCounter>();
    EXPECT_EQ(child->position(), Vec3(3, 0, 0));
    parent->SetPosition({4, 0, 0});
    EXPECT_EQ(second->moves, 2);
    EXPECT_EQ(third->moves, 1);
}

// A parent that moves and is read at every step, as a bullet is, while its children are only now
// and then.
TEST(SceneObject, ChildrenReadNowAndThenFollowAParentReadAtEveryMove) {
    const auto parent = SceneObject::Create("parent");
    const auto child = SceneObject::Create("child", parent);
    const auto leaf = SceneObject::Create("leaf", child);
    const auto counter = leaf->Add<MoveCounter>();
    EXPECT_EQ(leaf->position(), Vec3(0));
    for (int round = 1; round <= 3; ++round) {
        for (int step = 1; step <= 3; ++step) {
            const Vec3 place(round * 10 + step, 0, 0);
            parent->SetPosition(place);
            EXPECT_EQ(parent->position(), place);
        }
        // Three moves, each followed by a read of the parent, bring the leaf one notice, because
        // the leaf itself is read once a round. In round 2 the parent goes to 21, 22 and 23, and
        // the leaf is then found at 23.
        EXPECT_EQ(counter->moves, round);
        EXPECT_EQ(leaf->position(), Vec3(round * 10 + 3, 0, 0));
    }

    // One that was placed elsewhere, then put under the moving parent.
    const auto other = SceneObject::Create("other");
    EXPECT_EQ(other->position(), Vec3(0));
    // Keeps the local place (0, 0, 0) instead of the place in the world, so other must take over
    // the parent's position although it was read at the origin just before.
    other->SetParent(child, SceneObject::Keep::LOCAL_PLACE);
    parent->SetPosition({1, 0, 0});
    EXPECT_EQ(parent->position(), Vec3(1, 0, 0));
    EXPECT_EQ(other->position(), Vec3(1, 0, 0));
    parent->SetPosition({2, 0, 0});
    EXPECT_EQ(other->position(), Vec3(2, 0, 0));
    EXPECT_EQ(leaf->position(), Vec3(2, 0, 0));
}

std::string ChildNames(const SceneObject& parent) {
    List<std::string> names;
    for (const auto& child : parent.Children()) names.Add(child->name);
    return Text::Join(names, " ");
}

// Each step takes a child out or puts one in, from the front, the middle or the back, with and
// without looking children up by their index in between. A visit of the children passes over the
// gaps that leavers have left.
TEST(SceneObject, ChildrenKeepTheirOrderThroughLeaversFromAnywhere) {
    const auto parent = SceneObject::Create("parent");
    const auto elsewhere = SceneObject::Create("elsewhere");
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) SceneObject::Create(name, parent);
    // A child that changes parents goes to the back of the new one, which the orders below depend
    // on.
    const auto take = [&](std::string_view name) { parent->Child(name)->SetParent(elsewhere); };
    const auto bring = [&](std::string_view name) { elsewhere->Child(name)->SetParent(parent); };
    const struct {
        std::function<void()> step;
        const char* order;
        bool byIndex;
    } steps[] = {
        {[&] { take("c"); }, "a b d e f", false},
        {[&] { take("a"); }, "b d e f", false},
        {[&] { take("f"); }, "b d e", true},
        {[&] { bring("a"); }, "b d e a", false},
        {[&] { take("d"); }, "b e a", false},
        {[&] { SceneObject::Create("g", parent); }, "b e a g", false},
        {[&] { parent->Child("g")->SetSiblingIndex(0); }, "g b e a", true},
        {[&] { take("b"); }, "g e a", false},
        {[&] { parent->Child("e")->Destroy(); }, "g a", true},
        {[&] { take("g"); }, "a", false},
        {[&] { take("a"); }, "", true},
        {[&] { bring("c"); }, "c", true},
    };
    // Each row starts from what the rows before it left, so a row cannot be moved or dropped
    // without working out the later orders again.
    for (const auto& [step, order, byIndex] : steps) {
        step();
        SCOPED_TRACE(order);
        EXPECT_EQ(ChildNames(*parent), order);
        List<std::string> visited;
        parent->ForEachChild([&](const SceneObject& child) { visited.Add(child.name); });
        EXPECT_EQ(Text::Join(visited, " "), order);
        const auto names = Text::Words(order);
        EXPECT_EQ(parent->childCount(), static_cast<int>(names.size()));
        if (!byIndex) continue;
        for (int index = 0; index < parent->childCount(); ++index) {
            EXPECT_EQ(parent->ChildAt(index)->name, names[index]);
            EXPECT_EQ(parent->ChildAt(index)->siblingIndex(), index);
        }
        // One past the last index is refused, so an index must stay below childCount.
        EXPECT_THROW(parent->ChildAt(parent->childCount()), Fault);
    }
    // The takes line up c a f d b g in the end with a taken twice: bringing a back removes it, its
    // second take puts it last, and bringing c back removes the front.
    EXPECT_EQ(ChildNames(*elsewhere), "f d b g a");
}

// Notes a visit that finds its object inactive, which a walk that starts again repeats.
class Sentry : public Component {
public:
    std::function<void()> onDisable;

protected:
    void Note(const char* step) { GlobalState<Diary>().lines.Add(object().name + "." + step); }
    void OnDisable() override {
        Note("disable");
        if (onDisable) onDisable();
    }
    void OnDestroy() override { Note("destroy"); }

private:
    // Runs at every visit of the walk, while OnDisable runs when the component goes from enabled
    // to disabled. A second "off" without a "disable" therefore marks a repeated visit.
    void OnObjectDeactivated() override { Note("off"); }
};

// As a list closed up at once would: one taken from before the child being told sends the walk
// back to the front, one taken from after it is simply not reached.
TEST(SceneObject, ADeactivationReachesChildrenThatItsHooksMoveOrDestroy) {
    const auto parent = SceneObject::Create("parent");
    List<Ref<Sentry>> switches;
    for (const char* name : {"a", "b", "c", "d"})
        switches.Add(SceneObject::Create(name, parent)->Add<Sentry>());
    // a stands before b, so the walk goes back to the front after b and visits b twice. a is
    // already disabled by then and notes its destruction alone.
    switches[1]->onDisable = [&] { switches[0]->object().Destroy(); };
    // d stands after c and leaves before its turn, so it notes nothing and is still active as an
    // object without a parent.
    switches[2]->onDisable = [&] { switches[3]->object().SetParent(nullptr); };
    parent->SetActive(false);
    EXPECT_EQ(ReadDiary(), "a.disable a.off b.disable a.destroy b.off b.off c.disable c.off");
    EXPECT_EQ(ChildNames(*parent), "b c");
    EXPECT_TRUE(switches[3]->object().IsActiveInHierarchy());
}

// Thousands of moves between two parents and the world, as a pool of bullets makes, checked
// against a plain list of names.
TEST(SceneObject, ChildrenKeepTheirOrderThroughAChurnOfMoves) {
    const Ref<SceneObject> parents[] = {SceneObject::Create("first"),
                                        SceneObject::Create("second")};
    std::vector<std::string> expected[2];
    std::vector<Ref<SceneObject>> loose;
    // The fixed seed gives the same moves on every run, so a failure can be repeated from the move
    // number that the assertion prints.
    std::mt19937 random(5);
    // Even numbers go to the first parent and odd ones to the second, 150 each. The names are
    // unique, so a look-up by name finds one child.
    for (int made = 0; made < 300; ++made) {
        const int to = made % 2;
        expected[to].push_back(std::to_string(made));
        SceneObject::Create(expected[to].back(), parents[to]);
    }
    for (int move = 0; move < 5000; ++move) {
        const int from = random() % 2;
        auto& names = expected[from];
        // An empty side can only receive, and otherwise one move in four brings back the child set
        // loose last. With none loose the move is skipped.
        if (names.empty() || random() % 4 == 0) {
            if (loose.empty()) continue;
            loose.back()->SetParent(parents[from]);
            names.push_back(loose.back()->name);
            loose.pop_back();
        } else {
            // Mostly the oldest, as shots end in about the order they were fired.
            const size_t index = random() % 3 == 0 ? random() % names.size() : 0;
            const auto child = parents[from]->Child(names[index]);
            names.erase(names.begin() + index);
            if (random() % 3 == 0) {
                child->SetParent(nullptr);
                loose.push_back(child);
            } else {
                // The child goes to the back of the other parent, and the plain list is kept in
                // step in the same way.
                child->SetParent(parents[1 - from]);
                expected[1 - from].push_back(child->name);
            }
        }
        // Looking up by index is kept rare, so that long runs of moves pass without it.
        if (move % 97 == 0 && !names.empty()) {
            const int index = static_cast<int>(random() % names.size());
            EXPECT_EQ(parents[from]->ChildAt(index)->name, names[index]);
        }
        for (int side = 0; side < 2; ++side) {
            // Stops at the first difference, since every later comparison would fail as well.
            ASSERT_EQ(ChildNames(*parents[side]), Text::Join(expected[side], " ")) << move;
        }
    }
    for (int side = 0; side < 2; ++side) {
        for (int index = 0; index < parents[side]->childCount(); ++index)
            EXPECT_EQ(parents[side]->ChildAt(index)->siblingIndex(), index);
    }
}

TEST(ComponentRegistry, ReadsSettingsAndRefusesAMisspeltOne) {
    // Nothing under a dormant root wakes before Wake, which leaves time to add and configure
    // components first.
    const auto root = SceneObject::CreateDormant("root");
    const auto hand = SceneObject::Create("Hand", SceneObject::Create("Arm", root));
    const auto diarist = ComponentRegistry::AddTo(*root, "Diarist").As<Diarist>();
    const auto configure = [&](const char* json) {
        ComponentRegistry::Configure(*diarist, "Diarist", Json::Parse(json));
    };
    // The companion is found by name two levels below the root, and the number is accepted as
    // text.
    configure(R"({"companion": "Hand", "mood": "0.5", "enabled": false})");
    EXPECT_EQ(diarist->companion, hand);
    EXPECT_EQ(diarist->mood, 0.5f);
    EXPECT_THROW(configure(R"({"moood": 1})"), Fault);
    root->Wake();
    // The component still wakes, but as "enabled" was set to false no enable entry follows.
    EXPECT_EQ(ReadDiary(), "root.wake");
}

}  // namespace
}  // namespace tarnwick
