#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Format.h"

// The log, on standard error; any thread may write. An error is a fault of ours and fails any test
// that does not expect it. A damaged save or a failed service is a warning.
namespace tarnwick::Log {

enum class Level { INFO, WARNING, ERROR };

void Write(Level level, std::string text);

template <class... Args>
void Info(std::string_view pattern, const Args&... arguments) {
    Write(Level::INFO, Format(pattern, arguments...));
}

template <class... Args>
void Warning(std::string_view pattern, const Args&... arguments) {
    Write(Level::WARNING, Format(pattern, arguments...));
}

template <class... Args>
void Error(std::string_view pattern, const Args&... arguments) {
    Write(Level::ERROR, Format(pattern, arguments...));
}

// Lines below this level are remembered, but not printed.
void SetPrintedLevel(Level level);

// The latest texts of one level, oldest first.
std::vector<std::string> Recent(Level level);
void Forget(Level level);

}  // namespace tarnwick::Log
