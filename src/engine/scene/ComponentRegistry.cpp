/*
 * Maps names to the functions that make and configure components. AddTo attaches a component first
 * and Configure fills it in later. While Configure reads, it publishes the component's object in a
 * global, from which ResolveReference starts its search.
 */
#include "engine/scene/ComponentRegistry.h"

#include "engine/core/Global.h"

namespace tarnwick::ComponentRegistry {
namespace {

// Filled before main, and never changed after.
auto& Types() {
    // Built on first use, since registrations run from static initializers in other files, whose
    // order is not fixed.
    static std::map<std::string, ComponentType, std::less<>> types;
    return types;
}

struct Configuring {
    Ref<SceneObject> object;
};

const ComponentType& TypeNamed(std::string_view name) {
    if (const ComponentType* type = Find(name)) return *type;
    Fail("there is no component \"{0}\"", name);
}

}  // namespace

bool Register(std::string_view name, ComponentType type) {
    // The first registration of a name stays; a later one changes nothing and gets false.
    return Types().emplace(name, type).second;
}

const ComponentType* Find(std::string_view name) {
    const auto found = Types().find(name);
    return found == Types().end() ? nullptr : &found->second;
}

Ref<Component> AddTo(SceneObject& object, std::string_view typeName) {
    std::unique_ptr<Component> component = TypeNamed(typeName).create();
    const Ref<Component> added = component.get();
    object.Attach(std::move(component));
    return added;
}

void Configure(Component& component, std::string_view typeName, const Json& settings) {
    if (settings.IsNull()) return;
    // Only for as long as it reads, so that the object is not held after it goes.
    Ref<SceneObject>& configuring = GlobalState<Configuring>().object;
    configuring = component.object();
    int known;
    try {
        known = TypeNamed(typeName).read(component, settings);
    } catch (...) {
        configuring = nullptr;
        throw;
    }
    configuring = nullptr;
    if (const Json* enabled = settings.Find("enabled")) {
        component.SetEnabled(enabled->AsBool());
        ++known;
    }
    // With the settings "enabled" and "speed", a reader that finds "speed" answers 1, and
    // "enabled" makes it 2 of 2. A component with its own Configure already answers 2 and reaches
    // 3, hence less-than rather than unequal.
    if (known < settings.members().Count()) {
        Fail("{0} does not know all of the settings {1}", typeName, settings.Dump());
    }
}

Ref<SceneObject> ResolveReference(std::string_view path) {
    const Ref<SceneObject> start = GlobalState<Configuring>().object;
    if (path == ".") return start;
    // Each scope is tried as a path, then by descendant name, then by its own name, before its
    // parent, so the nearest match wins.
    for (Ref<SceneObject> scope = start; scope; scope = scope->parent()) {
        if (auto found = scope->FindChild(path)) return found;
        if (auto found = scope->FindDescendant(path)) return found;
        if (scope->name == path) return scope;
    }
    Fail("no object \"{0}\" near \"{1}\"", path, start->name);
}

}  // namespace tarnwick::ComponentRegistry
