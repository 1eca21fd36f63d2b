#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace tarnwick {

// Returns an effect to its battle pool once its particles have played.
class AutoPushEffectToPool : public Behaviour {
public:
    explicit AutoPushEffectToPool(std::string poolPath) : path(std::move(poolPath)) {}

    // Takes an effect from its pool and lets it play there. Empty if there is no such pool.
    static Ref<SceneObject> Play(const std::string& path, Vec3 position);
    // It moves with that object, in whose space the position and the scale are.
    static Ref<SceneObject> PlayOn(SceneObject& parent, const std::string& path, Vec3 localPosition,
                                   float localScale = 1);
    // Returns those that are playing on it, as must be done before it is pooled itself.
    static void RemoveAllOn(SceneObject& parent);

    // Also takes this component off, so that the object's next use starts afresh.
    void RemoveSelf();

    std::string path;

protected:
    void OnStart() override;
};

}  // namespace tarnwick
