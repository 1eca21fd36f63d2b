#pragma once

#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"

namespace tarnwick {

class Json;

// A tree of objects and components to make copies of: a hero, a bullet, a floor, an effect. Those
// under assets/templates/ are packed as "<path>.template"; docs/assets.md has their format.
class Template {
public:
    // Loaded once and kept. Null, and a recorded miss, when there is none.
    static const Template* Load(const std::string& path);
    // Asking is no miss.
    static bool Exists(const std::string& path);
    // The paths of those in a folder and below it, sorted.
    static List<std::string> PathsIn(const std::string& folder);

    Template(std::string path, const Json& packed);
    ~Template();

    const std::string& path() const { return _path; }
    // The last part of the path.
    const std::string& name() const;

    // A copy named "<name>(Clone)". None of it wakes before all of it is made and configured.
    Ref<SceneObject> Instantiate(Ref<SceneObject> parent = nullptr) const;
    // It wakes at this place in the world.
    Ref<SceneObject> Instantiate(Vec3 position, Quat rotation,
                                 Ref<SceneObject> parent = nullptr) const;
    // A copy in which only the renderers run, to be looked at outside its scene.
    Ref<SceneObject> InstantiateLooks() const;

    // A copy that never wakes, for reading tags and components. Changing it changes no other copy.
    const SceneObject& prototype() const;

private:
    struct Node;

    Ref<SceneObject> MakeDormant(Ref<SceneObject> parent) const;

    std::string _path;
    std::unique_ptr<const Node> _root;
    mutable Ref<SceneObject> _prototype;
};

}  // namespace tarnwick
