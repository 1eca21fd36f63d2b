#pragma once

#include "engine/data/JsonCodec.h"
#include "engine/scene/SceneObject.h"

// Lets templates name a component; one line in its .cpp file. The fields of its JSON_FIELDS are the
// settings that a template can give, or it reads them itself in `void Configure(const Json&)`.
#define REGISTER_COMPONENT(Type) \
    static const bool REGISTERED_##Type = ::tarnwick::ComponentRegistry::Register<Type>(#Type)

namespace tarnwick {

struct ComponentType {
    std::unique_ptr<Component> (*create)();
    // Answers how many of the settings it knew.
    int (*read)(Component&, const Json& settings);
};

namespace ComponentRegistry {

// Null for an unknown name.
const ComponentType* Find(std::string_view name);

// Makes the component. Throws for an unknown name.
Ref<Component> AddTo(SceneObject& object, std::string_view typeName);

// Gives a component that has not woken its settings, an object, once every object and component of
// its template exists. "enabled" is a setting of all. Throws for one that it does not know.
void Configure(Component& component, std::string_view typeName, const Json& settings);

// What a setting names, seen from the component being configured: "." is its own object; anything
// else is a path from there, or the name of an object below it or below the nearest parent that has
// one.
Ref<SceneObject> ResolveReference(std::string_view path);

bool Register(std::string_view name, ComponentType type);

template <class T>
bool Register(std::string_view name) {
    return Register(name, {[]() -> std::unique_ptr<Component> { return MakeComponent<T>(); },
                           [](Component& component, const Json& settings) {
                               T& self = static_cast<T&>(component);
                               detail::FieldReader reader{settings};
                               if constexpr (requires { self.Configure(settings); }) {
                                   self.Configure(settings);
                                   return settings.members().Count();
                               } else if constexpr (JsonRecord<T>) {
                                   self.Fields(reader);
                               }
                               return reader.found;
                           }});
}

}  // namespace ComponentRegistry

// A field that holds an object or a component of the same template.
template <class T>
struct JsonCodec<Ref<T>> {
    static void Read(const Json& json, Ref<T>& reference) {
        const Ref<SceneObject> object = ComponentRegistry::ResolveReference(json.AsText());
        if constexpr (std::is_same_v<T, SceneObject>) {
            reference = object;
        } else {
            reference = object->Get<T>();
        }
    }
};

}  // namespace tarnwick
