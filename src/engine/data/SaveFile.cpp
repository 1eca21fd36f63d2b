#include "engine/data/SaveFile.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

constexpr mode_t LOCK_FILE_MODE = 0644;

Fault Unusable(const fs::path& folder, std::string_view reason) {
    return Fault(Format("The game cannot be saved in {}: {}", folder.string(), reason));
}

// The system drops the lock with the process, however that ends.
int OpenLockFile(const fs::path& file) {
    const fs::path folder = file.parent_path();
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw Unusable(folder, error.message());
    const int number =
        open((file.string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, LOCK_FILE_MODE);
    if (number < 0) throw Unusable(folder, std::strerror(errno));
    return number;
}

fs::path FreeNameForDamaged(const fs::path& file) {
    for (int number = 1;; ++number) {
        fs::path name = Format("{}.damaged-{}", file.string(), number);
        if (!fs::exists(name)) return name;
    }
}

}  // namespace

SaveFile::SaveFile(const fs::path& file)
    : _file(fs::absolute(file)), _copy(_file.string() + ".backup"), _lock(OpenLockFile(_file)) {
    const fs::path folder = _file.parent_path();
    if (flock(_lock.number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw Fault(Format("The game is already running with the save in {}", folder.string()));
    }
    try {
        OpenOrRecover();
    } catch (const std::exception& error) {
        throw Unusable(folder, error.what());
    }
    KeepCopy();
}

// Three tries: the save, its copy, and a new file.
void SaveFile::OpenOrRecover() {
    for (int triesLeft = 2;; --triesLeft) {
        try {
            return Open();
        } catch (const DatabaseError& error) {
            _database.reset();
            if (!error.damaged() || triesLeft == 0) throw;
            ReplaceDamagedFile(error.what());
        }
    }
}

void SaveFile::Open() {
    const bool heldAGame = fs::exists(_file) && fs::exists(_copy);
    _database = std::make_unique<Database>(_file);
    _database->Execute("PRAGMA busy_timeout = 1000");
    if (_database->Query("PRAGMA integrity_check(1)") != std::vector<SqlRow>{{"ok"}}) {
        throw DatabaseError("it fails the integrity check", true);
    }
    // SQLite takes a file that was cut to nothing for a new one; only the missing table tells.
    if (!heldAGame) {
        _database->Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    }
    _loaded.clear();
    for (SqlRow& row : _database->Query("SELECT key, value FROM prefs")) {
        if (auto* key = std::get_if<std::string>(&row[0])) _loaded[*key] = std::move(row[1]);
    }

    // With a write-ahead log a commit is atomic without making the frame wait for the disk.
    _database->Execute("PRAGMA journal_mode = WAL");
    _database->Execute("PRAGMA synchronous = NORMAL");
    // Always a real write, so that a read-only file is found out now and not after an hour's play.
    _database->Transaction([&] {
        _database->Execute(
            "CREATE TABLE IF NOT EXISTS unreadable(key TEXT, value, "
            "found TEXT DEFAULT CURRENT_TIMESTAMP, UNIQUE(key, value))");
        _database->Execute("PRAGMA user_version = 1");
    });
    _database->Execute("PRAGMA busy_timeout = 0");
}

void SaveFile::ReplaceDamagedFile(const std::string& reason) {
    const fs::path damaged = FreeNameForDamaged(_file);
    // Left behind, these would be applied to the file that takes its place.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::error_code absent;
        fs::rename(_file.string() + suffix, damaged.string() + suffix, absent);
    }
    fs::rename(_file, damaged);

    const bool hasCopy = fs::exists(_copy);
    if (hasCopy) fs::rename(_copy, _file);
    Log::Warning("The save cannot be read ({}) and is kept as {}; {}", reason, damaged.string(),
                 hasCopy ? "the copy from the last good start takes its place"
                         : "there is no copy, so the game starts afresh");
}

void SaveFile::KeepCopy() {
    if (_loaded.empty()) return;
    try {
        const fs::path draft = _copy.string() + ".part";
        fs::remove(draft);
        _database->Execute("VACUUM INTO ?", {draft.string()});
        // The old copy gives way only to one that has reached the disk.
        const FileDescriptor written(open(draft.c_str(), O_RDONLY | O_CLOEXEC));
        if (fsync(written.number()) != 0) throw Fault(std::strerror(errno));
        fs::rename(draft, _copy);
    } catch (const std::exception& error) {
        Log::Warning("No copy of the save could be kept: {}", error.what());
    }
}

void SaveFile::Commit(const Values& changes, const std::vector<UnreadableText>& unreadable) {
    _database->Transaction([&] {
        for (const auto& [key, text] : unreadable) {
            _database->Execute("INSERT OR IGNORE INTO unreadable(key, value) VALUES (?, ?)",
                               {key, text});
        }
        for (const auto& [key, value] : changes) {
            if (std::holds_alternative<std::monostate>(value)) {
                _database->Execute("DELETE FROM prefs WHERE key = ?", {key});
            } else {
                _database->Execute("INSERT OR REPLACE INTO prefs(key, value) VALUES (?, ?)",
                                   {key, value});
            }
        }
    });
}

}  // namespace tarnwick
