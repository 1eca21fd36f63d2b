/*
 * Draws on a Canvas and checks the pixels that come out, along with the number of draw calls,
 * triangles and rasterised shapes. A test hands its drawing to Paint, which resets the counters,
 * clears the target, runs the drawing between Begin and End and reads the target back into a
 * bitmap. At then looks up single pixels of that bitmap in canvas units. The canvas outlives a
 * single Paint, so a test may paint twice and see what was kept from the first time.
 */
#include "engine/canvas/Canvas.h"

#include <fstream>

#include "engine/data/Resources.h"
#include "engine/gl/FrameStats.h"
#include "engine/gl/GpuBuffer.h"
#include "engine/gl/RenderTarget.h"
#include "engine/gl/Shader.h"
#include "engine/gl/VertexArray.h"
#include "support/DrawingTest.h"

namespace tarnwick {
namespace {

constexpr glm::ivec4 BLACK{0, 0, 0, 255}, RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255},
    BLUE{0, 0, 255, 255}, WHITE{255, 255, 255, 255};
const ShapeStyle RED_BOX = ShapeStyle::Flat({1, 0, 0, 1});
constexpr Rect EVERYWHERE{0, 0, 100, 100};

// Allows a difference of 4 out of 255 in each channel, alpha included, for colours that come from
// blending or a gradient. Plain colours are compared exactly.
MATCHER_P(IsAbout, color, "") {
    return glm::all(glm::lessThanEqual(glm::abs(arg - color), glm::ivec4(4)));
}

// A canvas of 100 by 100 units on a target of 200 by 200 pixels.
class CanvasTest : public DrawingTest {
protected:
    // The counters are reset first, so they cover one painting only, and the target is read only
    // after End has closed the drawing.
    void Paint(const std::function<void()>& draw) {
        FrameStats::current() = {};
        _target.Clear({0, 0, 0, 1});
        canvas.Begin(_target, {100, 100});
        draw();
        canvas.End();
        _picture = _target.Read();
    }
    // One unit is two pixels, and y runs downwards. The last pixel of a row is at 99.5, which
    // gives 199; 100 would give 200 and lie outside the bitmap.
    glm::ivec4 At(float x, float y) const { return _picture.At(int(2 * x), int(2 * y)); }

