#include "support/game/GuidePointer.h"

#include <functional>

#include "game/ui/UIGuideFrame.h"
#include "playtest/Driver.h"
#include "widgets/Stage.h"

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

}  // namespace tarnwick
