#include "UiTest.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Canvas.h"
#include "engine/draw/Camera.h"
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
        FrameStats::current() = {};
        target.Clear({0, 0, 0, 1});
        canvas.Begin(target, {DESIGN_WIDTH, DESIGN_HEIGHT});
        Stage::inst()->Draw(canvas);
        canvas.End();
        return FrameStats::current().drawCalls;
    }

    Canvas canvas;
    RenderTarget target{{720, 1280}, RenderTarget::Kind::FLAT};
};

TEST_F(StageDrawing, AFullScreenIsAFewCallsAndIsRasterisedOnce) {
    const auto main = UiTest::Show(R"(
        <component name="Cell" extends="ItemCell" icon="Coin" title="x12"/>
        <component name="Main" size="100%"><PageFrame at="fill" title="Bag"/>
          <list name="bag" at="center" size="1000 1200" columns="5" gap="20" scroll="vertical" item="Cell" count="100"/>
          <Bar at="bottom" y="-200" value="40"/> <Button at="bottom" y="-40" title="Sort"/>
        </component>)");
    EXPECT_THAT(Draw(), testing::AllOf(testing::Gt(0), testing::Lt(40)));
    const int rasterised = canvas.rasterisedCount();
    main->Get<ListView>("bag")->scrollPane()->SetPosY(777);
    main->SetAlpha(0.5f);
    Draw();
    EXPECT_EQ(canvas.rasterisedCount(), rasterised);
}

TEST_F(StageDrawing, NewNumbersNeedNoNewLetters) {
    const auto number = UiTest::Show(
        R"(<component name="Main" kind="label"><rich name="title" font="60"/></component>)");
    number->SetText("-0123456789");
    Draw();
    const int rasterised = canvas.rasterisedCount();
    for (int damage = 1000; damage < 1050; ++damage) {
        number->SetText(Format("<font color=#FF0000>-{0}</font>", damage * 37));
        Draw();
    }
    EXPECT_EQ(canvas.rasterisedCount(), rasterised);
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
    EXPECT_FALSE(first);
    EXPECT_TRUE(animator->unscaled);
    graph->SetX(300);
    RunFrames();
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
    EXPECT_EQ(Bounds(bar), "440 946 200 28");

    unit->SetPosition({0, 1, 0});
    RunFrames();
    EXPECT_LT(bar->RectOnStage().y, 900);
    unit->SetLocalScale(0.01f);
    RunFrames();
    EXPECT_TRUE(bar->IsShownOnStage());
    unit->SetLocalScale(0.0001f);
    RunFrames();
    EXPECT_FALSE(bar->IsShownOnStage());
    unit->SetLocalScale(1);
    RunFrames();
    unit->SetActive(false);
    EXPECT_FALSE(bar->IsShownOnStage());
    unit->Destroy();
    EXPECT_FALSE(bar);
}

}  // namespace
}  // namespace tarnwick