    Canvas canvas;

private:
    RenderTarget _target{{200, 200}, RenderTarget::Kind::FLAT};
    Bitmap _picture;
};

TEST_F(CanvasTest, AStretchedBoxKeepsItsInkLipCornersAndGradient) {
    Paint([&] {
        canvas.DrawBox(EVERYWHERE, {.top = {0, 0, 0, 1},
                                    .bottom = {1, 0, 0, 1},
                                    .radius = 12,
                                    .lip = {0, 1, 0, 1},
                                    .lipHeight = 6,
                                    .ink = {0, 0, 1, 1},
                                    .inkWidth = 3});
    });
    // The corner's circle has its centre at (12, 12), and (1, 1) is about 15.6 away from it,
    // beyond the radius of 12, so the background shows.
    EXPECT_EQ(At(1, 1), BLACK);
    EXPECT_EQ(At(0, 50), BLUE);
    EXPECT_EQ(At(99.5f, 50), BLUE);
    // 94 lies above the 3 units of ink at the bottom edge and within the lip.
    EXPECT_EQ(At(50, 94), GREEN);
    EXPECT_THAT(At(50, 50), IsAbout(glm::ivec4(128, 0, 0, 255)));
    EXPECT_NEAR(At(50, 25).r, 64, 10);
}

TEST_F(CanvasTest, StateAddsUpAndIsRestored) {
    Paint([&] {
        {
            const Canvas::Scope scope(canvas);
            canvas.Clip({0, 0, 50, 50});
            canvas.Transform(Affine::Translation({25, 0}));
            // This clip is given in moved units, so it spans 25 to 125 in x. Together with the
            // first clip, 25 to 50 in x and 0 to 50 in y are left, and the samples at 24 and 51
            // lie just outside.
            canvas.Clip(EVERYWHERE);
            canvas.MultiplyAlpha(0.5f);
            canvas.DrawBox({-100, 0, 300, 100}, RED_BOX);
        }
        // The scope has ended, so this box is neither moved, clipped nor faded. Adding cyan to its
        // red gives white.
        canvas.DrawBox({0, 60, 20, 20}, RED_BOX);
        canvas.SetAdditive();
        canvas.DrawBox({0, 60, 20, 20}, ShapeStyle::Flat({0, 1, 1, 1}));
        canvas.SetGreyed();
        canvas.DrawBox({60, 60, 20, 20}, RED_BOX);
    });
    EXPECT_THAT(At(30, 30), IsAbout(glm::ivec4(128, 0, 0, 255)));
    for (Vec2 outside : {Vec2(24, 30), Vec2(51, 30), Vec2(30, 51)})
        EXPECT_EQ(At(outside.x, outside.y), BLACK);
    EXPECT_EQ(At(10, 70), WHITE);
    // Red greyed by its brightness is 0.299 * 255, about 76.
    EXPECT_THAT(At(70, 70), IsAbout(glm::ivec4(76, 76, 76, 255)));
    // Clips, alpha, adding and greying must not split the batch: the four boxes go out in one draw
    // call.
    EXPECT_EQ(FrameStats::current().drawCalls, 1);
}

TEST_F(CanvasTest, FillsCoverTheirShare) {
    using enum Fill::Method;
    // The quarters that are drawn: top right, bottom right, bottom left, top left.
    const std::pair<Fill, std::string> cases[] = {
        {{FROM_LEFT, 0.5f}, "..##"},    {{FROM_RIGHT, 0.5f}, "##.."},
        {{FROM_TOP, 0.5f}, "#..#"},     {{FROM_BOTTOM, 0.5f}, ".##."},
        {{RADIAL, 0.25f}, "#..."},      {{RADIAL, 0.75f}, "###."},
        {{RADIAL, 0.25f, 180}, "..#."}, {{RADIAL, 0.75f, 0, false}, ".###"},
        {{RADIAL, 0}, "...."},          {{FROM_LEFT, 7}, "####"}};
    // A radial fill starts at the top and runs clockwise unless told otherwise: 0.25 shows the top
    // right, a start of 180 degrees moves that to the bottom left, and 0.75 the other way round
    // leaves out the top right. An amount of 7 counts as full.
    for (const auto& [fill, expected] : cases) {
        Paint([&] { canvas.DrawBox(EVERYWHERE, RED_BOX, fill); });
        std::string seen;
        for (Vec2 at : {Vec2(80, 30), Vec2(80, 70), Vec2(20, 70), Vec2(20, 30)})
            seen += At(at.x, at.y) == RED ? '#' : '.';
        EXPECT_EQ(seen, expected);
    }
}

TEST_F(CanvasTest, PicturesAreUprightAndAMissingOneIsReported) {
    const TempFolder folder;
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the canvas looks for it.
    std::ofstream(folder.path() / "Flag.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 2"><rect width="4" height="2" )"
           R"(fill="blue"/><rect width="2" height="1" fill="red"/></svg>)";
    Resources::SetRoot(folder.path());
    Paint([&] {
        canvas.DrawPicture("Flag", EVERYWHERE);
        canvas.DrawPicture("Absent", EVERYWHERE);
    });
    // The red quarter's inner corner lies in the middle of the canvas. Samples 2 units to either
    // side of it would change colour if the picture were mirrored or upside down.
    EXPECT_EQ(At(48, 48), RED);
    EXPECT_EQ(At(52, 48), BLUE);
    EXPECT_EQ(At(48, 52), BLUE);
    EXPECT_THAT(Resources::Missed(), testing::Contains("Absent.svg"));
    // The root is shared beyond this test, so it is put back before the folder goes. The checks
    // above are EXPECT and not ASSERT, so this line is reached even when one fails.
    Resources::SetRoot({});
}

// A green triangle, drawn as a model is, by way of the device.
class GreenTriangle {
public:
    GreenTriangle() {
        _corners.Upload(std::array{Vec2(0, 0), Vec2(60, 0), Vec2(0, 60)});
        _triangle.SetVertices(_corners, sizeof(Vec2), {{0, 2, 0}});
    }
    void Draw(const CanvasView& view) const {
        _shader.Use();
        // The canvas supplies the matrix, so the same corners land in the right place whichever
        // target the canvas has chosen.
        _shader.Set("toClip", view.toClip);
        _triangle.Draw(3);
    }

private:
    Shader _shader{
        "layout(location = 0) in vec2 at; uniform mat4 toClip;"
        "void main() { gl_Position = toClip * vec4(at, 0.0, 1.0); }",
        "out vec4 color; void main() { color = vec4(0.0, 1.0, 0.0, 1.0); }"};
    GpuBuffer _corners;
    VertexArray _triangle;
};

using DrawOnCanvas = void (Canvas::*)(const Rect&, const std::function<void(const CanvasView&)>&);

// Drawn straight onto the target or by way of a target of its own, what the device draws lies in
// the same place.
TEST_F(CanvasTest, AModelLiesInDrawingOrderUnderTheTransformAndTheClip) {
    const GreenTriangle triangle;
    for (const DrawOnCanvas way : {&Canvas::Draw3D, &Canvas::DrawFlat}) {
        Paint([&] {
            canvas.DrawBox(EVERYWHERE, RED_BOX);
            // Set before the transform, so it stays at 0 to 60 in x, while the triangle's corners
            // move to (20, 10), (80, 10) and (20, 70).
            canvas.Clip({0, 0, 60, 90});
            canvas.Transform(Affine::Translation({20, 10}));
            (canvas.*way)({0, 0, 60, 60}, [&](const CanvasView& view) { triangle.Draw(view); });
            canvas.DrawBox({0, 0, 5, 5}, ShapeStyle::Flat({0, 0, 1, 1}));
        });
        EXPECT_EQ(At(22, 12), BLUE);
        EXPECT_EQ(At(55, 12), GREEN);
        EXPECT_EQ(At(22, 60), GREEN);
        // Less the shift, this point is (35, 50). Its sum of 85 is beyond the slanted edge, where
        // x + y = 60.
        EXPECT_EQ(At(55, 60), RED);
        // Less the shift, this point is (45, 2), which is inside the triangle, so only the clip at
        // 60 can keep it red.
        EXPECT_EQ(At(65, 12), RED);
    }
}

// What draws straight onto the target cannot fade or tint itself, so the canvas does it.
TEST_F(CanvasTest, AFlatDrawingFadesGreysAndTintsAsAModelDoes) {
    const GreenTriangle triangle;
    const std::pair<std::function<void()>, glm::ivec4> cases[] = {
        {[&] { canvas.MultiplyAlpha(0.5f); }, {128, 128, 0, 255}},
        {[&] { canvas.Tint({0.5f, 0.5f, 0.5f, 1}); }, {0, 128, 0, 255}},
        {[&] { canvas.SetGreyed(); }, {150, 150, 150, 255}}};
    // State set in one round must not reach the next: if the alpha of 0.5 stayed, the tinted case
    // would let the red box show through.
    for (const auto& [state, expected] : cases) {
        Paint([&] {
            canvas.DrawBox(EVERYWHERE, RED_BOX);
            state();
            canvas.DrawFlat(EVERYWHERE, [&](const CanvasView& view) { triangle.Draw(view); });
        });
        EXPECT_THAT(At(10, 10), IsAbout(expected));
        // The drawing's rectangle covers the canvas, but where the triangle does not reach, the
        // red beneath must stay as it was.
        EXPECT_EQ(At(90, 90), RED);
    }
}

TEST_F(CanvasTest, NewNumbersThatPulseRasteriseNothing) {
    const TextPaint paint{.outline = {0, 0, 1, 1}, .outlineWidth = 2};
    Paint([&] { canvas.DrawText(TextLayout("0123456789", {.size = 12}), {0, 0}, paint); });
    // The first painting has rasterised the ten digits with their outline, and this count must not
    // move after it.
    const int rasterised = canvas.rasterisedCount();
    Paint([&] {
        for (int i = 0; i < 50; ++i) {
            const Canvas::Scope scope(canvas);
            // The scales run from 0.8 to about 1.14, so digits rasterised at one size have to
            // serve at others.
            canvas.Transform(Affine::Scaling(Vec2(0.8f + i * 0.007f)));
            canvas.DrawText(TextLayout(std::to_string(i * 977), {.size = 12}), {i, i}, paint);
        }
    });
    EXPECT_EQ(canvas.rasterisedCount(), rasterised);
    EXPECT_EQ(FrameStats::current().drawCalls, 1);
    // The numbers hold 235 digits. One quad for each would make 470 triangles, so passing 800
    // takes more than one quad a digit.
    EXPECT_GT(FrameStats::current().triangles, 800);
}

TEST_F(CanvasTest, WhatWasDrawnSurvivesTheAtlasFillingUp) {
    Paint([&] {
        canvas.DrawBox({0, 0, 10, 10}, RED_BOX);
        // The tiny steps of blue make each ellipse a different style, yet at most 119 * 1e-5 * 255
        // = 0.3 of a level, so the pixels still read as plain green.
        for (int i = 0; i < 120; ++i)
            canvas.DrawEllipse({50, 50, 250, 250}, ShapeStyle::Flat({0, 1, i * 1e-5f, 1}));
        canvas.DrawBox({20, 0, 10, 10}, RED_BOX);
    });
    // More than one draw call shows that the batch was cut on the way; the box from before the
    // cuts and the one after them must both be there.
    EXPECT_GT(FrameStats::current().drawCalls, 1);
    EXPECT_EQ(At(5, 5), RED);
    EXPECT_EQ(At(25, 5), RED);
    EXPECT_EQ(At(98, 98), GREEN);
}

// Turning rays showed thin lines along their square's edges, in the colours of other pictures that
// had lain on the atlas page beside them before it started afresh.
TEST_F(CanvasTest, ATurnedPictureShowsNothingOfWhatLayBesideItOnTheAtlas) {
    const TempFolder folder;
    std::ofstream(folder.path() / "Streak.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 48 1">)"
           R"(<rect y="0.4" width="48" height="0.2" fill="red"/></svg>)";
    Resources::SetRoot(folder.path());
    Paint([&] {
        // Enough large green rasters to start the page afresh twice, so that it is full of them.
        for (int i = 0; i < 120; ++i)
            canvas.DrawEllipse({50, 50, 250, 250}, ShapeStyle::Flat({0, 1, i * 1e-5f, 1}));
        canvas.Transform(Affine::Rotation(10));
        canvas.DrawPicture("Streak", {-60, 10, 240, 5});
    });
    // The ellipses begin at 50 in both directions, so above y = 45 green can only have come in
    // with the turned picture. Steps of half a unit visit each pixel once.
    int greenPixels = 0;
    for (float y = 0; y < 45; y += 0.5f)
        for (float x = 0; x < 100; x += 0.5f) greenPixels += At(x, y).g > 8;
    EXPECT_EQ(greenPixels, 0);
    // The streak's middle line is at y = 12.5 before the turn. Turned by 10 degrees about the
    // origin, it passes x = 50 at about y = 21.5.
    EXPECT_THAT(At(50, 21.5f), IsAbout(RED)) << "the streak itself";
    Resources::SetRoot({});
}

}  // namespace
}  // namespace tarnwick
