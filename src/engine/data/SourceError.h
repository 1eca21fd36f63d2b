#pragma once

#include <stdexcept>
#include <string>

namespace tarnwick {

// A fault in a hand-written file, told as a compiler would: "file:line: message".
class SourceError : public std::runtime_error {
public:
    // A line of 0 stands for the whole file.
    SourceError(const std::string& file, int line, const std::string& message)
        : std::runtime_error(file + (line > 0 ? ":" + std::to_string(line) : "") + ": " + message) {
    }
};

}  // namespace tarnwick
