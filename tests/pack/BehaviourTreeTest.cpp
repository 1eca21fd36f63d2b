/*
 * Packs small XML behaviour trees into a temporary folder, puts one on a unit and checks tick by
 * tick what its tasks did. The tasks write to a Stage on the same unit as they are asked, started,
 * updated and ended, so a string such as "a?b?(B" records the order of events. Tick sets which
 * conditions hold, runs the frames and hands back the notes. The last tests look at the loaded
 * asset and at packing errors instead.
 */
#include "engine/trees/BehaviourTree.h"

#include "engine/data/Files.h"
#include "engine/data/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/trees/TaskRegistry.h"
#include "engine/trees/TreeAsset.h"
#include "pack/Packer.h"
#include "pack/Steps.h"
#include "support/TestSupport.h"

namespace tarnwick {
namespace {

struct Stage : Component {
    // The letters of the conditionals that hold.
    std::string holding;
    std::string notes;
    int fixedSteps = 0;
    std::function<void()> duringUpdate;
};

struct Holds : ConditionalTask {
    bool Check() override {
        object().Get<Stage>()->notes += name + "?";
        return object().Get<Stage>()->holding.find(name) != name.npos;
    }

    std::string name;
    JSON_FIELDS(name)
};
REGISTER_TASK(Holds);

// Notes "(" and ")" around the updates of each run.
struct Act : ActionTask {
    struct Prop {
        int id = 0;
        JSON_FIELDS(id)
    };

    void OnWake() override { stage = object().Get<Stage>(); }
    void OnStart() override { stage->notes += "("; }
    TaskStatus OnUpdate() override {
        if (stage->duringUpdate) stage->duringUpdate();
        stage->notes += name;
        // With ticks left at 0, as for B and I, the count does not match and the task runs until
        // it is interrupted.
        return ++updates == ticks ? TaskStatus::SUCCESS : TaskStatus::RUNNING;
    }
    void OnFixedStep() override { ++stage->fixedSteps; }
    void OnEnd() override { stage->notes += ")"; }

    Ref<Stage> stage;
    // Nothing resets this between runs, so an interrupted Act resumes its count.
    int updates = 0;
    std::string name;
    int ticks = 0;
    List<int> ids;
    List<Prop> props;
    JSON_FIELDS(name, ticks, ids, props)
};
REGISTER_TASK(Act);

// Slime replaces the part's default of 9 ticks with 2 and fills the slot "props", but leaves
// "rest" alone, so that slot keeps its Act I.
constexpr char TREES[] = R"(<trees>
  <part name="Fighter" ticks="9">
    <selector>
      <sequence interrupts="lower">
        <Holds name="a"/>
        <Act name="A" ticks="$ticks" ids="[4, 5]"><slot name="props"/></Act>
      </sequence>
      <sequence interrupts="self"><not><Holds name="b"/></not><Act name="B"/></sequence>
      <slot name="rest"><Act name="I"/></slot>
    </selector>
  </part>
  <tree name="Slime">
    <use part="Fighter" ticks="2"><props><props id="7"/><props id="8"/></props></use>
  </tree>
  <tree name="Typo"><Act nmae="A"/></tree>
</trees>)";

class BehaviourTreeTest : public testing::Test {
protected:
    BehaviourTreeTest() {
        Resources::SetRoot(_folder.path() / "out");
        EXPECT_THAT(Pack(TREES), testing::IsEmpty());
        // The member initialisers have already added the Stage that Act looks up in OnWake.
        _tree = _unit->Add<BehaviourTree>(TreeAsset::Load("BehaviorTrees/Enemy/Slime"));
    }
    ~BehaviourTreeTest() override { Resources::SetRoot({}); }

    std::vector<std::string> Pack(std::string_view xml) const {
        Files::Write(_folder.path() / "trees/Enemy.xml", xml);
        Packer packer(_folder.path(), _folder.path() / "out");
        PackTrees(packer);
        return packer.Finish();
    }

