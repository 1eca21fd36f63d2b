#pragma once

#include "engine/core/List.h"
#include "engine/scene/Component.h"

namespace tarnwick {

// The running components of one kind, for a system that visits them in a phase of its own. They
// join when enabled and drop out by themselves. One that joins during a pass waits for the next.
template <class T>
class RunningList {
public:
    void Add(T& component) {
        if (!_components.Contains(&component)) _components.Add(component);
    }

    template <class F>
    void ForEach(std::string_view step, F visit) {
        _components.RemoveIf([](const Ref<T>& each) { return !each || !each->IsRunning(); });
        for (int index = 0, count = _components.Count(); index < count; ++index) {
            T& component = *_components[index];
            if (component.IsRunning()) GuardStep(component, step, [&] { visit(component); });
        }
    }

private:
    List<Ref<T>> _components;
};

}  // namespace tarnwick
