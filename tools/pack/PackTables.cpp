#include <map>

#include "Packer.h"
#include "Steps.h"
#include "engine/core/Format.h"
#include "engine/data/Json.h"
#include "game/data/GameEncrypt.h"

namespace tarnwick {
namespace {

// A table that is put together from the files of its folder.
class MergedTable {
public:
    void Merge(const Source& source) {
        const Json part = source.ReadJson();
        if (!part.IsArray() && !part.IsObject()) source.Fail("a table is an array or an object");
        if (_json.IsNull()) _json = part.IsArray() ? Json::Array() : Json::Object();
        if (part.kind() != _json.kind()) {
            source.Fail("the files of one table are either all arrays or all objects");
        }
        if (part.IsArray()) {
            for (const Json& row : part.items()) _json.Add(row);
            return;
        }
        for (const auto& [key, row] : part.members()) {
            const auto [first, isNew] = _origins.emplace(key, source.file.filename());
            if (!isNew) source.Fail(Format("the key \"{0}\" is also in {1}", key, first->second));
            _json.Set(key, row);
        }
    }

    const Json& json() const { return _json; }

private:
    Json _json;
    // The file that each key came from.
    std::map<std::string, std::string> _origins;
};

void PackFolder(Packer& packer, std::string_view folder, const std::string& resourceFolder) {
    std::map<std::string, MergedTable> tables;
    packer.ForEach(folder, ".json", [&](const Source& source) {
        tables[source.name.substr(0, source.name.find('/'))].Merge(source);
    });
    const GameEncrypt codec;
    for (const auto& [name, table] : tables) {
        packer.Write(resourceFolder + name, codec.AESEncrypt(table.json().Dump()));
    }
}

}  // namespace

void PackTables(Packer& packer) {
    PackFolder(packer, "tables", "Data/");
    PackFolder(packer, "cfg", "cfg/");
}

}  // namespace tarnwick
