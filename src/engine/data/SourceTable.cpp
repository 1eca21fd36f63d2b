/*
 * Joins hand-written JSON files into one table. `Read` walks a folder, keeps the files whose path
 * yields the wanted name, parses each and hands it to `Merge`, which appends rows or adds keys.
 * `Merge` also notes which file brought each key, so that a repeated key can be blamed on both
 * files. The first misfit ends the whole read with a `SourceError`.
 */
#include "engine/data/SourceTable.h"

#include "engine/core/Format.h"
#include "engine/data/Files.h"
#include "engine/data/SourceError.h"

namespace tarnwick {

void SourceTable::Merge(const Json& part, const std::filesystem::path& file) {
    const auto fail = [&](const std::string& message) {
        throw SourceError(file.string(), 0, message);
    };
    if (!part.IsArray() && !part.IsObject()) fail("a table is an array or an object");
    // The first part fixes the kind that later parts must match.
    if (_json.IsNull()) _json = part.IsArray() ? Json::Array() : Json::Object();
    if (part.kind() != _json.kind())
        fail("the files of one table are either all arrays or all objects");
    if (part.IsArray()) {
        for (const Json& row : part.items()) _json.Add(row);
        return;
    }
    for (const auto& [key, row] : part.members()) {
        // `emplace` leaves an existing entry alone, so for a duplicate key `first` still names the
        // earlier file.
        const auto [first, isNew] = _origins.emplace(key, file.filename().string());
        if (!isNew) fail(Format("the key \"{0}\" is also in {1}", key, first->second));
        _json.Set(key, row);
    }
}

std::optional<Json> SourceTable::Read(const std::filesystem::path& folder, std::string_view name) {
    constexpr std::string_view EXTENSION = ".json";
    SourceTable table;
    bool found = false;
    for (const std::string& path : Files::List(folder)) {
        const bool hidden = std::filesystem::path(path).filename().string().starts_with('.');
        if (hidden || !path.ends_with(EXTENSION)) continue;
        const std::string stem = path.substr(0, path.size() - EXTENSION.size());
        // Both "units.json" and "units/a/b.json" yield "units": without a slash, `find` returns
        // npos and `substr` keeps the whole stem.
        if (stem.substr(0, stem.find('/')) != name) continue;
        const std::filesystem::path file = folder / path;
        const std::optional<std::string> text = Files::Read(file);
        if (!text) throw SourceError(file.string(), 0, "cannot be read");
        table.Merge(Json::ParseSource(*text, file.string()), file);
        found = true;
    }
    if (!found) return std::nullopt;
    return table._json;
}

}  // namespace tarnwick
