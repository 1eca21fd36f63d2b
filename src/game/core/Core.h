#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>

#include "engine/scene/Behaviour.h"

namespace tarnwick {

enum class LogType { ERROR, ASSERT, WARNING, LOG, EXCEPTION };

// Drives the timers. It lives for the whole run, so it also hosts the routines that must outlive
// the window or scene that starts them: `Core::inst()->StartRoutine(...)`.
class Core : public Behaviour, public SceneSingleton<Core> {
public:
    bool IsMainThread() const { return std::this_thread::get_id() == mainThreadID; }
    static bool HasWriteAccessToFolder(const std::filesystem::path& folderPath);

    // Collects the latest lines of a log.
    void HandleLog(std::string_view logString, std::string_view stackTrace, LogType type);
    std::string logInfo() const;

    std::thread::id mainThreadID;

private:
    static constexpr size_t LOG_LINES = 21;

    void OnWake() override;
    void OnUpdate() override;

    std::deque<std::string> _logQueue;
};

}  // namespace tarnwick
