/*
 * Tells where the guide's pointer stands, what it points at and what it hides. ShownGuidePointer
 * finds it by walking the widgets and testing that it can be reached; the other functions take the
 * pointer that it gives. They measure the widgets as they stand at the call, so frames that move
 * things must have run before.
 */
#include "support/game/GuidePointer.h"

#include <functional>

#include "engine/core/Fault.h"
#include "engine/core/Format.h"
#include "game/ui/UIGuideFrame.h"
#include "playtest/Driver.h"
#include "widgets/Button.h"
#include "widgets/Stage.h"
#include "widgets/TextField.h"
#include "widgets/UiRoot.h"
#include "widgets/Window.h"

namespace tarnwick {

const UIGuideFrame* ShownGuidePointer(const Driver& driver) {
    const UIGuideFrame* found = nullptr;
    const std::function<void(const Widget&)> visit = [&](const Widget& widget) {
        if (!widget.IsShownOnStage()) return;
        // The walk goes on after a match, so the last pointer in the order of the children wins.
        if (const auto* pointer = dynamic_cast<const UIGuideFrame*>(&widget)) found = pointer;
        if (const auto* container = dynamic_cast<const Container*>(&widget)) {
            for (const auto& child : container->children()) visit(*child);
        }
    };
    visit(driver.Find(""));
    if (!found) return nullptr;
    // A pointer with something else lying over it counts as not shown. The hit may land on a
    // neighbour of the pointer instead, so it is enough that it lies inside the pointer's parent.
    const Ref<Widget> taker = Stage::inst()->HitTest(found->RectOnStage().centre());
    return taker && taker->IsInside(found->parent()) ? found : nullptr;
}

Vec2 PointedAt(const UIGuideFrame& pointer) {
    if (pointer.imgFinger->visible()) return pointer.grpFinger->RectOnStage().centre();
    return pointer.RectOnStage().centre();
}

List<std::string> WhatItCovers(const UIGuideFrame& pointer, bool words) {
    List<Rect> pictures;
    if (pointer.imgFinger->visible()) pictures.Add(pointer.imgFinger->RectOnStage());
    if (const Widget& arrow = *pointer.FindChild("imgArrow"); arrow.visible()) {
        pictures.Add(arrow.RectOnStage());
    }
    const Ref<const Widget> target = pointer.target();
    List<std::string> covered;
    // The centre of each thing covered, in step with `covered`.
    List<Vec2> places;
    // Less than this much across is an edge brushed, not a thing covered.
    constexpr float BRUSH = 6;
    const auto note = [&](const Rect& thing, const Widget& widget) {
        for (const Rect& picture : pictures) {
            const Rect shared = Intersection(picture, thing);
            // Both sides must pass the limit: a shared strip of 40 by 5 is left out, one of 7 by 7
            // is noted.
            if (shared.width > BRUSH && shared.height > BRUSH) {
                covered.Add(Format("{0} \"{1}\" at ({2}, {3})", widget.name, widget.text(), thing.x,
                                   thing.y));
                places.Add(thing.centre());
            }
        }
    };
    // Climbs to the layer that holds the pointer, the direct child of the root, to compare it with
    // the root's children below.
    Ref<const Widget> screen = &pointer;
    while (screen->parent() && screen->parent() != UiRoot::inst()) screen = screen->parent();
    const std::function<void(const Widget&)> visit = [&](const Widget& widget) {
        if (!widget.IsShownOnStage() || &widget == &pointer) return;
        // The target, the buttons around it and those within it are meant to be pointed at, so
        // they do not count. Without a target no button is noted, only texts.
        if (dynamic_cast<const Button*>(&widget) && target && !target->IsInside(&widget) &&
            !widget.IsInside(target)) {
            // A button counts where a tap on it would reach it.
            const Rect place = widget.RectOnStage();
            const Ref<Widget> taker = Stage::inst()->HitTest(place.centre());
            if (taker && taker->IsInside(&widget)) note(place, widget);
        }
        if (const auto* text = dynamic_cast<const TextField*>(&widget);
            words && text && !text->text().empty()) {
            note(text->LocalRectToStage(text->lettersRect()), widget);
        }
        if (const auto* container = dynamic_cast<const Container*>(&widget)) {
            for (const auto& child : container->children()) visit(*child);
        }
    };
    // What lies under the pointer's window is out of sight where the window stands, and all of it
    // behind a dim.
    const Ref<const Window> window = screen.As<const Window>();
    bool beneath = true;
    for (const Ref<Widget>& layer : UiRoot::inst()->children()) {
        // Cleared before the layer is visited, so the pointer's own window counts in full, as do
        // the layers after it. Other windows are passed over wherever they stand.
        if (layer == screen) beneath = false;
        if (layer != screen && layer.As<Window>()) continue;
        if (!window || !beneath) {
            visit(*layer);
        } else if (!window->modal()) {
            const int before = covered.Count();
            visit(*layer);
            // Only what this layer has added is looked at, from the end, so that a removal does
            // not shift the entries still to come: with 2 before and 5 now, 4, 3 and 2 are
            // checked.
            for (int index = covered.Count() - 1; index >= before; --index) {
                if (!window->RectOnStage().Contains(places[index])) continue;
                covered.RemoveAt(index);
                places.RemoveAt(index);
            }
        }
    }
    return covered;
}

// Climbs from the pointer's parent. A window ends the climb at once, even if a frame was met on
// the way; with neither window nor frame above, the result is empty.
std::string ScreenOf(const UIGuideFrame& pointer) {
    std::string page;
    for (Ref<Container> holder = pointer.parent(); holder; holder = holder->parent()) {
        const Container& widget = *holder;
        const std::string name = TypeName(typeid(widget));
        if (holder.As<Window>()) return name;
        // Pages and their parts are frames; the outermost is the page.
        if (name.starts_with("UI") && name.ends_with("Frame")) page = name;
    }
    return page;
}

}  // namespace tarnwick
