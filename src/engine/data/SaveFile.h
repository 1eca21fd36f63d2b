#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Database.h"
#include "engine/system/FileDescriptor.h"

namespace tarnwick {

// The file behind the preference store, held against any second game. Opening it keeps a
// copy of a sound file, and brings that copy back in the place of a damaged one.
class SaveFile {
public:
    using Values = std::map<std::string, SqlValue, std::less<>>;

    struct UnreadableText {
        std::string key;
        std::string text;
    };

    // Throws, with a message fit for the player, when the save cannot be used.
    explicit SaveFile(const std::filesystem::path& file);

    // What the file held when it was opened.
    Values TakeLoaded() { return std::move(_loaded); }

    // Writes everything or, throwing, nothing. A NULL value deletes its key.
    void Commit(const Values& changes, const std::vector<UnreadableText>& unreadable);

private:
    void OpenOrRecover();
    void Open();
    void ReplaceDamagedFile(const std::string& reason);
    void KeepCopy();

    std::filesystem::path _file;
    std::filesystem::path _copy;
    FileDescriptor _lock;
    std::unique_ptr<Database> _database;
    Values _loaded;
};

}  // namespace tarnwick
