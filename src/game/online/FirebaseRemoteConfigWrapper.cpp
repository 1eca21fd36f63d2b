/*
 * Hands the defaults to the remote configuration service, fetches the current values and puts them
 * into use when they arrive. A failed fetch is only logged and sends no event.
 */
#include "game/online/FirebaseRemoteConfigWrapper.h"

#include "engine/core/Log.h"
#include "game/online/ThirdEvent.h"

namespace tarnwick {

void FirebaseRemoteConfigWrapper::Init(RemoteConfig& service) {
    _service = &service;
    // The defaults are copied over at this point, so SetDefault has to be called before Init.
    service.SetDefaults(_defaultCfg);
    service.Fetch(CACHE_SECONDS, {this, &FirebaseRemoteConfigWrapper::FetchCfgComplete});
}

std::optional<std::string> FirebaseRemoteConfigWrapper::Find(const std::string& key) const {
    return _service ? _service->Find(key) : std::nullopt;
}

void FirebaseRemoteConfigWrapper::FetchCfgComplete(const Answer<>& answer) {
    if (!answer.error) {
        Log::Warning("firebase remoteconfig Remote data loaded and ready");
        // Activated before the event, so that listeners already read the new values.
        _service->Activate();
        ThirdEvent::SendEvent(TET_REMOTE_CONFIG_SUCCESS);
    } else if (answer.error->code == RemoteConfig::PENDING) {
        Log::Warning("firebase remoteconfig Latest Fetch call still pending.");
    } else if (answer.error->code == RemoteConfig::THROTTLED) {
        Log::Warning("firebase remoteconfig Fetch throttled until {0}", answer.error->message);
    } else {
        Log::Warning("firebase remoteconfig Fetch failed for unknown reason");
    }
}

}  // namespace tarnwick
