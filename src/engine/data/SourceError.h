#pragma once

#include <string>

#include "engine/core/Fault.h"

namespace tarnwick {

// A fault in a hand-written file, told as a compiler would: "file:line: message".
class SourceError : public Fault {
public:
    // A line of 0 stands for the whole file.
    SourceError(const std::string& file, int line, const std::string& message)
        : Fault(file + (line > 0 ? ":" + std::to_string(line) : "") + ": " + message) {}
};

}  // namespace tarnwick
