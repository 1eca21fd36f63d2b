#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/List.h"

// The preference store: all of the player's saved state. Reads come from memory, and the writes of
// one frame reach the disk together or not at all.
namespace tarnwick::Prefs {

using Value = std::variant<int, float, std::string>;

// A key that holds another type reads as the fallback.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");
std::optional<Value> Get(std::string_view key);
bool HasKey(std::string_view key);
List<std::string> Keys();

void Set(std::string_view key, Value value);
inline void SetInt(std::string_view key, int value) { Set(key, value); }
inline void SetFloat(std::string_view key, float value) { Set(key, value); }
inline void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
void DeleteKey(std::string_view key);
void DeleteAll();

// For a stored value that makes no sense: logs a warning, keeps a copy in the table `unreadable`
// and deletes the key, so that the caller can go on as if it were absent. While a StrictReading
// exists it throws instead and changes nothing.
void SetAsideUnreadable(std::string_view key, std::string_view reason);

// Held during a cloud restore, which an unreadable value must fail.
class StrictReading {
public:
    StrictReading();
    StrictReading(const StrictReading&) = delete;
    StrictReading& operator=(const StrictReading&) = delete;
    ~StrictReading();
};

// Until a file is opened the store lives in memory alone. Open throws a Fault with a message for
// the player if the save is in use or cannot be written.
void Open(const std::filesystem::path& file);
// Called by the frame loop at the end of each frame. False if the writes are still only in memory.
bool Commit();
// What has been written so far, and whether all of that has since been committed: for work that
// must not come before its record is safe, such as telling a store that a purchase was granted.
uint64_t WriteMark();
bool IsCommitted(uint64_t mark);
// Commits, and leaves an empty store in memory.
void Close();

}  // namespace tarnwick::Prefs

namespace tarnwick {

// A saved int, float, flag or text in one declaration: `Saved<int> count{PrefsKey::COUNT};`.
// It keeps no copy, so it is right after a cloud restore too.
template <class T>
class Saved {
public:
    explicit Saved(std::string_view key, T fallback = T()) : _key(key), _fallback(fallback) {}
    Saved(const Saved&) = delete;

    T Get() const {
        if constexpr (std::is_same_v<T, std::string>) {
            return Prefs::GetString(_key, _fallback);
        } else if constexpr (std::is_same_v<T, float>) {
            return Prefs::GetFloat(_key, _fallback);
        } else {
            return static_cast<T>(Prefs::GetInt(_key, static_cast<int>(_fallback)));
        }
    }
    operator T() const { return Get(); }

    void operator=(const T& value) {
        if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, float>) {
            Prefs::Set(_key, value);
        } else {
            Prefs::SetInt(_key, static_cast<int>(value));
        }
    }
    void operator=(const Saved& other) { *this = other.Get(); }

    // A count stops at the limits of an int.
    void operator+=(T amount) {
        if constexpr (std::is_same_v<T, int>) {
            *this = static_cast<int>(
                std::clamp<int64_t>(int64_t{Get()} + amount, INT32_MIN, INT32_MAX));
        } else {
            *this = Get() + amount;
        }
    }

private:
    std::string _key;
    T _fallback;
};

}  // namespace tarnwick
