#pragma once

#include <functional>

#include "engine/core/Global.h"
#include "engine/scene/SceneObject.h"

namespace tarnwick {

// Owns the objects that have no parent: those of the active scene, and those kept across scenes.
class World : public Global<World> {
public:
    List<Ref<SceneObject>> Roots() const;
    int ObjectCount() const;

    // These search active objects only.
    Ref<SceneObject> FindByName(std::string_view name) const;
    List<Ref<SceneObject>> FindByTag(std::string_view tag) const;
    template <class T>
    List<Ref<T>> FindAll() const {
        List<Ref<T>> found;
        for (const auto& object : ActiveObjects()) found.AddRange(object->FindAll<T>());
        return found;
    }
    template <class T>
    Ref<T> Find() const {
        const auto found = FindAll<T>();
        return found.empty() ? nullptr : found[0];
    }

    // No object that `build` makes wakes before all of them exist.
    void Populate(const std::function<void()>& build);
    void DestroyScene();
    void DestroyAll();

private:
    friend class SceneObject;

    List<Ref<SceneObject>> ActiveObjects() const;
    void AddRoot(std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> TakeRoot(SceneObject& object);
    bool HoldWake(SceneObject& object);

    std::vector<std::unique_ptr<SceneObject>> _roots;
    List<Ref<SceneObject>> _heldBack;
    bool _populating = false;
    int _lastId = 0;
};

}  // namespace tarnwick
