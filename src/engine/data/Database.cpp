/*
 * Runs SQL on one SQLite connection and turns failures into DatabaseError. Execute and the start
 * and end of a transaction all go through Query, which prepares a statement, binds its parameters,
 * steps through the rows and copies them out. Nothing it returns points into SQLite's memory, so
 * rows stay good after the statement is gone.
 */
#include "engine/data/Database.h"

#include <sqlite3.h>

#include <memory>

namespace tarnwick {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Reads what the connection last reported, so call it before anything else uses the handle.
DatabaseError LastError(sqlite3* handle) {
    const int code = sqlite3_errcode(handle);
    // A plain error is a table or column that is not as the statement expects.
    const bool damaged = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
    return DatabaseError(sqlite3_errmsg(handle), damaged);
}

// The values outlive the statement, so SQLite need not copy them.
struct Binder {
    int operator()(std::monostate) const { return sqlite3_bind_null(statement, index); }
    int operator()(int64_t value) const { return sqlite3_bind_int64(statement, index, value); }
    int operator()(double value) const { return sqlite3_bind_double(statement, index, value); }
    int operator()(const std::string& text) const {
        return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC,
                                   SQLITE_UTF8);
    }
    int operator()(const SqlBlob& blob) const {
        return sqlite3_bind_blob64(statement, index, blob.bytes.data(), blob.bytes.size(),
                                   SQLITE_STATIC);
    }

    sqlite3_stmt* statement;
    int index;
};

std::string ColumnBytes(sqlite3_stmt* statement, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    // SQLite also gives null for a blob of no bytes. An SQL null does not get here, as Column
    // sorts by type first.
    if (!bytes) return {};
    return std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

SqlValue Column(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: return static_cast<int64_t>(sqlite3_column_int64(statement, column));
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        case SQLITE_TEXT: return ColumnBytes(statement, column);
        case SQLITE_BLOB: return SqlBlob{ColumnBytes(statement, column)};
        default: return {};
    }
}

}  // namespace

Database::Database(const std::filesystem::path& file) {
    if (sqlite3_open(file.c_str(), &_handle) == SQLITE_OK) return;
    // SQLite usually hands out a handle even when opening fails. The message is read before
    // closing, and the closing is done here because the destructor does not run when a constructor
    // throws.
    const DatabaseError error = LastError(_handle);
    sqlite3_close(_handle);
    throw error;
}

Database::~Database() { sqlite3_close(_handle); }

int Database::Execute(const char* sql, const SqlRow& parameters) {
    Query(sql, parameters);
    // SQLite keeps the count of the last insert, update or delete, so after any other statement
    // this is an older figure.
    return sqlite3_changes(_handle);
}

std::vector<SqlRow> Database::Query(const char* sql, const SqlRow& parameters) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(_handle, sql, -1, &prepared, nullptr) != SQLITE_OK) {
        throw LastError(_handle);
    }
    // From here on the statement is finalised on every way out, including a throw.
    const Statement statement(prepared, &sqlite3_finalize);
    int index = 0;
    for (const SqlValue& parameter : parameters) {
        // SQLite numbers parameters from 1, hence the increment before use.
        if (std::visit(Binder{prepared, ++index}, parameter) != SQLITE_OK) throw LastError(_handle);
    }

    std::vector<SqlRow> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(prepared)) == SQLITE_ROW) {
        SqlRow& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
            row.push_back(Column(prepared, column));
        }
    }
    // An error may come after some rows were read; those are dropped with the throw.
    if (status != SQLITE_DONE) throw LastError(_handle);
    return rows;
}

void Database::Transaction(const std::function<void()>& work) {
    // Takes the write lock at once, so a busy database fails before any work is done. It stays
    // outside the try: within an open transaction SQLite refuses it, and a rollback here would
    // undo the outer one.
    Execute("BEGIN IMMEDIATE");
    try {
        work();
        // Inside the try, so that a failed commit is rolled back too and leaves no transaction
        // open.
        Execute("COMMIT");
    } catch (...) {
        // SQLite has already rolled back after some failures, so this one may fail harmlessly.
        sqlite3_exec(_handle, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace tarnwick
