/*
 * Draws the stage, and scene objects that carry widgets, and checks the outcome by draw call
 * counts, by pixels read back and by places on the stage. StageDrawing keeps one canvas for a
 * whole test, so a test can compare how much had been rasterised before and after a change.
 * PanelsInTheWorld builds on it: Panel wakes a sign before the camera, Seen draws a whole frame
 * and reads one pixel of it, and IsPaint judges the colour. The SceneWidgets tests draw nothing,
 * and ask the widgets for their rectangles once they have followed their objects.
 */
#include "UiTest.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Canvas.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Mesh.h"
#include "engine/draw/ModelRenderer.h"
#include "engine/draw/SceneDrawing.h"
#include "engine/draw/UiHolder.h"
#include "engine/gl/FrameStats.h"
#include "engine/gl/RenderTarget.h"
#include "support/DrawingTest.h"

namespace tarnwick {
namespace {

class StageDrawing : public DrawingTest {
protected:
    // Answers the number of draw calls.
    int Draw() {
        // The count is kept outside the fixture, so it is zeroed first; otherwise the answer would
        // include the calls of an earlier draw.
        FrameStats::current() = {};
        target.Clear({0, 0, 0, 1});
        canvas.Begin(target, {DESIGN_WIDTH, DESIGN_HEIGHT});
        Stage::inst()->Draw(canvas);
        canvas.End();
        return FrameStats::current().drawCalls;
    }

    Canvas canvas;
    // The design size of 1080 by 1920 units is fitted into these pixels, so a unit is two thirds
    // of a pixel.
    RenderTarget target{{720, 1280}, RenderTarget::Kind::FLAT};
};

TEST_F(StageDrawing, AFullScreenIsAFewCallsAndIsRasterisedOnce) {
    const auto main = UiTest::Show(R"(
        <component name="Cell" extends="ItemCell" icon="Coin" title="x12"/>
        <component name="Main" size="100%"><PageFrame at="fill" title="Bag"/>
          <list name="bag" at="center" size="1000 1200" columns="5" gap="20" scroll="vertical" item="Cell" count="100"/>
          <Bar at="bottom" y="-200" value="40"/> <Button at="bottom" y="-40" title="Sort"/>
        </component>)");
    // More than none, or an empty screen would pass. A hundred cells with an icon and a title each
    // would need 200 calls if every part were drawn by itself, so fewer than 40 shows that parts
    // are joined or left out.
    EXPECT_THAT(Draw(), testing::AllOf(testing::Gt(0), testing::Lt(40)));
    const int rasterised = canvas.rasterisedCount();
    // Scrolling and fading change where and how strongly things are drawn, but not their shapes.
    // Cells that scroll into view carry the same icon and "x12" as the others, so the second draw
    // must find everything rasterised already.
    main->Get<ListView>("bag")->scrollPane()->SetPosY(777);
    main->SetAlpha(0.5f);
    Draw();
    EXPECT_EQ(canvas.rasterisedCount(), rasterised);
}

TEST_F(StageDrawing, NewNumbersNeedNoNewLetters) {
    const auto number = UiTest::Show(
        R"(<component name="Main" kind="label"><rich name="title" font="60"/></component>)");
    // Puts every sign that the loop can need on the canvas before the count is taken.
    number->SetText("-0123456789");
    Draw();
    const int rasterised = canvas.rasterisedCount();
    // Runs through -37000 to -38813 in red. The texts differ each time, but their signs were all
    // drawn above in the same size, so neither a new text nor a new colour may add to the count.
    for (int damage = 1000; damage < 1050; ++damage) {
        number->SetText(Format("<font color=#FF0000>-{0}</font>", damage * 37));
        Draw();
    }
    EXPECT_EQ(canvas.rasterisedCount(), rasterised);
}

// A post on the spot where a panel is placed, seen from above and in front, as in a battle.
class PanelsInTheWorld : public StageDrawing {
protected:
    static constexpr glm::ivec3 PAINT{255, 0, 255};
    static constexpr glm::ivec3 CORNER{0, 255, 255};
    static constexpr int HIDDEN_LAYER = 3;

    PanelsInTheWorld() {
        UiTest::Define(R"(<component name="Paint" size="300 300" fill="#ff00ff">
            <box xy="0 0" size="150 150" fill="#00ffff"/></component>)");
        // From 10 up and 10 back, a pitch of 45 degrees looks straight at the origin, where the
        // post and the panels stand.
        _camera->object().SetPosition({0, 10, -10});
        _camera->object().SetRotation(Math::Euler(45, 0, 0));
        _camera->hiddenLayer = HIDDEN_LAYER;
        const auto post = SceneObject::Create("post");
        post->SetPosition({0, 0.5f, 0});
        post->Add<ModelRenderer>()->mesh = std::make_shared<Mesh>(
            List<Primitive>{{.kind = "box", .color = Color::Hex(0x3c8ee0), .size = Vec3(1)}});
    }

