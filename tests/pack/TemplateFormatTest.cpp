/*
 * Packs template sources written inline, loads the results through the engine, and checks the
 * objects, clips and faults that come out. Pack writes two source files and points the resource
 * root at the output, so Template and AnimatorController find what was just packed. Turret is a
 * component for these tests, which takes settings from a template and records where it was when it
 * woke.
 */
#include "engine/animation/AnimatorController.h"
#include "engine/data/Files.h"
#include "engine/data/Resources.h"
#include "engine/draw/Mesh.h"
#include "engine/draw/ModelRenderer.h"
#include "engine/draw/Template.h"
#include "engine/scene/ComponentRegistry.h"
#include "pack/Packer.h"
#include "pack/Steps.h"
#include "support/TestSupport.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Its fields cover a list of node references, a reference to a component and a colour. wokeAt is
// left out of JSON_FIELDS, since OnWake sets it and no template should.
class Turret : public Behaviour {
public:
    List<Ref<SceneObject>> muzzles;
    Ref<ModelRenderer> barrel;
    Color glow;
    // Stays at -1 until the component wakes, so a sleeping prototype can be told apart from one
    // that woke at the origin.
    Vec3 wokeAt{-1};
    JSON_FIELDS(muzzles, barrel, glow)

private:
    // Reads a position through the first muzzle, so the result is right only if references are
    // linked and the object is placed before waking.
    void OnWake() override { wokeAt = muzzles.empty() ? Vec3(0) : muzzles[0]->position(); }
};

REGISTER_COMPONENT(Turret);

// Allows for the rounding that rotations and sines bring.
MATCHER_P(IsNear, expected, "") { return Math::Distance(arg, expected) < 1e-3f; }

class TemplateFormatTest : public testing::Test {
protected:
    ~TemplateFormatTest() override { Resources::SetRoot({}); }

    std::vector<std::string> Pack(std::string_view text, std::string_view secondFile = "") {
        Files::Write(_folder.path() / "assets/templates/a.tpl", text);
        // Written even when empty, so text from an earlier Pack in the same test can't linger.
        Files::Write(_folder.path() / "assets/templates/b.tpl", secondFile);
        Resources::SetRoot(_folder.path() / "out");
        Packer packer(_folder.path() / "assets", _folder.path() / "out");
        PackTemplates(packer);
        return packer.Finish();
    }

    TempFolder _folder;
};

TEST_F(TemplateFormatTest, ExpandsVariantsIncludesAndRepeatsAcrossFiles) {
    // The first file uses `tower`, which the second defines, so definitions must be gathered from
    // all files before use. For i=2 the height of a step is 2*2 + sin(30) = 4.5, with the angle in
    // degrees.
    ASSERT_THAT(Pack(R"(
use tower name=Tower_$n   # a comment, unlike #fff
  variant n=1 paint=$rust*0.5
  variant n=2 paint=#000000+0.2/0.4
  Turret glow=$paint
  repeat i=3
    if $(i>0)
      node Step$i at=0,$(-(1 - 3)*i+sin(30)),0
)",
                     R"(
let rust=#c86400
define tower name= height=2 top=$(height*2)
  template Towers/$name tag=Trap
    node Roof active=false
      at=0,$top,0
    content
)"),
                IsEmpty());

    EXPECT_THAT(Template::PathsIn("Towers"), ElementsAre("Towers/Tower_1", "Towers/Tower_2"));
    const auto tower = Template::Load("Towers/Tower_1")->Instantiate();
    EXPECT_EQ(tower->name, "Tower_1(Clone)");
    // The roof and two steps, as the condition drops Step0. The steps stand beside the roof
    // because `content` is at its level.
    ASSERT_EQ(tower->childCount(), 3);
    EXPECT_FALSE(tower->Child("Roof")->activeSelf());
    EXPECT_THAT(tower->Child("Roof")->position(), IsNear(Vec3(0, 4, 0)));
    EXPECT_THAT(tower->Child("Step2")->position(), IsNear(Vec3(0, 4.5f, 0)));
    // Half of c8 and 64 is 64 and 32. In the second variant, adding 0.2 to black gives 33 in each
    // channel, and the alpha of 0.4 gives 66.
    EXPECT_EQ(tower->Get<Turret>()->glow, Color::Hex(0x643200));
    EXPECT_EQ(Template::Load("Towers/Tower_2")->prototype().Get<Turret>()->glow,
              Color::Parse("#33333366"));
    EXPECT_EQ(Template::Load("Towers/Tower_3"), nullptr);
}

