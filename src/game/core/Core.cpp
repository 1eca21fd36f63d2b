/*
 * Ticks the timers, remembers the main thread, and keeps a short rolling log that can be read back
 * as one text.
 */
#include "game/core/Core.h"

#include <array>
#include <fstream>

#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "game/core/TimeManager.h"

namespace tarnwick {

void Core::OnWake() {
    if (!ClaimInstance()) return;
    object().KeepAcrossScenes();
    mainThreadID = std::this_thread::get_id();
}

// Unscaled, so that timers go on while a battle stands still.
void Core::OnUpdate() { TimeManager::Update(Time::UnscaledDelta()); }

bool Core::HasWriteAccessToFolder(const std::filesystem::path& folderPath) {
    const auto probe = folderPath / Format("probe-{0}", Random::Range(0, INT32_MAX));
    // The flush brings a write error to light before good() is read. The stream is a temporary, so
    // the file is closed before it is removed.
    const bool written = (std::ofstream(probe) << '1' << std::flush).good();
    std::error_code error;
    return std::filesystem::remove(probe, error) && written;
}

void Core::HandleLog(std::string_view logString, std::string_view stackTrace, LogType type) {
    static constexpr std::array NAMES = {"Error", "Assert", "Warning", "Log", "Exception"};
    // The names follow the order of LogType; at() throws for a value beyond them.
    std::string line = Format("\n [{0}] : {1}", NAMES.at(static_cast<size_t>(type)), logString);
    if (type == LogType::EXCEPTION) line += Format("\n{0}", stackTrace);
    // Drops the oldest entry first. A stack trace shares the entry of its exception.
    if (_logQueue.size() >= LOG_LINES) _logQueue.pop_front();
    _logQueue.push_back(std::move(line));
}

std::string Core::logInfo() const { return Text::Join(_logQueue, ""); }

}  // namespace tarnwick
