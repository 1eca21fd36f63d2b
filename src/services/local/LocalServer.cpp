#include "services/local/LocalServer.h"

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/data/DateTime.h"
#include "engine/scene/Engine.h"
#include "engine/system/Crypto.h"
#include "engine/system/Settings.h"
#include "services/local/LocalSchema.h"

namespace tarnwick {
namespace {

constexpr std::string_view ID_ALPHABET =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr size_t ID_LENGTH = 20;

std::unique_ptr<Database> Open(const std::filesystem::path& file, void (*prepare)(Database&)) {
    std::filesystem::create_directories(file.parent_path());
    auto database = std::make_unique<Database>(file);
    // Another game may be in the middle of a request.
    database->Execute("PRAGMA busy_timeout = 3000");
    // All or nothing: a serial row written without the shipped configuration would pass for a
    // filled file at the next opening.
    database->Transaction([&] { prepare(*database); });
    return database;
}

// Takes the action by value, so that the coroutine holds its own copy through the wait, after
// Later has returned.
Routine RunAfter(float seconds, Action action) {
    co_await RealSeconds(seconds);
    action();
}

}  // namespace

// The server's folder is worked out from _deviceFolder, which must therefore stay declared before
// it.
LocalServer::LocalServer(std::filesystem::path deviceFolder, Shared<LocalConditions> conditions)
    : _deviceFolder(std::move(deviceFolder)),
      _serverFolder(Settings::GetText("SERVER_DIR", (_deviceFolder / "server").string())),
      _conditions(std::move(conditions)) {}

Database& LocalServer::database() {
    // Assigned only when Open succeeds, so after a failure the next call tries again.
    if (!_database) _database = Open(_serverFolder / "server.db", PrepareServerFile);
    return *_database;
}

Database& LocalServer::deviceDatabase() {
    if (!_deviceDatabase) _deviceDatabase = Open(_deviceFolder / "device.db", PrepareDeviceFile);
    return *_deviceDatabase;
}

std::string LocalServer::DeviceValue(const std::string& key) {
    try {
        const auto rows = deviceDatabase().Query("SELECT value FROM device WHERE key = ?", {key});
        return rows.empty() ? "" : CellText(rows[0][0]);
    } catch (const std::exception& failure) {
        Log::Warning("The device's {0} cannot be read: {1}", key, failure.what());
        return "";
    }
}

// A failed write is not reported to the caller; the old value, if there is one, stays.
void LocalServer::SetDeviceValue(const std::string& key, const std::string& value) {
    try {
        deviceDatabase().Execute("REPLACE INTO device VALUES (?, ?)", {key, value});
    } catch (const std::exception& failure) {
        Log::Warning("The device's {0} cannot be written: {1}", key, failure.what());
    }
}

int64_t LocalServer::Now() {
    return static_cast<int64_t>((Clock::UtcNow() - DateTime::UnixEpoch()).totalSeconds());
}

// The serial number makes an id unique. The time keeps a new server from repeating the ids of an
// old one, and unlike chance it lets a script with a set clock give the same ids again.
std::string LocalServer::NewId() {
    // Raises and reads the counter in one statement, so two games on the same file cannot get the
    // same serial number.
    const auto rows = database().Query("UPDATE serial SET last = last + 1 RETURNING last");
    const int64_t serial = std::get<int64_t>(rows.at(0).at(0));
    std::string id = Crypto::Sha256(Format("{0} {1}", serial, Now())).substr(0, ID_LENGTH);
    for (char& c : id) c = ID_ALPHABET[static_cast<unsigned char>(c) % ID_ALPHABET.size()];
    return id;
}

void LocalServer::Later(std::function<void()> action) {
    const Action owned{this, std::move(action)};
    if (_conditions->delaySeconds > 0) {
        Routines::Start(this, RunAfter(_conditions->delaySeconds, owned));
    } else {
        Engine::Post(owned);
    }
}

// Serve calls this after the delay, so what counts is the network's state when the work runs, not
// when the request was made.
std::optional<ServiceError> LocalServer::Attempt(const std::function<void()>& work) {
    if (!_conditions->networkUp) return ServiceError{UNAVAILABLE, "the network is unreachable"};
    try {
        database().Transaction(work);
        return std::nullopt;
    } catch (const ServiceError& refusal) {
        // A refusal keeps its own code, while any other exception becomes UNAVAILABLE with its
        // text.
        return refusal;
    } catch (const std::exception& failure) {
        return ServiceError{UNAVAILABLE, failure.what()};
    }
}

}  // namespace tarnwick
