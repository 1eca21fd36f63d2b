/*
 * Prints log lines through spdlog and keeps the latest ones of each level in memory. Every line
 * passes through WriteAt, which prints it, tells the listeners and then stores it, all under one
 * lock. That lock also guards the stored lines and the list of listeners.
 */
#include "engine/core/Log.h"

#include <ctime>
#include <map>
#include "engine/core/LogListener.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>

namespace tarnwick::Log {
namespace {

constexpr size_t REMEMBERED_LINES = 500;
// In the order of Level, whose values serve as positions here and in State::recent.
constexpr std::array SPDLOG_LEVELS{spdlog::level::info, spdlog::level::warn, spdlog::level::err};

// Belongs to the process and not to one run of the game: it must outlive the tear-down.
struct State {
    State() { logger.set_pattern("%H:%M:%S.%e %l: %v"); }

    std::mutex lock;
    // The sink does no locking of its own (_st), so lines from several threads are kept apart by
    // State::lock.
    spdlog::logger logger{"tarnwick", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    std::array<std::deque<std::string>, SPDLOG_LEVELS.size()> recent;
    std::map<int, Listener> listeners;
    int lastListener = 0;
};

State& TheState() {
    static State& state = *new State;
    return state;
}

size_t IndexOf(Level level) { return static_cast<size_t>(level); }

std::string WallClockTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%H:%M:%S", &local);
    return text;
}

}  // namespace

void Write(Level level, std::string text) { WriteAt(level, std::move(text), {}); }

void WriteAt(Level level, std::string text, std::string place) {
    const std::scoped_lock lock(TheState().lock);
    // Passed as a finished string view and not as a pattern, so braces in the text are printed as
    // they are.
    TheState().logger.log(SPDLOG_LEVELS[IndexOf(level)], spdlog::string_view_t(text));
    if (!TheState().listeners.empty()) {
        const Message message{level, WallClockTime(), text, std::move(place)};
        // Listeners run with the lock held. It is not recursive, so one that writes, or adds or
        // removes a listener, would lock it a second time.
        for (const auto& [id, listener] : TheState().listeners) listener(message);
    }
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

int AddListener(Listener listener) {
    const std::scoped_lock lock(TheState().lock);
    // Ids start at 1 and are not handed out again after a removal; as map keys they also make
    // listeners hear a line in the order they were added.
    const int id = ++TheState().lastListener;
    TheState().listeners.emplace(id, std::move(listener));
    return id;
}

void RemoveListener(int id) {
    const std::scoped_lock lock(TheState().lock);
    TheState().listeners.erase(id);
}

}  // namespace tarnwick::Log
