#pragma once

#include <string>
#include <vector>

// Other programs, found on PATH and started without a shell, so that no argument is interpreted.
namespace tarnwick::Process {

struct Result {
    // The exit status; -1 when the program could not start or was killed.
    int status = -1;
    // Its standard output and error together.
    std::string output;
};

// Waits for the program to end. Any thread may call it.
Result Run(const std::vector<std::string>& arguments);

// Starts the program and leaves it to itself; false when it could not start.
bool Launch(const std::vector<std::string>& arguments);

}  // namespace tarnwick::Process
