/*
 * Merges the JSON sources of a folder into tables and writes each one encrypted. Writing waits
 * until the whole folder is read, because several sources may feed one table.
 */
#include <map>

#include "Packer.h"
#include "Steps.h"
#include "engine/data/Json.h"
#include "engine/data/SourceTable.h"
#include "game/data/GameEncrypt.h"

namespace tarnwick {
namespace {

void PackFolder(Packer& packer, std::string_view folder, const std::string& resourceFolder) {
    std::map<std::string, SourceTable> tables;
    packer.ForEach(folder, ".json", [&](const Source& source) {
        // The part before the first slash names the table: "Hero/a" and "Hero/b" both go into
        // "Hero", and so does a plain "Hero".
        tables[source.name.substr(0, source.name.find('/'))].Merge(source.ReadJson(), source.file);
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