    Ref<SceneObject> Panel(bool ground) {
        // The sign stays dormant until its panel knows its component and whether it lies on the
        // ground, so that it wakes with its settings complete.
        const auto sign = SceneObject::CreateDormant("sign");
        const auto panel = sign->Add<WorldPanel>();
        panel->component = "Test/Paint";
        panel->ground = ground;
        panel->material.order = -12;
        sign->SetRotation(Math::Euler(0, 180, 0));
        sign->Wake();
        RunFrames();
        return sign;
    }

    // The colour of a point of the world, in a frame drawn as the game draws it.
    glm::ivec3 Seen(Vec3 world) {
        // The order matters: what lies on the ground is painted before the world is drawn, the
        // multisampled world is then resolved into the flat target, and the stage goes over it.
        // The target is not cleared between the last two steps, as that would wipe out the world.
        Stage::inst()->PaintGround(canvas, SIZE.x / DESIGN_WIDTH);
        samples.Bind();
        DrawWorld();
        samples.ResolveTo(target);
        canvas.Begin(target, {DESIGN_WIDTH, DESIGN_HEIGHT});
        Stage::inst()->Draw(canvas);
        canvas.End();
        const Vec3 point = _camera->WorldToScreenPoint(world);
        // The height is turned over between the camera's screen point and the picture: a point at
        // 1000 is read from row 280.
        return target.Read().At(point.x, SIZE.y - point.y);
    }

    static bool IsPaint(glm::ivec3 color, glm::ivec3 paint = PAINT) {
        // Each channel may be off by 3, which leaves room for rounding: 252 passes for 255, and
        // 251 does not.
        return glm::all(glm::lessThanEqual(glm::abs(color - paint), glm::ivec3(3)));
    }

