#pragma once

#include "engine/data/JsonCodec.h"
#include "engine/trees/Task.h"

// Lets trees name a task; one line in its .cpp file.
#define REGISTER_TASK(Type) \
    static const bool REGISTERED_##Type = ::tarnwick::TaskRegistry::Register<Type>(#Type)

namespace tarnwick::TaskRegistry {

// Throws for an unknown name or setting.
std::unique_ptr<Task> Create(const std::string& name, const Json& settings);

using Factory = std::unique_ptr<Task> (*)(detail::FieldReader& settings);
bool Register(std::string name, Factory factory);

template <class T>
bool Register(std::string name) {
    return Register(std::move(name), [](detail::FieldReader& settings) -> std::unique_ptr<Task> {
        auto task = std::make_unique<T>();
        if constexpr (JsonRecord<T>) task->Fields(settings);
        return task;
    });
}

}  // namespace tarnwick::TaskRegistry
