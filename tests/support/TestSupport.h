#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/data/TempFolder.h"
#include "support/Frames.h"

// Every test starts with no globals, an empty store in memory and the random seed 1, on an English
// device that asks no time server, and fails if it leaves an error in the log.
namespace tarnwick {

// Fails unless errors were logged and all of them contain the text; then forgets them.
void ExpectErrors(std::string_view containing);
bool WasWarned(std::string_view containing);

// Runs `work` in a child process, which writes a count to the descriptor that it is given each
// time it has finished a piece, and never returns. Kills the child with SIGKILL once the first
// count has come and `delay` has passed, and gives the last count that it wrote.
int KillMidway(const std::function<void(int report)>& work, std::chrono::microseconds delay);

}  // namespace tarnwick
