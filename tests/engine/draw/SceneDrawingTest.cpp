#include "engine/draw/SceneDrawing.h"

#include "engine/canvas/Canvas.h"
#include "engine/draw/Camera.h"
#include "engine/draw/LineRenderer.h"
#include "engine/draw/Mesh.h"
#include "engine/draw/ModelRenderer.h"
#include "engine/draw/UiHolder.h"
#include "engine/gl/FrameStats.h"
#include "engine/gl/RenderTarget.h"
#include "engine/platform/Screen.h"
#include "support/DrawingTest.h"

namespace tarnwick {
namespace {

constexpr Vec2i SIZE{Screen::WIDTH, Screen::HEIGHT};
constexpr uint32_t PAINT = 0xc86432;

MATCHER_P(IsColor, rgb, "") {
    const glm::ivec3 error =
        glm::abs(glm::ivec3(arg) - glm::ivec3(rgb >> 16, rgb >> 8 & 255, rgb & 255));
    *result_listener << "it is " << arg.r << ", " << arg.g << ", " << arg.b;
    return std::max({error.r, error.g, error.b}) <= 3;
}

class SceneDrawingTest : public DrawingTest {
protected:
    SceneDrawingTest() { _camera->object().SetPosition({0, 0, -20}); }

    Ref<SceneObject> Ball(Vec3 position) {
        const auto ball = SceneObject::Create("Ball");
        ball->SetPosition(position);
        ball->Add<ModelRenderer>()->mesh = _mesh;
        return ball;
    }

    void Draw() {
        FrameStats::current() = {};
        _samples.Bind();
        DrawWorld();
        _samples.ResolveTo(_flat);
        _picture = _flat.Read();
    }

    glm::ivec4 At(Vec3 world) {
        const Vec3 point = _camera->WorldToScreenPoint(world);
        return _picture.At(point.x, SIZE.y - point.y);
    }

    Ref<Camera> _camera = SceneObject::Create("Camera")->Add<Camera>();
    std::shared_ptr<const Mesh> _mesh = std::make_shared<Mesh>(List<Primitive>{
        {.kind = "ball", .color = Color::Hex(PAINT), .size = Vec3(2), .sides = 48}});
    RenderTarget _samples{SIZE, RenderTarget::Kind::MULTISAMPLED};
    RenderTarget _flat{SIZE, RenderTarget::Kind::FLAT};
    Bitmap _picture;
};

TEST_F(SceneDrawingTest, ShadesOutlinesAndTintsInstancesInOneCall) {
    Ball({0, 0, 0});
    ModelRenderer::Tint(*Ball({3, 0, 0}), {0.5f, 1, 0, 1});
    ModelRenderer::Tint(*Ball({-3, 0, 0}), {}, 3);
    Ball({0, 3, 0})->SetActive(false);
    Draw();
    EXPECT_THAT(At({0, 0, 0}), IsColor(PAINT));
    EXPECT_THAT(At({0.65f, -0.65f, 0}), IsColor(0x84422a));
    EXPECT_THAT(At({0, 1.02f, 0}), IsColor(0x1c1a33));
    EXPECT_THAT(At({3, 0, 0}), IsColor(0x646400));
    EXPECT_THAT(At({-3, 0, 0}), IsColor(0xffffff));
    EXPECT_THAT(At({0, 3, 0}), IsColor(0));
    EXPECT_EQ(FrameStats::current().drawCalls, 1);

    const int triangles = FrameStats::current().triangles;
    Ball({0, 12, 0});
    Draw();
    EXPECT_EQ(FrameStats::current().triangles, triangles) << "what is out of sight is left out";
}

TEST_F(SceneDrawingTest, CameraConversionsAgreeWithWhatIsDrawn) {
    _camera->object().SetPosition({0, 32.77f, -22.94f});
    _camera->object().SetEulerAngles({55, 0, 0});
    EXPECT_NEAR(_camera->WorldToScreenPoint({5.4f, 0, 0}).x, Screen::WIDTH, 0.01f);
    const Vec3 place(3, 0, 7);
    Ball(place);
    for (const bool orthographic : {true, false}) {
        _camera->orthographic = orthographic;
        Draw();
        EXPECT_THAT(At(place), IsColor(PAINT));
        EXPECT_LT(
            Math::Distance(_camera->ScreenToWorldPoint(_camera->WorldToScreenPoint(place)), place),
            1e-3f);
    }
    _camera->object().Destroy();
    EXPECT_FALSE(Camera::main());
}

TEST_F(SceneDrawingTest, ATrailSpansWhereItsObjectHasBeenUntilItFades) {
    const auto trail = SceneObject::Create("Shot")->Add<TrailRenderer>();
    trail->widthMultiplier = 1;
    RunFrames();
    trail->object().SetPosition({4, 4, 0});
    RunFrames();
    Draw();
    EXPECT_THAT(At({3, 3, 0}), IsColor(0xffffff));
    RunSeconds(0.3);
    Draw();
    EXPECT_THAT(At({3, 3, 0}), IsColor(0));
}

TEST_F(SceneDrawingTest, WhatTheUiHoldsIsDrawnThereAloneAndClipped) {
    const auto holder = UiHolder::Create();
    const auto ball = Ball({0, 100, 3000});
    ball->SetLocalScale(100);
    holder->Hold(ball);
    holder->Place({300, 500});
    EXPECT_LT(Math::Length(UiHolder::WorldToStage(ball->position()) - Vec2(300, 400)), 0.01f);
    Draw();
    EXPECT_EQ(FrameStats::current().drawCalls, 0);

    Canvas canvas;
    canvas.Begin(_flat, SIZE);
    canvas.Clip({0, 0, 320, 1000});
    canvas.Transform(Affine::Translation({300, 500}));
    holder->Draw(canvas);
    canvas.End();
    const Bitmap picture = _flat.Read();
    EXPECT_THAT(picture.At(300, 400), IsColor(PAINT));
    EXPECT_THAT(picture.At(300, 298), IsColor(0x1c1a33));
    EXPECT_THAT(picture.At(340, 400), IsColor(0));
}

}  // namespace
}  // namespace tarnwick
