/*
 * Maps resource paths to files under one root folder and remembers those that were asked for and
 * not found. Reading goes through `Locate`, which checks with `Exists` and records a miss on
 * failure. The root and the misses are shared and guarded by one mutex. It is not recursive, so no
 * function may call another that locks while holding it.
 */
#include "engine/data/Resources.h"

#include <algorithm>
#include <mutex>

#include "engine/data/Files.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

// The installation is the process's and outlives a restart of the game, so this stays outside the
// registry of globals.
struct Installation {
    std::mutex mutex;
    fs::path root;
    std::vector<std::string> missed;
};

Installation& installation() {
    static Installation instance;
    return instance;
}

}  // namespace

fs::path Resources::Root() {
    const std::lock_guard lock(installation().mutex);
    fs::path& root = installation().root;
    if (root.empty()) {
        // An executable at /opt/game/bin/play gives /opt/game/share/tarnwick. The result is kept
        // until `SetRoot` changes it.
        root = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/tarnwick";
    }
    return root;
}

void Resources::SetRoot(fs::path folder) {
    const std::lock_guard lock(installation().mutex);
    installation().root = std::move(folder);
}

bool Resources::Exists(std::string_view path) {
    std::error_code absent;
    // The path is checked before the disk is touched. The error code makes a failed lookup answer
    // false instead of throwing, and a folder is not a regular file, so it does not exist here.
    return Files::StaysInside(path) && fs::is_regular_file(Root() / path, absent);
}

std::optional<fs::path> Resources::Locate(std::string_view path) {
    if (Exists(path)) return Root() / path;
    RecordMiss(path);
    return std::nullopt;
}

std::optional<std::string> Resources::ReadText(std::string_view path) {
    const std::optional<fs::path> file = Locate(path);
    return file ? Files::Read(*file) : std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view folder) {
    if (!Files::StaysInside(folder)) return {};
    std::vector<std::string> paths = Files::List(Root() / folder);
    // The listed paths are relative to the folder: for "Data", "Levels/1" becomes "Data/Levels/1".
    for (std::string& path : paths) path = fs::path(folder) / path;
    return paths;
}

std::vector<std::string> Resources::Missed() {
    // The caller gets a copy, which later misses do not change.
    const std::lock_guard lock(installation().mutex);
    return installation().missed;
}

void Resources::RecordMiss(std::string_view path) {
    const std::lock_guard lock(installation().mutex);
    std::vector<std::string>& missed = installation().missed;
    if (std::ranges::find(missed, path) == missed.end()) missed.emplace_back(path);
}

void Resources::ForgetMissed() {
    const std::lock_guard lock(installation().mutex);
    installation().missed.clear();
}

}  // namespace tarnwick
