/*
 * Draws the game off screen, for pictures to look at and to measure the cost of drawing. Each way
 * in opens the display first, has the compositor draw into a target, and reads that back as a
 * bitmap or a PNG file. Shots show the game as it stands, whereas templates and components are
 * drawn by themselves.
 */
#include <chrono>

#include "app/Compositor.h"
#include "engine/core/Fault.h"
#include "engine/draw/SceneDrawing.h"
#include "engine/draw/Template.h"
#include "engine/platform/Screen.h"
#include "playtest/Driver.h"
#include "widgets/Stage.h"
#include "widgets/UiRoot.h"
#include "widgets/package/UiPackage.h"

namespace tarnwick {
namespace {

constexpr Vec2i PICTURE_SIZE{Screen::WIDTH, Screen::HEIGHT};
// Long enough for the transitions that play by themselves to end.
constexpr double COMPONENT_SETTLE_SECONDS = 1.5;
constexpr ShapeStyle COMPONENT_GROUND{.top = Color::Hex(0x5a6a9c), .bottom = Color::Hex(0x39446e)};

FrameStats Save(const RenderTarget& picture, const std::string& file) {
    picture.Read().SavePng(file);
    return FrameStats::current();
}

}  // namespace

FrameStats Driver::Shot(const std::string& file, int width) {
    return Save(DrawPicture(width), file);
}

Bitmap Driver::Picture(int width) { return DrawPicture(width).Read(); }

const RenderTarget& Driver::DrawPicture(int width) {
    if (width < 1 || width > Screen::WIDTH) Fail("a shot is 1 to {0} pixels wide", Screen::WIDTH);
    OpenDisplay();
    // Half the divisor is added so that the height rounds to the nearest pixel. On a screen of 720
    // by 1280, a width of 100 gives 128360 / 720 = 178, where the exact height is 177.8.
    const Vec2i size{width, (width * Screen::HEIGHT + Screen::WIDTH / 2) / Screen::WIDTH};
    return Compositor::inst()->DrawFrame(size);
}

double Driver::FrameTime(double seconds) {
    OpenDisplay();
    // At least one frame is run, so the mean never divides by zero.
    const int frames = std::max(1, static_cast<int>(seconds * Screen::FRAME_RATE));
    // Real time is measured here, as the game's own clock moves by a fixed amount each frame,
    // however long the drawing takes.
    const auto begin = std::chrono::steady_clock::now();
    for (int frame = 0; frame < frames; ++frame) {
        RunFrames(1);
        // Reading the picture back waits until it is drawn.
        Compositor::inst()->DrawFrame(PICTURE_SIZE).Read();
    }
    const std::chrono::duration<double, std::milli> spent =
        std::chrono::steady_clock::now() - begin;
    return spent.count() / frames;
}

FrameStats Driver::ShowTemplate(const std::string& path, const std::string& file) {
    const Template* source = Template::Load(path);
    if (!source) Fail("there is no template {0}", path);
    OpenDisplay();
    return Save(Compositor::inst()->Draw(PICTURE_SIZE, [&] { DrawTemplateSheet(*source); }), file);
}

FrameStats Driver::ShowComponent(const std::string& name, const std::string& file) {
    OpenDisplay();
    const Ref<Container> component = UiPackage::Create("ui://" + name);
    // It joins the root for the wait below, so that it is part of the running stage while its
    // transitions play.
    UiRoot::inst()->AddChild(component);
    component->Center();
    Wait(COMPONENT_SETTLE_SECONDS);
    const RenderTarget& picture =
        Compositor::inst()->Draw(PICTURE_SIZE, {}, UiRoot::inst()->size(), [&](Canvas& canvas) {
            canvas.DrawBox(UiRoot::inst()->bounds(), COMPONENT_GROUND);
            component->Draw(canvas);
        });
    component->Dispose();
    return Save(picture, file);
}

}  // namespace tarnwick