TEST_F(TemplateFormatTest, MirrorsNodesShapesAndKeys) {
    ASSERT_THAT(Pack(R"(
template Bird
  mirror
    node Wing$side at=1,2,3 turn=10,20,30
      group at=0.5,0,0
        box #fff size=1,0.2,0.2 at=0.25,0,0
      node Tip$side at=1,0,1
animator Flap Speed=2
  state Fly length=2 loop=true
    mirror
      turn Wing$side 0:0 0.5:10,20,30:OutQuad
    event Flapped time=0.25 value=1
)"),
                IsEmpty());

    const auto bird = Template::Load("Bird")->Instantiate();
    // Mirroring flips x, so the left side is the right one with its x negated.
    const Vec3 reflect(-1, 1, 1);
    EXPECT_THAT(bird->Child("WingL/TipL")->position(),
                IsNear(bird->Child("WingR/TipR")->position() * reflect));
    // The group's 0.5 and the box's 0.25 add up to 0.75, negated on the left. The wing's own
    // position isn't part of its mesh.
    EXPECT_THAT(bird->Child("WingL")->Get<ModelRenderer>()->mesh->extent().center(),
                IsNear(Vec3(-0.75f, 0, 0)));

    const AnimationClip& clip = AnimatorController::Load("Flap")->layers[0].states[0].clip;
    EXPECT_EQ(clip.tracks[1].node, "WingL");
    // Key and event times are written as fractions of the state's length of 2, so 0.5 becomes 1
    // and 0.25 becomes 0.5.
    EXPECT_EQ(clip.tracks[1].rotation[1].time, 1);
    // A mirrored turn keeps its x angle and negates y and z.
    EXPECT_THAT(clip.tracks[1].rotation[1].value, IsNear(Vec3(10, -20, -30)));
    EXPECT_EQ(clip.events[0].time, 0.5f);
}

TEST_F(TemplateFormatTest, CopiesWakeWholeAndInPlaceWhileThePrototypeSleeps) {
    ASSERT_THAT(Pack(R"(
template Gun tag=Trap
  Turret muzzles=[@Barrel/Muzzle] barrel=@Barrel
  node Barrel
    ball #fff
    node Muzzle at=0,0,1
template Odd
  Turret range=3
)"),
                IsEmpty());
    const Template& gun = *Template::Load("Gun");

    const auto first = gun.Instantiate()->Get<Turret>();
    const auto second = gun.Instantiate({5, 0, 0}, Math::Euler(0, 90, 0))->Get<Turret>();
    // The muzzle is 1 ahead on z; a quarter turn about y points that along x, and the copy's place
    // adds 5. Waking before being placed would give another point.
    EXPECT_THAT(second->wokeAt, IsNear(Vec3(6, 0, 0)));
    // Copies share the mesh but not the material, so tinting the first leaves the second's colour
    // alone.
    EXPECT_EQ(first->barrel->mesh, second->barrel->mesh);
    ModelRenderer::Tint(first->object(), Color::Hex(0));
    EXPECT_EQ(second->barrel->material.color, Color());

    RunFrames();
    EXPECT_EQ(gun.prototype().tag, "Trap");
    // Frames have run by now, and the prototype still hasn't woken.
    EXPECT_EQ(gun.prototype().Get<Turret>()->wokeAt, Vec3(-1));

    Template::Load("Odd")->Instantiate();
    ExpectErrors("a.tpl:8");
}

TEST_F(TemplateFormatTest, NamesTheLineOfEachMistake) {
    const std::pair<const char*, const char*> cases[] = {
        {"template A\n  bal #fff", "a.tpl:2: `bal` means nothing"},
        {"template A\n  ball #ggg", "a.tpl:2: #ggg is not a colour"},
        {"template A\n  ball #fff sise=1", "a.tpl:2: `ball` has no setting `sise`"},
        {"template A\n  ball #fff size=0", "a.tpl:2: a size must be above 0"},
        {"template A\n  node B at=1,2", "a.tpl:2: at: expected 3 numbers"},
        {"template A\n  node B at=$x", "a.tpl:2: there is no variable `x`"},
        {"template A\n  node B at=$(1/0)", "a.tpl:2: division by zero"},
        {"template A\n  node B at=$(1+", "a.tpl:2: the brackets do not match"},
        {"template A\n  group\n    node B", "a.tpl:3: a `group` holds shapes only"},
        {"template A\n  Turret barrel=@Nose", "a.tpl:2: the template has no node Nose"},
        {"template A\n  use p b=1\ndefine p a=1", "a.tpl:2: `p` has no parameter `b`"},
        {"template A\n  use p\ndefine p a=", "a.tpl:2: `p` needs its parameter `a`"},
        {"template A\n  use p\ndefine p\n  use p", "a.tpl:4: `p` uses itself"},
        {"template A\n  use p\ndefine p\n  cone", "a.tpl:4: `cone` takes one colour (used at"},
        {"template A\ntemplate A", "a.tpl:2: "},
        {"animator A\n  state S\n    move . 0.5:0 0.2:1", "a.tpl:3: the keys are not in order"},
        {"animator A\n  state S\n  transition to=T", "a.tpl:1: "},
    };
    // Each text must give exactly one fault, with no others following from it.
    for (const auto& [text, fault] : cases)
        EXPECT_THAT(Pack(text), ElementsAre(HasSubstr(fault))) << text;
}

}  // namespace
}  // namespace tarnwick
