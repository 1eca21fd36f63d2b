#pragma once

#include "game/ui/WindowManager.h"

// Tells the command `open` what to make a window from. The arguments are evaluated at every open,
// in the running game.
#define SAMPLE_WINDOW(Class, ...)      \
    static const bool SAMPLE_##Class = \
        ::tarnwick::SampleWindows::Add(#Class, [] { return Widget::Make<Class>(__VA_ARGS__); })

namespace tarnwick::SampleWindows {

bool Add(const std::string& windowClass, WindowManager::Factory factory);
// Its sample, or else the window without arguments; empty if there is neither.
WindowManager::Factory FactoryOf(const std::string& windowClass);

}  // namespace tarnwick::SampleWindows
