#pragma once

#include <functional>
#include <string>

#include "engine/core/Log.h"

// Hears every line of the log, as it is written, on the thread that writes it.
namespace tarnwick::Log {

struct Message {
    Level level = Level::INFO;
    // Local wall-clock time, "HH:mm:ss".
    std::string time;
    std::string text;
    // Where a fault was caught, when the line reports one.
    std::string place;
};

using Listener = std::function<void(const Message&)>;

// Answers the id that removes it. A listener must not write to the log.
int AddListener(Listener listener);
void RemoveListener(int id);

// A line that names where it arose.
void WriteAt(Level level, std::string text, std::string place);

}  // namespace tarnwick::Log
