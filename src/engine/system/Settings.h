#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

// The environment variables TARNWICK_<name>, all of which the README lists. Names are given
// without that prefix, and a variable that is empty counts as unset.
class Settings {
public:
    static std::optional<std::string> Find(std::string_view name);
    static std::string GetText(std::string_view name, std::string_view fallback = {});
    // A value that is no number is logged, and the fallback serves.
    static int GetInt(std::string_view name, int fallback);
    // "0", "false", "no" and "off" are false; any other value is true.
    static bool GetFlag(std::string_view name, bool fallback = false);
    // The comma-separated items, trimmed; empty when unset.
    static std::vector<std::string> GetList(std::string_view name);

    // Where the game keeps its files: $XDG_DATA_HOME/tarnwick, or ~/.local/share/tarnwick.
    static std::filesystem::path DataFolder();
};

}  // namespace tarnwick
