/*
 * Maps window class names to the factories that the command `open` uses, filled by the
 * SAMPLE_WINDOW lines.
 */
#include "playtest/SampleWindows.h"

#include <map>

namespace tarnwick {
namespace {

// Filled before main, and constant from then on.
std::map<std::string, WindowManager::Factory>& Samples() {
    // Local to the function, so it exists whichever file's sample is added first.
    static std::map<std::string, WindowManager::Factory> samples;
    return samples;
}

}  // namespace

bool SampleWindows::Add(const std::string& windowClass, WindowManager::Factory factory) {
    // The first sample of a class stays; a later one gives false.
    return Samples().try_emplace(windowClass, std::move(factory)).second;
}

WindowManager::Factory SampleWindows::FactoryOf(const std::string& windowClass) {
    const auto sample = Samples().find(windowClass);
    return sample != Samples().end() ? sample->second : WindowManager::PlainFactory(windowClass);
}

}  // namespace tarnwick
