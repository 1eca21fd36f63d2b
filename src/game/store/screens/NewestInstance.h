#pragma once

#include "engine/core/Global.h"
#include "engine/core/List.h"
#include "engine/core/Owner.h"

namespace tarnwick {

// Knows which of the living objects of a class was built last. The store can be on the stage twice,
// as a page and in a window over it, and some requests are meant only for the copy in front.
template <class T>
class NewestInstance {
public:
    static void Add(Ref<T> instance) {
        List<Ref<T>>& instances = GlobalState<NewestInstance>()._instances;
        instances.RemoveIf([](const Ref<T>& other) { return !other; });
        instances.Add(std::move(instance));
    }

    static bool Is(const T* instance) {
        const List<Ref<T>>& instances = GlobalState<NewestInstance>()._instances;
        for (int i = instances.Count() - 1; i >= 0; --i) {
            if (instances[i]) return &*instances[i] == instance;
        }
        return false;
    }

private:
    List<Ref<T>> _instances;
};

}  // namespace tarnwick
