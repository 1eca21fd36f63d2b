#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/DateTime.h"
#include "engine/data/JsonCodec.h"
#include "engine/data/Prefs.h"

namespace tarnwick {

enum class Formatting { NONE, INDENTED };

// Records, lists and maps to and from JSON text.
class JsonTool {
public:
    // Throws for bad syntax, and for a value of another shape.
    template <class T>
    static T ToObject(std::string_view json) {
        return FromJson<T>(Json::Parse(json));
    }

    template <class T>
    static std::string ToJson(const T& value, Formatting formatting = Formatting::NONE) {
        const Json json = tarnwick::ToJson(value);
        return formatting == Formatting::NONE ? json.Dump() : json.DumpIndented();
    }
};

// Hands the decrypted document of a shipped table to `read`. Whatever goes wrong, a missing table
// included, is thrown as a fault that names the table.
void ReadTable(std::string_view path, const std::function<void(const Json&)>& read);

// `LoadTable<List<SkillData>>("Data/SkillData")`
template <class T>
T LoadTable(std::string_view path) {
    T table{};
    ReadTable(path, [&](const Json& json) { ReadJson(json, table); });
    return table;
}

// Hands the text saved under a key to `read`; false when it is absent or empty. If `read` throws,
// the text is set aside and counts as absent, except in a cloud restore, which it fails.
bool ReadSavedText(std::string_view key, const std::function<void(const std::string&)>& read);

// The record, list or map saved under a key; nothing when it is absent, null or unreadable. `check`
// may throw to have one that is well formed but makes no sense treated as unreadable.
template <class T>
std::optional<T> LoadSaved(std::string_view key,
                           const std::function<void(const T&)>& check = nullptr) {
    std::optional<T> value;
    const bool readable = ReadSavedText(key, [&](const std::string& text) {
        value = JsonTool::ToObject<std::optional<T>>(text);
        if (value && check) check(*value);
    });
    if (!readable) value.reset();
    return value;
}

// The same, with an empty T in the place of nothing.
template <class T>
T LoadSavedOrNew(std::string_view key) {
    return LoadSaved<T>(key).value_or(T());
}

template <class T>
void SaveJson(std::string_view key, const T& value) {
    Prefs::SetString(key, JsonTool::ToJson(value));
}

// A date under a key of its own, to the second; nothing when it is absent or unreadable.
std::optional<DateTime> LoadSavedDate(std::string_view key);
void SaveDate(std::string_view key, DateTime date);

}  // namespace tarnwick
