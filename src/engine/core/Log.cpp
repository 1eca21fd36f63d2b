#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>

namespace tarnwick::Log {
namespace {

constexpr size_t REMEMBERED_LINES = 500;
constexpr std::array SPDLOG_LEVELS{spdlog::level::info, spdlog::level::warn, spdlog::level::err};

// Belongs to the process and not to one run of the game: it must outlive the tear-down.
struct State {
    State() { logger.set_pattern("%H:%M:%S.%e %l: %v"); }

    std::mutex lock;
    spdlog::logger logger{"tarnwick", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    std::array<std::deque<std::string>, SPDLOG_LEVELS.size()> recent;
};

State& TheState() {
    static State& state = *new State;
    return state;
}

size_t IndexOf(Level level) { return static_cast<size_t>(level); }

}  // namespace

void Write(Level level, std::string text) {
    const std::scoped_lock lock(TheState().lock);
    TheState().logger.log(SPDLOG_LEVELS[IndexOf(level)], spdlog::string_view_t(text));
    auto& lines = TheState().recent[IndexOf(level)];
    if (lines.size() == REMEMBERED_LINES) lines.pop_front();
    lines.push_back(std::move(text));
}

void SetPrintedLevel(Level level) { TheState().logger.set_level(SPDLOG_LEVELS[IndexOf(level)]); }

std::vector<std::string> Recent(Level level) {
    const std::scoped_lock lock(TheState().lock);
    const auto& lines = TheState().recent[IndexOf(level)];
    return {lines.begin(), lines.end()};
}

void Forget(Level level) {
    const std::scoped_lock lock(TheState().lock);
    TheState().recent[IndexOf(level)].clear();
}

}  // namespace tarnwick::Log