    std::string Tick(const std::string& holding) {
        _stage->holding = holding;
        RunFrames();
        // Emptying the notes makes each result cover one call only.
        return std::exchange(_stage->notes, "");
    }

    TempFolder _folder;
    Ref<SceneObject> _unit = SceneObject::Create("Unit");
    Ref<Stage> _stage = _unit->Add<Stage>();
    Ref<BehaviourTree> _tree;
};

TEST_F(BehaviourTreeTest, GuardsInterruptLowerBranchesOrTheirOwnAndAreAskedOnceATick) {
    EXPECT_EQ(Tick(""), "a?b?(B");
    EXPECT_EQ(Tick(""), "a?b?B");
    EXPECT_EQ(Tick("b"), "a?b?)(I");
    // The guard b is not asked here, because "self" watches only its own running branch, whereas
    // "lower" lets a interrupt I.
    EXPECT_EQ(Tick(""), "a?I");
    EXPECT_EQ(Tick("a"), "a?)(A");
    // The guard a does not watch its own branch, so A goes on without it and succeeds on its
    // second update.
    EXPECT_EQ(Tick(""), "A)");
    EXPECT_EQ(Tick(""), "a?b?(B");
}

TEST_F(BehaviourTreeTest, DisablingEndsTheTaskAndEnablingStartsAtTheRootWithItsStateKept) {
    EXPECT_EQ(Tick("a"), "a?(A");
    _tree->SetEnabled(false);
    EXPECT_EQ(Tick("a"), ")");
    EXPECT_EQ(_stage->fixedSteps, 0);
    _tree->SetEnabled(true);
    // A's update before the disabling still counts, so this one is its second and last.
    EXPECT_EQ(Tick("a"), "a?(A)");
    EXPECT_EQ(Tick("b"), "a?b?(I");
    _tree->SetEnabled(true);
    EXPECT_EQ(Tick("b"), "a?I");
    EXPECT_GT(_stage->fixedSteps, 0);
}

TEST_F(BehaviourTreeTest, ATaskThatFaultsOrDestroysItsTreeIsEndedOnceAfterItsUpdate) {
    _stage->duringUpdate = [] { Fail("broken"); };
    EXPECT_EQ(Tick("ab"), "a?()b?()");
    ExpectErrors("broken");
    _stage->duringUpdate = [this] { _tree->DestroyComponent(); };
    // The update still runs to its end and notes the name; ")" follows although A has had only one
    // of its two ticks.
    EXPECT_EQ(Tick("a"), "a?(A)");
    EXPECT_EQ(Tick("a"), "");
}

TEST_F(BehaviourTreeTest, AnAssetShowsItsTasksSettingsAndRefusesUnknownOnes) {
    const auto acts = TreeAsset::Load("BehaviorTrees/Enemy/Slime")->FindTasks<Act>();
    ASSERT_EQ(acts.Count(), 3);
    EXPECT_EQ(acts[0]->ids, (List<int>{4, 5}));
    EXPECT_EQ(acts[0]->props[1].id, 8);
    // The misspelt attribute passes packing in the fixture and is refused only here.
    EXPECT_THROW(TreeAsset::Load("BehaviorTrees/Enemy/Typo")->FindTasks<Act>(), Fault);
}

TEST_F(BehaviourTreeTest, AMalformedTreeFailsWithItsLine) {
    for (const auto& [root, fault] : std::map<std::string, std::string>{
             {"<use part='None'/>", "there is no part None"},
             {"<use part='P' speed='1'/>", "the part has no parameter speed"},
             {"<use part='P'><rest/></use>", "the part has no slot rest"},
             {"<Act name='$x'/>", "$x is no parameter"},
             {"<sequence interrupts='lower'><Act/></sequence>", "only a selector"},
             {"<Act/><Act/>", "a tree has exactly one root"}}) {
        EXPECT_THAT(
            Pack("<trees><part name='P'><Act/></part>\n<tree name='T'>" + root + "</tree></trees>"),
            testing::ElementsAre(testing::HasSubstr("Enemy.xml:2: " + fault)));
    }
}

}  // namespace
}  // namespace tarnwick
