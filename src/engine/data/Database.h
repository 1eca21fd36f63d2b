#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Fault.h"

struct sqlite3;

namespace tarnwick {

// Bytes that are stored as they are, where a plain string is stored as text.
struct SqlBlob {
    std::string bytes;
    bool operator==(const SqlBlob&) const = default;
};

// One cell or parameter; the first alternative is NULL.
using SqlValue = std::variant<std::monostate, int64_t, double, std::string, SqlBlob>;
using SqlRow = std::vector<SqlValue>;

class DatabaseError : public Fault {
public:
    DatabaseError(const std::string& message, bool damaged) : Fault(message), _damaged(damaged) {}

    // The file's content is at fault, rather than the disk, a lock or a permission.
    bool damaged() const { return _damaged; }

private:
    bool _damaged;
};

// One SQLite file. Values reach a statement only as bound parameters, one for each "?", and every
// failure is a `DatabaseError`.
class Database {
public:
    // Creates the file when it is absent. ":memory:" gives a database without one.
    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs one statement; the number of rows that it changed.
    int Execute(const char* sql, const SqlRow& parameters = {});
    std::vector<SqlRow> Query(const char* sql, const SqlRow& parameters = {});

    // Keeps all that `work` does, or nothing of it when it or the commit throws.
    void Transaction(const std::function<void()>& work);

private:
    sqlite3* _handle = nullptr;
};

}  // namespace tarnwick
