#include "support/game/GuidePointer.h"

#include <functional>

#include "engine/core/Fault.h"
#include "game/ui/UIGuideFrame.h"
#include "playtest/Driver.h"
#include "widgets/Stage.h"
#include "widgets/Window.h"

namespace tarnwick {

const UIGuideFrame* ShownGuidePointer(const Driver& driver) {
    const UIGuideFrame* found = nullptr;
    const std::function<void(const Widget&)> visit = [&](const Widget& widget) {
        if (!widget.IsShownOnStage()) return;
        if (const auto* pointer = dynamic_cast<const UIGuideFrame*>(&widget)) found = pointer;
        if (const auto* container = dynamic_cast<const Container*>(&widget)) {
            for (const auto& child : container->children()) visit(*child);
        }
    };
    visit(driver.Find(""));
    if (!found) return nullptr;
    const Ref<Widget> taker = Stage::inst()->HitTest(found->RectOnStage().centre());
    return taker && taker->IsInside(found->parent()) ? found : nullptr;
}

Vec2 PointedAt(const UIGuideFrame& pointer) {
    if (pointer.imgFinger->visible()) return pointer.grpFinger->RectOnStage().centre();
    return pointer.RectOnStage().centre();
}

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