    static constexpr Vec2i SIZE{720, 1280};
    // Initialised before the constructor's body runs, which already places the camera.
    Ref<Camera> _camera = SceneObject::Create("camera")->Add<Camera>();
    RenderTarget samples{SIZE, RenderTarget::Kind::MULTISAMPLED};
};

TEST_F(PanelsInTheWorld, OnTheGroundItLiesUnderWhatStandsOnItAndStandingItIsDrawnOverIt) {
    // The post reaches half a unit to each side of the origin, so the first point lies within it
    // and the second, 1.2 to the side, is clear of it.
    const Vec3 onThePost{0, 0.5f, 0}, besideThePost{1.2f, 0, 0.2f};
    const auto standing = Panel(false);
    EXPECT_TRUE(IsPaint(Seen(onThePost)));
    // Must go before the next panel comes, or its paint would still cover the post.
    standing->Destroy();

    const auto lying = Panel(true);
    EXPECT_FALSE(IsPaint(Seen(onThePost)));
    EXPECT_TRUE(IsPaint(Seen(besideThePost)));
    // Together with the point at 1.2 this brackets the panel's edge: it lies between 1.2 and 1.8
    // from the middle.
    EXPECT_FALSE(IsPaint(Seen({1.8f, 0, 0}))) << "as wide as it would stand";
    // It is read from its front, and the sign is turned to face the viewer.
    EXPECT_TRUE(IsPaint(Seen({-0.9f, 0, 0.9f}), CORNER));
    // Only the quarter at the far left has the corner's colour. These two points, far right and
    // near left, would show it instead if the panel were mirrored or upside down.
    EXPECT_TRUE(IsPaint(Seen({0.9f, 0, 0.9f})));
    EXPECT_TRUE(IsPaint(Seen({-0.9f, 0, -0.9f})));
    lying->layer = HIDDEN_LAYER;
    EXPECT_FALSE(IsPaint(Seen(besideThePost))) << "hidden with the scenery";
}

TEST(SceneWidgets, AGraphOwnsTheObjectThatItShows) {
    const auto graph =
        UiTest::Show(
            R"(<component name="Main"><graph name="holder" xy="100 200" size="200"/></component>)")
            ->Get<Graph>("holder");
    const auto first = SceneObject::Create("first");
    const auto second = SceneObject::Create("second");
    const auto animator = second->Add<Animator>();
    graph->SetObject(first);
    graph->SetObject(second);
    // A reference to a destroyed object tests false, so this shows that the graph destroyed the
    // first object when it was given the second.
    EXPECT_FALSE(first);
    EXPECT_TRUE(animator->unscaled);
    graph->SetX(300);
    RunFrames();
    // The graph is 200 wide and high, so with its corner moved to 300, 200 its middle is at 400,
    // 300, and the object has to stand there.
    EXPECT_LT(Math::Length(UiHolder::WorldToStage(second->position()) - Vec2(400, 300)), 0.1f);
    graph->parent()->Dispose();
    EXPECT_FALSE(second);
}

TEST(SceneWidgets, APanelFollowsItsObject) {
    const auto eye = SceneObject::Create("camera");
    eye->Add<Camera>();
    eye->SetPosition({0, 0, -10});
    const auto unit = SceneObject::CreateDormant("unit");
    const auto panel = unit->Add<WorldPanel>();
    panel->component = "Theme/ThinBar";
    unit->Wake();
    const Ref<Container> bar = panel->ui();
    // The middle of the screen, where the camera sees the origin: 440 + 200 / 2 = 540 and 946 + 28
    // / 2 = 960. The panel is in place as soon as its object wakes, before a frame has run.
    EXPECT_EQ(Bounds(bar), "440 946 200 28");

    unit->SetPosition({0, 1, 0});
    RunFrames();
    EXPECT_LT(bar->RectOnStage().y, 900);
    // A very small object still shows its bar; only one shrunk to almost nothing loses it.
    unit->SetLocalScale(0.01f);
    RunFrames();
    EXPECT_TRUE(bar->IsShownOnStage());
    unit->SetLocalScale(0.0001f);
    RunFrames();
    EXPECT_FALSE(bar->IsShownOnStage());
    // Brings the bar back first, so that the next check sees it vanish because the object is
    // inactive. No frame is needed for that.
    unit->SetLocalScale(1);
    RunFrames();
    unit->SetActive(false);
    EXPECT_FALSE(bar->IsShownOnStage());
    unit->Destroy();
    EXPECT_FALSE(bar);
}

TEST(SceneWidgets, NamesKeptApartStayOnTheScreenAndClearOfEachOther) {
    UiTest::Define(R"(<component name="Named" size="92 92">
        <text name="label" at="top" y="-40" size="300 40" wrap="false" text="A long name"/>
        </component>)");
    const auto eye = SceneObject::Create("camera");
    eye->Add<Camera>();
    eye->SetPosition({0, 0, -10});
    // Three that land together, and one at the side of the screen.
    const Vec3 spots[] = {{0, 0, 0}, {0.05f, 0, 0}, {-0.05f, 0.02f, 0}, {-30, 0, 0}};
    List<Ref<SceneObject>> things;
    for (const Vec3& spot : spots) {
        const auto thing = SceneObject::CreateDormant("thing");
        const auto panel = thing->Add<WorldPanel>();
        panel->component = "Test/Named";
        panel->keepApart = "label";
        thing->SetPosition(spot);
        thing->Wake();
        things.Add(thing);
    }
    RunFrames();
    // Answers the space of the letters and not of the label's box, which is 300 wide whatever it
    // holds. A text 200 wide in a box at 390 to 690 counts as 440 to 640, so empty margins may
    // overlap.
    const auto labelOf = [](const Ref<SceneObject>& thing) {
        const Ref<TextField> label = thing->Find<WorldPanel>()->ui()->Get<TextField>("label");
        const Rect box = label->RectOnStage();
        const float width = label->textWidth();
        return Rect{box.centre().x - width / 2, box.y, width, box.height};
    };
    for (int a = 0; a < things.Count(); ++a) {
        const Rect one = labelOf(things[a]);
        EXPECT_GE(one.x, 0);
        EXPECT_LE(one.right(), DESIGN_WIDTH);
        // Starts after `a`, so each pair is compared once and no label with itself. Two labels are
        // clear of each other if one ends above the other or to its left.
        for (int b = a + 1; b < things.Count(); ++b) {
            const Rect other = labelOf(things[b]);
            EXPECT_TRUE(one.bottom() <= other.y || other.bottom() <= one.y ||
                        one.right() <= other.x || other.right() <= one.x)
                << a << " and " << b;
        }
    }
    // The first keeps its place over its thing, and the others let go when it leaves.
    const Rect first = labelOf(things[0]);
    EXPECT_NEAR(first.centre().x, DESIGN_WIDTH / 2, 1);
    things[0]->Destroy();
    RunFrames();
    // The second thing is as high as the first was, so with the first gone its label must drop
    // back to that same height.
    EXPECT_NEAR(labelOf(things[1]).y, first.y, 0.5f);
}

}  // namespace
}  // namespace tarnwick
