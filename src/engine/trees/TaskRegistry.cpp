/*
 * Keeps a table from task names to factories, and makes tasks from a name and JSON settings.
 */
#include "engine/trees/TaskRegistry.h"

namespace tarnwick::TaskRegistry {
namespace {

// Filled before main, and constant from then on.
std::map<std::string, Factory>& Factories() {
    // Local, so that it exists for whichever static initialiser registers first.
    static std::map<std::string, Factory> factories;
    return factories;
}

}  // namespace

// A name already taken keeps its first factory, and gives false.
bool Register(std::string name, Factory factory) {
    return Factories().emplace(std::move(name), factory).second;
}

std::unique_ptr<Task> Create(const std::string& name, const Json& settings) {
    const auto found = Factories().find(name);
    if (found == Factories().end()) Fail("there is no task {0}", name);
    detail::FieldReader reader{settings};
    std::unique_ptr<Task> task = found->second(reader);
    // A setting that no field of the task has read makes the counts differ.
    if (reader.found != settings.members().Count()) {
        Fail("{0} does not know all of the settings {1}", name, settings.Dump());
    }
    return task;
}

}  // namespace tarnwick::TaskRegistry
