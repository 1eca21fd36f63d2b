/*
 * Draws the world, or a sheet of views of one object, into the bound target. Both ways make a
 * Viewpoint, let GatherRenderers fill a DrawList for it, and hand that list with a matrix to the
 * shared Painter. A sheet gathers its object repeatedly: once to choose the layout, then in each
 * panel to measure it and again to draw it. A template is drawn through a copy that is destroyed
 * afterwards.
 */
#include "engine/draw/SceneDrawing.h"

#include "engine/draw/Camera.h"
#include "engine/draw/Painter.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/draw/Template.h"
#include "engine/draw/UiHolder.h"
#include "engine/gl/Gl.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"

namespace tarnwick {
namespace {

constexpr Color SHEET_COLOR = Color::Hex(0x8ed35f);
constexpr float BATTLE_PITCH = 55;
// At this scale 19.2 units fill the height of the screen.
constexpr float BATTLE_PIXELS_PER_UNIT = Screen::HEIGHT / (2 * 9.6f);
constexpr float SHEET_INK_PIXELS = 2.6f;
constexpr float SHEET_DEPTH_PIXELS = 5000;
constexpr float EFFECT_PREVIEW_SECONDS = 0.2f;

// One view on a sheet, in pixels from the bottom left corner.
struct Panel {
    Vec2 center;
    Vec2 room;
    float pitch;
    float yaw;
    bool trueSize = false;
};

constexpr Panel PANELS[] = {
    {{180, 1030}, {330, 460}, BATTLE_PITCH, 180},
    {{540, 1030}, {330, 460}, BATTLE_PITCH, 0},
    {{120, 660}, {240, 260}, BATTLE_PITCH, 180, true},
    {{360, 660}, {240, 260}, BATTLE_PITCH, 90, true},
    {{600, 660}, {240, 260}, BATTLE_PITCH, 0, true},
    {{180, 270}, {330, 490}, 0, 180},
    {{540, 270}, {330, 490}, 15, 215},
};

// For what would be lost in those, such as a floor.
constexpr float WIDEST_FIGURE = 8;
constexpr Panel WIDE_PANELS[] = {
    {{360, 750}, {710, 1030}, BATTLE_PITCH, 0},
    {{360, 120}, {710, 220}, 0, 180},
};

void ClearTo(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

Viewpoint LookingAlong(Quat rotation) {
    return {rotation * Math::RIGHT, rotation * Math::UP, rotation * Math::FORWARD};
}

void DrawPanel(const SceneObject& object, const Panel& panel) {
    const Quat rotation = Math::Euler(panel.pitch, panel.yaw, 0);
    const Mat4 toView = glm::mat4_cast(glm::inverse(rotation));
    Viewpoint view = LookingAlong(rotation);
    // The first list only serves to measure. The zoom depends on the extent, and the ink width on
    // the zoom, so the list to be painted can only be gathered afterwards.
    DrawList measured(view);
    GatherRenderers(object, measured);
    const Extent box = measured.extent().Transformed(toView);
    if (box.empty()) return;

    // The lower limit avoids a division by zero for something seen edge on. A view of 2 by 4 units
    // in a room of 330 by 460 fits at 165 and 115 pixels per unit, and the smaller wins.
    const Vec2 fit = panel.room / glm::max(Vec2(box.size()), 0.01f);
    float zoom = std::min(fit.x, fit.y);
    if (panel.trueSize) {
        // At true size the figure may overflow its room, but one that would need less than half
        // the battle's scale to fit is left out.
        if (zoom < BATTLE_PIXELS_PER_UNIT / 2) return;
        zoom = BATTLE_PIXELS_PER_UNIT;
    } else {
        view.closeUp = true;
        // Ink is measured in units, so dividing by the zoom caps it in pixels. At 115 pixels per
        // unit it is at most about 0.023 units wide.
        view.inkWidth = std::min(view.inkWidth, SHEET_INK_PIXELS / zoom);
    }
    DrawList list(view);
    GatherRenderers(object, list);
    const Mat4 lens = glm::orthoLH_NO<float>(0, Screen::WIDTH, 0, Screen::HEIGHT,
                                             -SHEET_DEPTH_PIXELS, SHEET_DEPTH_PIXELS);
    // Read from right to left: a point is turned into the view, moved so that the box's middle is
    // at the origin, scaled to pixels, moved to the panel's middle, and then projected.
    const Mat4 toPanel = glm::scale(glm::translate(lens, Vec3(panel.center, 0)), Vec3(zoom));
    GlobalState<Painter>().Paint(list, glm::translate(toPanel, -box.center()) * toView);
}

}  // namespace

void DrawWorld() {
    const Ref<Camera> camera = Camera::main();
    ClearTo(camera ? camera->backgroundColor : Color::Hex(0));
    if (!camera) return;

    Viewpoint view = LookingAlong(camera->object().rotation());
    view.cull = camera->WorldToClip();
    DrawList list(view);
    for (const auto& root : World::inst()->Roots()) {
        // Interface objects are skipped at the roots, so nothing below them is gathered either.
        if (!UiHolder::Holds(*root)) GatherRenderers(*root, list, camera->hiddenLayer);
    }
    GlobalState<Painter>().Paint(list, *view.cull);
}

void DrawSheet(const SceneObject& object) {
    ClearTo(SHEET_COLOR);
    DrawList measured({});
    GatherRenderers(object, measured);
    using Panels = std::span<const Panel>;
    const bool wide = measured.extent().size().x > WIDEST_FIGURE;
    for (const Panel& panel : wide ? Panels(WIDE_PANELS) : Panels(PANELS)) DrawPanel(object, panel);
}

void DrawTemplateSheet(const Template& source) {
    const Ref<SceneObject> copy = source.InstantiateLooks();
    for (const auto& system : copy->FindAllInChildren<ParticleSystem>()) {
        system->Play(false);
        // A looping effect runs for its longest particle lifetime, so that it is seen in full
        // flow; one that plays once is caught early, before it has faded.
        system->Simulate(system->loop ? system->lifetime.max : EFFECT_PREVIEW_SECONDS);
    }
    DrawSheet(*copy);
    copy->Destroy();
}

}  // namespace tarnwick
