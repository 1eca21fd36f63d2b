/*
 * Builds, links, moves and takes down the tree of scene objects. An object without a parent is
 * owned by World, any other by its parent through the raw pointers in _children. Detach hands that
 * ownership out and Insert hands it in, and SetParent feeds one into the other. Activity changes
 * in two passes: MarkActivity settles the flags of the subtree, then NotifyActivity runs the
 * hooks, which may change the tree. A child that leaves may leave a hole in the list, so code that
 * needs a slot to equal an index calls CloseHoles first.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Routine.h"
#include "engine/scene/World.h"

namespace tarnwick {
namespace {

// The parameters are copied into the coroutine's own frame and so outlast the call that starts it;
// a reference here could dangle across the wait.
Routine DestroyLater(Ref<SceneObject> object, float seconds) {
    co_await Seconds(seconds);
    object->Destroy();
}

template <class T>
auto PlaceOf(std::vector<std::unique_ptr<T>>& owners, const T* owned) {
    return std::ranges::find(owners, owned, &std::unique_ptr<T>::get);
}

}  // namespace

SceneObject::SceneObject(std::string name) : _id(++World::inst()->_lastId), name(std::move(name)) {}

SceneObject::~SceneObject() {
    // Holes need no check, since deleting null does nothing. This body runs before the members go,
    // so the children are deleted before this object's own components.
    for (SceneObject* child : _children) delete child;
}

Ref<SceneObject> SceneObject::CreateDormant(std::string name, Ref<SceneObject> parent) {
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
    const Ref<SceneObject> created = object.get();
    Insert(std::move(object), parent.Get());
    return created;
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    const Ref<SceneObject> created = CreateDormant(std::move(name), std::move(parent));
    created->Wake();
    return created;
}

void SceneObject::Wake() {
    // Only a root is held back while a scene is being built. A child that wakes under a held root
    // stays inactive anyway, because MarkActivity asks for an active parent.
    if (!_parent && World::inst()->HoldWake(*this)) return;
    _dormant = false;
    RefreshActivity();
}

void SceneObject::Destroy() {
    if (_finishing) return;
    Finish();
    // Only the top of a destroyed subtree is detached. The children stay linked to it, finished,
    // and are deleted by its destructor.
    FreeLater(Detach());
}

void SceneObject::DestroyAfter(float seconds) {
    Routines::Start(this, DestroyLater(this, seconds));
}

// The hooks of an object still find its children alive.
void SceneObject::Finish() {
    if (std::exchange(_finishing, true)) return;
    ForComponents([](Component& component) { component.Finish(); });
    _activeInHierarchy = false;
    for (const auto& child : Children()) {
        // The list is a copy, and a hook may have moved a child elsewhere since it was made; such
        // a child no longer belongs to this object and lives on.
        if (child->_parent == this) child->Finish();
    }
    EndLife();
}

void SceneObject::SetActive(bool active) {
    _activeSelf = active;
    RefreshActivity();
}

bool SceneObject::IsKeptAcrossScenes() const {
    return _parent ? _parent->IsKeptAcrossScenes() : _keptAcrossScenes;
}

void SceneObject::RefreshActivity() {
    const bool wasActive = _activeInHierarchy;
    MarkActivity();
    if (wasActive != _activeInHierarchy) NotifyActivity();
}

void SceneObject::MarkActivity() {
    const bool active =
        _activeSelf && !_dormant && !_finishing && (!_parent || _parent->_activeInHierarchy);
    // The flags below depend on this one and on their own objects, so if it has not changed,
    // nothing below needs a visit.
    if (std::exchange(_activeInHierarchy, active) == active) return;
    for (SceneObject* child : LiveChildren()) child->MarkActivity();
}

// Hooks may add, move and destroy children meanwhile; telling one twice does no harm. After a
// change, the walk goes on past the child it told only if that child still stands as many places
// from the front, and starts again otherwise.
void SceneObject::NotifyActivity() {
    ForComponents([](Component& component) { component.FollowObject(); });
    size_t place = 0;
    for (size_t slot = 0; slot < _children.size();) {
        SceneObject* child = _children[slot];
        if (!child) {
            ++slot;
            continue;
        }
        const uint32_t version = _childrenVersion;
        child->NotifyActivity();
        if (_childrenVersion == version) {
            ++slot;
            ++place;
            continue;
        }
        // For example, if A's hook destroys B in [A, B, C], the list closes to [A, C], A still
        // stands at 0 and the walk goes on with C. If A destroys itself, [B, C] has B at 0, so the
        // walk starts again there.
        CloseHoles();
        slot = place < _children.size() && _children[place] == child ? place + 1 : 0;
        place = slot;
    }
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    if (!_parent) return World::inst()->TakeRoot(*this);
    // Must be read while _parent is still set: the answer comes from the topmost parent, and the
    // object takes it along as its own flag.
    _keptAcrossScenes = IsKeptAcrossScenes();
    SceneObject& parent = *std::exchange(_parent, nullptr);
    auto& siblings = parent._children;
    siblings[_slot] = nullptr;
    ++parent._holes;
    ++parent._childrenVersion;
    // Keeps the last entry from being a hole. Taking D out of [A, B, hole, D] pops two entries and
    // leaves [A, B] with no holes.
    for (; !siblings.empty() && !siblings.back(); --parent._holes) siblings.pop_back();
    // Taking B and then C out of [A, B, C, D] leaves two holes beside two children, and the list
    // is closed up.
    if (parent._holes > 0 && parent._holes >= siblings.size() - parent._holes) parent.CloseHoles();
    SetRoot(this);
    return std::unique_ptr<SceneObject>(this);
}

void SceneObject::SetRoot(SceneObject* root) {
    if (_root == root) return;
    ForSubtree([root](SceneObject& each) { each._root = root; });
}

void SceneObject::Insert(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    object->_parent = parent;
    object->SetRoot(parent ? parent->_root : object.get());
    if (parent) {
        // The flag may be true only while every child is stale, and the one coming in may have
        // been placed already.
        parent->_childrenStale = false;
        object->_slot = parent->_children.size();
        parent->_children.push_back(object.release());
    } else {
        World::inst()->AddRoot(std::move(object));
    }
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    if (_finishing || parent.Get() == _parent) return;
    // Starts at the new parent itself, so an object put under itself is caught too. It runs before
    // Detach, so a refusal leaves the tree as it was.
    for (const SceneObject* above = parent.Get(); above; above = above->_parent) {
        if (above == this) Fail("\"{0}\" cannot be put under itself", name);
    }
    // Read under the old parent, before the links change. The read also clears _worldStale,
    // without which MarkMoved below would return at once and tell no listener.
    const Place before = WorldPlace();
    Insert(Detach(), parent.Get());
    MarkMoved();
    if (keep == Keep::WORLD_PLACE) {
        const Vec3 outer = _parent ? _parent->worldScale() : Vec3(1);
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 under an outer scale of 2 becomes a local 3. On an axis where the
            // outer scale is 0 no local scale could restore it, so the old one stays.
            if (outer[axis] != 0) _localScale[axis] = before.scale[axis] / outer[axis];
        }
        SetRotation(before.rotation);
        SetPosition(before.position);
    }
    // Comes last, so that hooks run by the change of parent find the object in its final place.
    RefreshActivity();
}

Ref<SceneObject> SceneObject::ChildAt(int index) const {
    if (index < 0 || index >= childCount()) Fail("\"{0}\" has no child {1}", name, index);
    // In [A, hole, B] child 1 is B, which reaches slot 1 only once the hole is closed.
    if (_holes > 0) CloseHoles();
    return _children[index];
}

List<Ref<SceneObject>> SceneObject::Children() const {
    List<Ref<SceneObject>> children;
    children.reserve(childCount());
    for (SceneObject* child : LiveChildren()) children.Add(child);
    return children;
}

int SceneObject::siblingIndex() const {
    if (!_parent) return 0;
    _parent->CloseHoles();
    return static_cast<int>(_slot);
}

void SceneObject::SetSiblingIndex(int index) {
    if (!_parent) return;
    _parent->CloseHoles();
    auto& siblings = _parent->_children;
    const size_t from = _slot;
    const size_t to = Math::Clamp(index, 0, _parent->childCount() - 1);
    if (from == to) return;
    // Moving D from 3 to 1 turns [A, B, C, D] into [A, D, B, C]; moving A from 0 to 2 gives [B, C,
    // A, D]. Only the slots between the two ends change, so only those are renumbered.
    if (to < from) {
        std::rotate(siblings.begin() + to, siblings.begin() + from, siblings.begin() + from + 1);
    } else {
        std::rotate(siblings.begin() + from, siblings.begin() + from + 1,
                    siblings.begin() + to + 1);
    }
    for (size_t slot = std::min(from, to); slot <= std::max(from, to); ++slot)
        siblings[slot]->_slot = slot;
    ++_parent->_childrenVersion;
}

void SceneObject::CloseHoles() const {
    if (_holes == 0) return;
    std::erase(_children, nullptr);
    for (size_t slot = 0; slot < _children.size(); ++slot) _children[slot]->_slot = slot;
    _holes = 0;
    ++_childrenVersion;
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (SceneObject* child : LiveChildren()) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == path.npos) return child;
        // The search goes down into the first child of that name and never tries a later namesake,
        // even if only that one has the rest of the path.
        return child->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

Ref<SceneObject> SceneObject::Child(std::string_view path) const {
    if (auto child = FindChild(path)) return child;
    Fail("\"{0}\" has no child \"{1}\"", name, path);
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
    for (SceneObject* child : LiveChildren()) {
        if (child->name == name) return child;
        // Goes depth first: a match deep under the first child wins over the second child itself.
        if (auto found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

void SceneObject::SetLayerWithChildren(int layer) {
    ForSubtree([layer](SceneObject& each) { each.layer = layer; });
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    if (_finishing) Fail("\"{0}\" is destroyed and takes no component", name);
    Component& attached = *_components.emplace_back(std::move(component));
    ++_componentsVersion;
    // New components go to the end, so this one is the first listener only if there was none
    // before.
    if (attached._hearsMoves && _moveListeners++ == 0) _firstMoveListener = &attached;
    attached._object = this;
    attached.FollowObject();
}

void SceneObject::Release(Component& component) {
    const auto place = PlaceOf(_components, &component);
    if (component._hearsMoves) --_moveListeners;
    FreeLater(std::move(*place));
    _components.erase(place);
    ++_componentsVersion;
    if (&component == _firstMoveListener) {
        // The released component was the first listener, so the first one found in what remains
        // takes its place.
        const auto next =
            std::ranges::find_if(_components, [](const auto& each) { return each->_hearsMoves; });
        _firstMoveListener = next != _components.end() ? next->get() : nullptr;
    }
}

}  // namespace tarnwick
