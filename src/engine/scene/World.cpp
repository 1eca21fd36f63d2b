/*
 * Owns the root objects and runs the building and clearing of scenes. SceneObject hands roots over
 * through AddRoot and takes them back through TakeRoot, which keeps each root's _slot equal to its
 * index. Searches and teardown work on copies from Roots, so objects may come and go meanwhile.
 */
#include "engine/scene/World.h"

namespace tarnwick {

List<Ref<SceneObject>> World::Roots() const {
    List<Ref<SceneObject>> roots;
    for (const auto& root : _roots) roots.Add(root.get());
    // TakeRoot shuffles _roots, while ids grow with each object made, so sorting by id restores
    // the order of creation.
    roots.Sort([](const auto& a, const auto& b) { return a->id() < b->id(); });
    return roots;
}

int World::ObjectCount() const {
    int count = 0;
    for (const auto& root : _roots) root->ForSubtree([&](SceneObject&) { ++count; });
    return count;
}

List<Ref<SceneObject>> World::ActiveObjects() const {
    List<Ref<SceneObject>> objects;
    for (const auto& root : Roots()) {
        if (!root->IsActiveInHierarchy()) continue;
        root->ForSubtree([&](SceneObject& each) {
            if (each.IsActiveInHierarchy()) objects.Add(each);
        });
    }
    return objects;
}

Ref<SceneObject> World::FindByName(std::string_view name) const {
    return ActiveObjects().FindOrEmpty([&](const auto& each) { return each->name == name; });
}

List<Ref<SceneObject>> World::FindByTag(std::string_view tag) const {
    return ActiveObjects().Where([&](const auto& each) { return each->tag == tag; });
}

void World::Populate(const std::function<void()>& build) {
    _populating = true;
    Guard("building a scene", build);
    // Switched off before the hooks run, so that roots they create wake at once instead of being
    // held.
    _populating = false;
    const auto made = std::exchange(_heldBack, {});
    // All are active before the first wakes, so that its search finds the others.
    for (const auto& object : made) {
        object->_dormant = false;
        object->MarkActivity();
    }
    for (const auto& object : made) object->NotifyActivity();
}

bool World::HoldWake(SceneObject& object) {
    if (_populating) _heldBack.Add(object);
    return _populating;
}

// Destroy steps may leave new objects behind, or give some back to a pool that outlives the scene.
void World::DestroyScene() {
    for (bool destroyedAny = true; destroyedAny;) {
        destroyedAny = false;
        for (const auto& root : Roots()) {
            // A root in the copy may be gone already, destroyed by the hooks of an earlier one.
            // Passes repeat until one finds nothing to destroy.
            if (!root || root->IsKeptAcrossScenes()) continue;
            root->Destroy();
            destroyedAny = true;
        }
    }
}

// What is kept across scenes serves the rest, and so goes last, the youngest first.
void World::DestroyAll() {
    DestroyScene();
    while (!_roots.empty()) {
        const auto roots = Roots();
        std::for_each(roots.rbegin(), roots.rend(), [](const auto& root) { root->Destroy(); });
    }
}

void World::AddRoot(std::unique_ptr<SceneObject> object) {
    object->_slot = _roots.size();
    _roots.push_back(std::move(object));
}

std::unique_ptr<SceneObject> World::TakeRoot(SceneObject& object) {
    // The last root fills the gap: taking A out of [A, B, C] leaves [C, B], with C now at slot 0.
    // Nothing else has to move.
    _roots.back()->_slot = object._slot;
    std::swap(_roots[object._slot], _roots.back());
    std::unique_ptr<SceneObject> taken = std::move(_roots.back());
    _roots.pop_back();
    return taken;
}

}  // namespace tarnwick
