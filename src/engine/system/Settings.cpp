/*
 * Reads the game's settings from environment variables and finds its data folder. The typed
 * getters all build on `Find`, which adds the prefix, and they use the fallback when it yields
 * nothing. Values are not cached, so each call sees the environment as it is then.
 */
#include "engine/system/Settings.h"

#include <cstdlib>

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace tarnwick {
namespace {

std::optional<std::string> Variable(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (!value || *value == '\0') return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::string> Settings::Find(std::string_view name) {
    return Variable("TARNWICK_" + std::string(name));
}

std::string Settings::GetText(std::string_view name, std::string_view fallback) {
    return Find(name).value_or(std::string(fallback));
}

int Settings::GetInt(std::string_view name, int fallback) {
    const std::optional<std::string> text = Find(name);
    if (!text) return fallback;
    if (const std::optional<int> number = TryParseInt(*text)) return *number;
    Log::Warning("TARNWICK_{0} is not a whole number; using {1}", name, fallback);
    return fallback;
}

bool Settings::GetFlag(std::string_view name, bool fallback) {
    const std::optional<std::string> text = Find(name);
    if (!text) return fallback;
    const std::string word = Text::ToLower(*text);
    // Lower-cased first, so "OFF" is false too, while a word such as "disabled" counts as true.
    return word != "0" && word != "false" && word != "no" && word != "off";
}

std::vector<std::string> Settings::GetList(std::string_view name) {
    std::vector<std::string> items;
    for (const std::string& item : Text::Split(GetText(name), ',')) {
        // Blank items are dropped: "a, ,b" gives "a" and "b".
        if (!Text::Trim(item).empty()) items.emplace_back(Text::Trim(item));
    }
    return items;
}

std::filesystem::path Settings::DataFolder() {
    // These two variables are standard ones and are read without the prefix.
    if (const auto folder = Variable("XDG_DATA_HOME")) return *folder + "/tarnwick";
    if (const auto home = Variable("HOME")) return *home + "/.local/share/tarnwick";
    Fail("The game has nowhere to save: set HOME or XDG_DATA_HOME");
}

}  // namespace tarnwick
