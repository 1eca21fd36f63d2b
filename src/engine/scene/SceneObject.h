#pragma once

#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fault.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace tarnwick {

// A thing in the world: a place, ordered children and components. Its parent owns it, or the scene
// if it has none.
class SceneObject final : public Owner {
public:
    enum class Keep { LOCAL_PLACE, WORLD_PLACE };

    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = nullptr);
    // Counts as inactive, with all that is put under it, until Wake: time to put it together.
    static Ref<SceneObject> CreateDormant(std::string name, Ref<SceneObject> parent = nullptr);
    void Wake();

    // Disables and destroys it now, with its children; the memory stays until the frame ends.
    void Destroy();
    // In scaled seconds.
    void DestroyAfter(float seconds);

    // Stable, and always above 0.
    int id() const { return _id; }

    bool activeSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // Whether a scene change spares it. A child shares the fate of its topmost parent.
    void KeepAcrossScenes() { _keptAcrossScenes = true; }
    void MoveToActiveScene() { _keptAcrossScenes = false; }
    bool IsKeptAcrossScenes() const;

    // Parents and children.
    Ref<SceneObject> parent() const { return _parent; }
    // The topmost of its parents, or itself.
    const SceneObject& root() const { return *_root; }
    // It becomes the last child.
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::WORLD_PLACE);
    int childCount() const { return static_cast<int>(_children.size() - _holes); }
    Ref<SceneObject> ChildAt(int index) const;
    // A copy, so that a loop over it may move or destroy them.
    List<Ref<SceneObject>> Children() const;
    // Visits the children in order, without a copy and without closing up the list. The visitor
    // must not change the tree, nor use ChildAt or the sibling index.
    template <class F>
    void ForEachChild(F&& visit) const {
        for (const SceneObject* child : _children) {
            if (child) visit(*child);
        }
    }
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    // By a path of names such as "Body/Arm"; FindChild answers empty where Child throws.
    Ref<SceneObject> FindChild(std::string_view path) const;
    Ref<SceneObject> Child(std::string_view path) const;
    // The first of that name at any depth.
    Ref<SceneObject> FindDescendant(std::string_view name) const;
    void SetLayerWithChildren(int layer);

    // Place, relative to the parent.
    Vec3 localPosition() const { return _localPosition; }
    Quat localRotation() const { return _localRotation; }
    Vec3 localEulerAngles() const { return Math::EulerOf(_localRotation); }
    Vec3 localScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 angles) { SetLocalRotation(Math::Euler(angles)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    // Place in the world.
    Vec3 position() const { return WorldPlace().position; }
    Quat rotation() const { return WorldPlace().rotation; }
    Vec3 eulerAngles() const { return Math::EulerOf(rotation()); }
    // The product of the scales: a turned child of a stretched parent is not sheared.
    Vec3 worldScale() const { return WorldPlace().scale; }
    Vec3 forward() const { return rotation() * Math::FORWARD; }
    Vec3 right() const { return rotation() * Math::RIGHT; }
    Vec3 up() const { return rotation() * Math::UP; }
    Mat4 WorldMatrix() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 angles) { SetRotation(Math::Euler(angles)); }
    void Translate(Vec3 worldOffset) { SetPosition(position() + worldOffset); }
    // About its own axes.
    void Rotate(Vec3 angles) { SetLocalRotation(_localRotation * Math::Euler(angles)); }
    void RotateAround(Vec3 point, Vec3 axis, float angle);
    // Does not turn if it stands on the point.
    void LookAt(Vec3 point);

    // Components. One added to an active object wakes before Add returns.
    template <class T, class... Args>
    Ref<T> Add(Args&&... arguments) {
        auto component = MakeComponent<T>(std::forward<Args>(arguments)...);
        Ref<T> added = component.get();
        Attach(std::move(component));
        return added;
    }
    void Attach(std::unique_ptr<Component> component);

    // Find answers empty where Get throws.
    template <class T>
    Ref<T> Find() const {
        for (const auto& component : _components) {
            if (T* found = CastComponent<T>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    Ref<T> Get() const {
        if (Ref<T> found = Find<T>()) return found;
        Fail("\"{0}\" has no {1}", name, TypeName(typeid(T)));
    }
    template <class T>
    Ref<T> FindOrAdd() {
        Ref<T> found = Find<T>();
        return found ? found : Add<T>();
    }
    template <class T>
    List<Ref<T>> FindAll() const {
        List<Ref<T>> found;
        Collect(found);
        return found;
    }
    // These three start with the object itself, and do not skip inactive objects.
    template <class T>
    Ref<T> FindInParents() const {
        Ref<T> found = Find<T>();
        return found || !_parent ? found : _parent->FindInParents<T>();
    }
    template <class T>
    Ref<T> FindInChildren() const {
        if (Ref<T> found = Find<T>()) return found;
        for (const SceneObject* child : _children) {
            if (!child) continue;
            if (Ref<T> found = child->FindInChildren<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    List<Ref<T>> FindAllInChildren() const {
        List<Ref<T>> found;
        ForSubtree([&](const SceneObject& each) { each.Collect(found); });
        return found;
    }

    // Visits each component, without allocating. The visitor may add and destroy components.
    template <class F>
    void ForComponents(F visit, size_t index = 0) const {
        while (index < _components.size()) {
            Component* component = _components[index].get();
            visit(*component);
            index = IndexAfter(index, component);
        }
    }
    // Where such a visit goes on after the component that was at that index: at the next one, or
    // at the same index if the visitor has removed that component.
    size_t IndexAfter(size_t index, const Component* visited) const {
        return index < _components.size() && _components[index].get() == visited ? index + 1
                                                                                 : index;
    }
    // Changes whenever a component is added or removed, so that a list kept of them can tell that
    // it is out of date.
    uint32_t componentsVersion() const { return _componentsVersion; }
    // Visits this object and all below it, parents first. The visitor must not change the tree, nor
    // use ChildAt or the sibling index, either of which may close up a list being walked.
    template <class F>
    void ForSubtree(F&& visit) const {
        visit(const_cast<SceneObject&>(*this));
        ForEachChild([&](const SceneObject& child) { child.ForSubtree(visit); });
    }

private:
    friend class Component;
    friend class World;

    struct Place {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    explicit SceneObject(std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

public:
    ~SceneObject() override;

private:
    const Place& WorldPlace() const {
        if (_worldStale) UpdateWorld();
        return _world;
    }
    void UpdateWorld() const;
    void MarkMoved();

    void RefreshActivity();
    void MarkActivity();
    void NotifyActivity();
    void Finish();
    std::unique_ptr<SceneObject> Detach();
    static void Insert(std::unique_ptr<SceneObject> object, SceneObject* parent);
    void SetRoot(SceneObject* root);
    auto LiveChildren() const {
        return _children | std::views::filter([](const SceneObject* child) { return child; });
    }
    void CloseHoles() const;
    void Release(Component& component);

    template <class T>
    void Collect(List<Ref<T>>& found) const {
        for (const auto& component : _components) {
            if (T* match = CastComponent<T>(component.get())) found.Add(match);
        }
    }

    // What a move and a read of its place touch come first, together: a storm of bullets moves
    // thousands of objects at every step.
    mutable bool _worldStale = true;
    // Every child is stale, as a move has left them and none has been placed since.
    mutable bool _childrenStale = false;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _dormant = true;
    bool _keptAcrossScenes = false;
    bool _finishing = false;
    // Of its components, those that hear when it moves, and the first of them.
    int _moveListeners = 0;
    // Read at every contact of its colliders, so it fills the gap before the pointers.
    uint32_t _componentsVersion = 0;
    Component* _firstMoveListener = nullptr;
    SceneObject* _parent = nullptr;
    Vec3 _localPosition{0};
    Quat _localRotation{1, 0, 0, 0};
    Vec3 _localScale{1};
    mutable Place _world;
    int _id;

public:
    // How far from its start the fields above reach (keep them within it), for a walk that asks
    // for them ahead.
    static constexpr size_t PLACE_BYTES = 128;

    std::string name;
    std::string tag;
    int layer = 0;

private:
    // How many of _children are holes.
    mutable uint32_t _holes = 0;
    // Changes whenever a child leaves or any changes its slot, so that a walk over them can tell.
    mutable uint32_t _childrenVersion = 0;
    // Where it stands in its parent's _children, or among the world's roots.
    uint32_t _slot = 0;
    SceneObject* _root = this;
    // Owned, in order. A child that leaves leaves a hole that walks pass over, so that taking one
    // out of a long list costs nothing; the holes are closed up once they are as many as the
    // children, or before a child is sought by its index. The last is never a hole.
    mutable std::vector<SceneObject*> _children;
    // Last, so that its components go while the rest of it is still whole.
    std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace tarnwick
