/*
 * Walks an object and its children depth first and has the running renderers add themselves to a
 * draw list; a branch that is inactive or on the hidden layer is left out whole.
 */
#include "engine/draw/Renderer.h"

namespace tarnwick {

void GatherRenderers(const SceneObject& root, DrawList& list, std::optional<int> hiddenLayer) {
    if (!root.IsActiveInHierarchy() || root.layer == hiddenLayer) return;
    root.ForComponents([&](const Component& component) {
        const auto* renderer = CastComponent<const Renderer>(&component);
        if (renderer && renderer->IsRunning())
            GuardStep(component, "draw", [&] { renderer->Draw(list); });
    });
    for (int i = 0; i < root.childCount(); ++i)
        GatherRenderers(*root.ChildAt(i), list, hiddenLayer);
}

}  // namespace tarnwick
