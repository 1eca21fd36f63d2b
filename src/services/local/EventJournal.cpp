/*
 * Builds one JSON line per event and appends it to a file that is opened anew for each write,
 * after moving a full file aside.
 */
#include "services/local/EventJournal.h"

#include <fstream>
#include <utility>

#include "engine/core/Log.h"
#include "engine/data/DateTime.h"
#include "engine/data/Json.h"

namespace tarnwick {

namespace fs = std::filesystem;

EventJournal::EventJournal(const fs::path& folder, const std::string& name, uintmax_t limit)
    : _file(folder.empty() ? fs::path() : folder / (name + ".jsonl")), _limit(limit) {}

void EventJournal::Append(const std::string& name, const List<AnalyticsParameter>& parameters) {
    if (_file.empty()) return;
    Json pairs = Json::Array();
    for (const auto& [key, value] : parameters) {
        // Pairs rather than an object, so that a repeated key and the order both survive.
        pairs.Add(Json::Array({key, std::visit([](const auto& v) { return Json(v); }, value)}));
    }
    Json event = Json::Object({{"time", Clock::Now().ToIsoText()}, {"event", name}});
    if (!userId.empty()) event.Set("user", userId);
    event.Set("params", std::move(pairs));

    // The exchange runs only after a failed write, and its old value lets just the first one
    // through.
    if (!Write(event.Dump() + '\n') && !std::exchange(_warned, true)) {
        Log::Warning("cannot write to {0}; events are lost", _file.string());
    }
}

bool EventJournal::Write(const std::string& line) const {
    std::error_code missing;
    const uintmax_t size = fs::file_size(_file, missing);
    std::error_code failure;
    if (missing) {
        // With the default limit of 1048576, a file of 1048500 bytes still takes a line of 76 but
        // is renamed before one of 77.
        fs::create_directories(_file.parent_path(), failure);
    } else if (size + line.size() > _limit) {
        fs::rename(_file, fs::path(_file) += ".1", failure);
    }
    return !failure && std::ofstream(_file, std::ios::app | std::ios::binary) << line << std::flush;
}

}  // namespace tarnwick
