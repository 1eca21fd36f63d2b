#include "app/Compositor.h"
#include "engine/draw/SceneDrawing.h"
#include "engine/draw/Template.h"
#include "engine/platform/Screen.h"
#include "playtest/Driver.h"

namespace tarnwick {
namespace {

constexpr Vec2i PICTURE_SIZE{Screen::WIDTH, Screen::HEIGHT};

FrameStats Save(const RenderTarget& picture, const std::string& file) {
    picture.Read().SavePng(file);
    return FrameStats::current();
}

} // namespace

FrameStats Driver::Shot(const std::string& file) {
    OpenDisplay();
    return Save(Compositor::inst()->DrawFrame(PICTURE_SIZE), file);
}

FrameStats Driver::ShowTemplate(const std::string& path, const std::string& file) {
    const Template* source = Template::Load(path);
    if (!source) Fail("there is no template {0}", path);
    OpenDisplay();
    return Save(Compositor::inst()->Draw(PICTURE_SIZE, [&] { DrawTemplateSheet(*source); }), file);
}

} // namespace tarnwick
