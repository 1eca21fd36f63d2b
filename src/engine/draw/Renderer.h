#pragma once

#include <optional>

#include "engine/draw/Material.h"
#include "engine/scene/Behaviour.h"

namespace tarnwick {

class DrawList;

// A component that can be seen. While it is running, it is asked to add itself to each frame that
// is drawn; many frames are not, so `Draw` only reads.
class Renderer : public Behaviour {
public:
    virtual void Draw(DrawList& list) const = 0;

    template <class V>
    void Fields(V& visit) {
        material.Fields(visit);
    }

    Material material;
};

// Adds the running renderers of an object and of all below it.
void GatherRenderers(const SceneObject& root, DrawList& list, std::optional<int> hiddenLayer = {});

// The value at `t`, from 0 to 1, of keys that are spread evenly over that range.
template <class T>
T SampleEvenly(const List<T>& keys, float t, T withoutKeys) {
    if (keys.Count() < 2) return keys.empty() ? withoutKeys : keys[0];
    const float place = Math::Clamp01(t) * (keys.Count() - 1);
    const int index = std::min(static_cast<int>(place), keys.Count() - 2);
    return Math::Lerp(keys[index], keys[index + 1], place - index);
}

}  // namespace tarnwick
