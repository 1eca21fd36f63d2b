#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Json.h"

namespace tarnwick {

// A table as it is written by hand in a folder of sources: the file NAME.json, or the .json files
// of the folder NAME/ and below it in the order of their paths, joined: arrays end to end, objects
// member by member.
class SourceTable {
public:
    // Joins the next file. Throws a `SourceError` against the file for a part that does not fit.
    void Merge(const Json& part, const std::filesystem::path& file);
    const Json& json() const { return _json; }

    // The table NAME of a folder of sources, joined; nothing when no file makes it. Throws a
    // `SourceError` for a file that cannot be read or does not fit.
    static std::optional<Json> Read(const std::filesystem::path& folder, std::string_view name);

private:
    Json _json;
    // The file that each key came from.
    std::map<std::string, std::string> _origins;
};

}  // namespace tarnwick
