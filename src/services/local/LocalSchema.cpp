/*
 * Lays out the two database files and fills a new server file with its first values. LocalServer
 * runs the matching function each time it opens a file, within one transaction, so both must do no
 * harm when repeated.
 */
#include "services/local/LocalSchema.h"

namespace tarnwick {
namespace {

// An existing table is left as it is, so a column changed here reaches new files only; a whole new
// table reaches old files too.
constexpr const char* SERVER_TABLES[] = {
    "CREATE TABLE IF NOT EXISTS serial (last INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS accounts (id TEXT PRIMARY KEY, created INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS identities (provider TEXT, profile TEXT, account TEXT NOT NULL,"
    " PRIMARY KEY (provider, profile))",
    "CREATE TABLE IF NOT EXISTS documents (collection TEXT, id TEXT, fields TEXT NOT NULL,"
    " PRIMARY KEY (collection, id))",
    "CREATE TABLE IF NOT EXISTS objects (bucket TEXT, path TEXT, metadata TEXT NOT NULL,"
    " bytes BLOB NOT NULL, PRIMARY KEY (bucket, path))",
    "CREATE TABLE IF NOT EXISTS config (key TEXT PRIMARY KEY, value TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS secrets (name TEXT PRIMARY KEY, value TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS rank_ids (platform TEXT, season INTEGER, uid TEXT,"
    " id INTEGER NOT NULL, PRIMARY KEY (platform, season, uid))",
    // The store's ledger. An account there is a device, as a phone's store account would be.
    "CREATE TABLE IF NOT EXISTS orders (id TEXT PRIMARY KEY, account TEXT NOT NULL,"
    " product TEXT NOT NULL, state TEXT NOT NULL, paid INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS subscriptions (account TEXT, product TEXT,"
    " started INTEGER NOT NULL, expires INTEGER NOT NULL, PRIMARY KEY (account, product))",
};

constexpr std::pair<const char*, const char*> SHIPPED_CONFIG[] = {
    {"ExpeditionRankConfig_v1", R"({"open":1,"season":1,"zone":100})"},
    {"AdsLTVThreshold", "[0.05,0.1,0.25,0.5,1.0]"},
};

}  // namespace

void PrepareServerFile(Database& database) {
    for (const char* table : SERVER_TABLES) database.Execute(table);
    // Only a new file is filled, so that a key which its owner has removed stays away.
    if (!database.Query("SELECT last FROM serial").empty()) return;
    // This one row does two jobs: it marks the file as filled, and it is the counter that
    // LocalServer::NewId raises. Without it NewId would find no row to update and throw.
    database.Execute("INSERT INTO serial VALUES (0)");
    for (const auto& [key, value] : SHIPPED_CONFIG) {
        database.Execute("INSERT OR IGNORE INTO config VALUES (?, ?)", {key, value});
    }
}

void PrepareDeviceFile(Database& database) {
    database.Execute(
        "CREATE TABLE IF NOT EXISTS device (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
}

// The result refers into the cell, so it must be copied before the row goes away. A number or a
// null makes std::get throw.
const std::string& CellText(const SqlValue& cell) {
    if (const auto* blob = std::get_if<SqlBlob>(&cell)) return blob->bytes;
    return std::get<std::string>(cell);
}

}  // namespace tarnwick
