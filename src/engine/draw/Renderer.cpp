#include "engine/draw/Renderer.h"

namespace tarnwick {

void GatherRenderers(const SceneObject& root, DrawList& list) {
    if (!root.IsActiveInHierarchy()) return;
    root.ForComponents([&](const Component& component) {
        const auto* renderer = dynamic_cast<const Renderer*>(&component);
        if (renderer && renderer->IsRunning())
            GuardStep(component, "draw", [&] { renderer->Draw(list); });
    });
    for (int i = 0; i < root.childCount(); ++i) GatherRenderers(*root.ChildAt(i), list);
}

}  // namespace tarnwick
