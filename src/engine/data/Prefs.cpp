/*
 * Keeps all preferences in one in-memory map and passes changes on to a SaveFile. Setting or
 * deleting a key updates the map at once and notes the change; `Commit` then writes all noted
 * changes in one transaction, and keeps them for the next try if that fails. `Open` fills the map
 * from the file, and `Close` commits and starts over with an empty store. No lock guards this
 * state, so calls must not overlap between threads.
 */
#include "engine/data/Prefs.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/data/SaveFile.h"

namespace tarnwick::Prefs {
namespace {

struct Store {
    std::map<std::string, Value, std::less<>> values;
    std::unique_ptr<SaveFile> file;
    // What the file does not have yet.
    SaveFile::Values changes;
    // Copies of values that were set aside, waiting for the next commit.
    std::vector<SaveFile::UnreadableText> unreadable;
    bool failing = false;
    // Counts the writes; `committed` is the count when a commit last succeeded.
    uint64_t written = 0;
    uint64_t committed = 0;
};

// Not in the registry of globals: the save is there before the game starts, and must still take
// what the globals write as they are torn down.
Store& store() {
    static auto& instance = *new Store;
    return instance;
}

// A count, so that StrictReading objects may overlap. It lies outside Store because `Close`, which
// `Open` calls too, replaces the whole Store.
constinit int strictReaders = 0;

// Types are not converted: a key that holds the int 3 gives `GetFloat` its fallback, not 3.0.
template <class T>
T GetOr(std::string_view key, T fallback) {
    const auto found = store().values.find(key);
    const T* value = found == store().values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

// `FromCell` goes by the type of the cell, so ints and floats must stay apart here.
SqlValue ToCell(const Value& value) {
    if (const int* number = std::get_if<int>(&value)) return int64_t{*number};
    if (const float* number = std::get_if<float>(&value)) return double{*number};
    return std::get<std::string>(value);
}

// A NULL cell gives nothing, and `Open` then leaves its key out. A blob's bytes become a string.
std::optional<Value> FromCell(SqlValue cell) {
    if (const auto* number = std::get_if<int64_t>(&cell)) return Math::Saturate(*number);
    if (const auto* number = std::get_if<double>(&cell)) return static_cast<float>(*number);
    if (auto* text = std::get_if<std::string>(&cell)) return std::move(*text);
    if (auto* blob = std::get_if<SqlBlob>(&cell)) return std::move(blob->bytes);
    return std::nullopt;
}

// Only the last change to a key is kept: three writes to one key raise `written` by three but
// leave one entry. Without a file only the count moves.
void NoteChange(std::string_view key, SqlValue cell) {
    ++store().written;
    if (store().file) store().changes.insert_or_assign(std::string(key), std::move(cell));
}

}  // namespace

int GetInt(std::string_view key, int fallback) { return GetOr(key, fallback); }

float GetFloat(std::string_view key, float fallback) { return GetOr(key, fallback); }

std::string GetString(std::string_view key, std::string_view fallback) {
    return GetOr(key, std::string(fallback));
}

std::optional<Value> Get(std::string_view key) {
    const auto found = store().values.find(key);
    if (found == store().values.end()) return std::nullopt;
    return found->second;
}

bool HasKey(std::string_view key) { return store().values.contains(key); }

List<std::string> Keys() {
    List<std::string> keys;
    for (const auto& [key, value] : store().values) keys.Add(key);
    return keys;
}

void Set(std::string_view key, Value value) {
    const auto found = store().values.find(key);
    // An equal value of the same type costs no write. Int 5 and float 5 differ, and a NaN never
    // equals itself, so both cases are written.
    if (found != store().values.end() && found->second == value) return;
    NoteChange(key, ToCell(value));
    store().values.insert_or_assign(std::string(key), std::move(value));
}

void DeleteKey(std::string_view key) {
    const auto found = store().values.find(key);
    if (found == store().values.end()) return;
    // The empty cell is what makes `SaveFile::Commit` delete the row.
    NoteChange(key, {});
    store().values.erase(found);
}

void DeleteAll() {
    // `Keys` returns copies, so erasing from the map does not disturb the loop.
    for (const std::string& key : Keys()) DeleteKey(key);
}

void SetAsideUnreadable(std::string_view key, std::string_view reason) {
    if (strictReaders > 0) Fail("The saved value \"{0}\" is unreadable: {1}", key, reason);
    Log::Warning("The saved value \"{0}\" is unreadable and is set aside: {1}", key, reason);
    if (const std::optional<Value> value = Get(key); value && store().file) {
        store().unreadable.push_back(
            {std::string(key), std::visit([](const auto& held) { return ToText(held); }, *value)});
    }
    // This comes after the copy is taken, as the value is gone afterwards. It also notes a change,
    // without which `Commit` would return early and leave the copy unwritten.
    DeleteKey(key);
}

StrictReading::StrictReading() { ++strictReaders; }

StrictReading::~StrictReading() { --strictReaders; }

void Open(const std::filesystem::path& file) {
    // Closing first gives up the old file's lock, which would otherwise block reopening the same
    // save.
    Close();
    store().file = std::make_unique<SaveFile>(file);
    for (auto& [key, cell] : store().file->TakeLoaded()) {
        // Loaded values bypass `Set`, so they do not count as changes.
        if (auto value = FromCell(std::move(cell))) store().values.emplace(key, std::move(*value));
    }
}

bool Commit() {
    Store& state = store();
    // Without a file there are never changes, so memory-only writes count as committed.
    if (state.changes.empty()) {
        state.committed = state.written;
        return true;
    }
    try {
        state.file->Commit(state.changes, state.unreadable);
    } catch (const DatabaseError& error) {
        // Warns once per run of failures, not on every frame.
        if (!std::exchange(state.failing, true)) {
            Log::Warning("The game could not be saved, and will keep trying: {0}", error.what());
        }
        return false;
    }
    if (std::exchange(state.failing, false)) Log::Info("The game is saved again");
    state.changes.clear();
    state.unreadable.clear();
    state.committed = state.written;
    return true;
}

uint64_t WriteMark() { return store().written; }

// With 7 writes made and 4 committed, a mark of 7 stays false until a commit succeeds.
bool IsCommitted(uint64_t mark) { return store().committed >= mark; }

void Close() {
    if (!Commit()) Log::Warning("The latest progress could not be saved before closing");
    store() = Store();
}

}  // namespace tarnwick::Prefs
