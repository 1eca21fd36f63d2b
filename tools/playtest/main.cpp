/*
 * Runs the commands on standard input against a Driver, writes the answers to standard output, and
 * reports the outcome as the exit code.
 */
#include <cstdlib>
#include <iostream>
#include <optional>

#include "app/Application.h"
#include "engine/core/Log.h"
#include "engine/data/TempFolder.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"

namespace tarnwick {
namespace {

bool RunStandardInput() {
    // A script must never find, or spoil, the save of whoever runs it.
    std::optional<TempFolder> temporary;
    // An empty value counts as unset. This comes before SaveFile() is asked for, and the folder is
    // declared before the driver so that it outlives it.
    if (const char* home = std::getenv("XDG_DATA_HOME"); !home || !*home)
        setenv("XDG_DATA_HOME", temporary.emplace().path().c_str(), true);
    Driver driver(Application::SaveFile());
    return RunScript(driver, std::cin, std::cout);
}

}  // namespace
}  // namespace tarnwick

int main() {
    using namespace tarnwick;
    try {
        const bool succeeded = RunStandardInput();
        // An error in the log fails the run even when every command succeeded.
        return succeeded && Log::Recent(Log::Level::ERROR).empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        std::cerr << "playtest cannot run: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
