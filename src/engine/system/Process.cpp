/*
 * Starts other programs with posix_spawnp and collects their exit status. `Run` joins the
 * program's output to a pipe, reads it to the end and then waits, while `Launch` returns at once
 * and leaves the waiting to a detached thread. Both go through the same spawn step, which yields
 * nothing when the program cannot start.
 */
#include "engine/system/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <optional>
#include <thread>

#include "engine/system/FileDescriptor.h"

namespace tarnwick::Process {
namespace {

// The program reads nothing, and prints to `output`.
std::optional<pid_t> Spawn(std::vector<std::string> arguments, int output) {
    if (arguments.empty()) return std::nullopt;
    std::vector<char*> pointers;
    // The pointers lead into this function's own copy of the arguments, which lives until the
    // spawn is done.
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
    pid_t child = 0;
    const int error =
        posix_spawnp(&child, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? std::optional(child) : std::nullopt;
}

int Wait(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        // A signal may interrupt the wait, which then starts over; any other error gives up.
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadToEnd(const FileDescriptor& source) {
    std::string bytes;
    std::array<char, 4096> buffer;
    while (true) {
        const ssize_t count = read(source.number(), buffer.data(), buffer.size());
        if (count > 0) {
            bytes.append(buffer.data(), static_cast<size_t>(count));
        } else if (count == 0 || errno != EINTR) {
            return bytes;
        }
    }
}

}  // namespace

Result Run(const std::vector<std::string>& arguments) {
    std::array<int, 2> ends{};
    // Close-on-exec keeps programs started meanwhile by other threads from inheriting the pipe and
    // holding it open. The copies made for the child's output do not carry the flag.
    if (pipe2(ends.data(), O_CLOEXEC) != 0) return {-1, "cannot make a pipe"};
    const FileDescriptor reading(ends[0]);
    FileDescriptor writing(ends[1]);
    const std::optional<pid_t> child = Spawn(arguments, writing.number());
    if (!child) return {-1, "cannot start " + (arguments.empty() ? "nothing" : arguments[0])};
    // Reading ends only when every writing end is closed, so this one has to go first.
    writing.Close();
    // Read before waiting: a child that fills the pipe would block, and never end, if nobody
    // emptied it.
    std::string output = ReadToEnd(reading);
    return {Wait(*child), std::move(output)};
}

bool Launch(const std::vector<std::string>& arguments) {
    // What the program prints goes to this program's standard error.
    const std::optional<pid_t> child = Spawn(arguments, STDERR_FILENO);
    // Somebody has to collect it when it ends.
    if (child) std::thread(Wait, *child).detach();
    return child.has_value();
}

}  // namespace tarnwick::Process
