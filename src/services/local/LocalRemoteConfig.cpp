/*
 * Keeps the configuration in three layers: the defaults, the values fetched and the values active.
 * Fetch only sets the server's table aside; Find sees nothing of it until Activate, which also
 * saves a copy on the device for the next start.
 */
#include "services/local/LocalRemoteConfig.h"

#include "engine/core/Log.h"
#include "services/local/LocalSchema.h"
#include "services/local/TextMaps.h"

namespace tarnwick {
namespace {

constexpr const char* ACTIVE_KEY = "config";
// Such a value is never written to the device.
constexpr std::string_view SECRET_KEY_ENDING = "verifycode";

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(LocalServer& server) : _server(server) {
    const std::string saved = _server.DeviceValue(ACTIVE_KEY);
    if (saved.empty()) return;
    try {
        _active = ParseTextMap(saved);
    } catch (const Fault&) {
        Log::Warning("The device's copy of the remote configuration cannot be read");
    }
}

void LocalRemoteConfig::Fetch(int, Reply<> reply) {
    _server.Serve(reply, [this] {
        // Filled aside first, so a query that throws leaves an earlier fetch as it was.
        Values values;
        for (const SqlRow& row : _server.database().Query("SELECT key, value FROM config")) {
            values.Set(CellText(row[0]), CellText(row[1]));
        }
        _fetched = std::move(values);
    });
}

void LocalRemoteConfig::Activate() {
    if (!_fetched) return;
    // The exchange empties _fetched, so a second Activate without a new fetch does nothing.
    _active = *std::exchange(_fetched, std::nullopt);
    Values kept;
    for (const auto& [key, value] : _active) {
        // A value held back here can still be found in this run, but after a restart only once it
        // is fetched and activated again.
        if (!key.ends_with(SECRET_KEY_ENDING)) kept.Set(key, value);
    }
    _server.SetDeviceValue(ACTIVE_KEY, DumpTextMap(kept));
}

std::optional<std::string> LocalRemoteConfig::Find(const std::string& key) const {
    const std::string* value = _active.Find(key);
    if (!value) value = _defaults.Find(key);
    return value ? std::optional(*value) : std::nullopt;
}

}  // namespace tarnwick
