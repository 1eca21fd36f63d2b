#pragma once

#include "engine/core/Global.h"
#include "game/online/IZorvFirebaseRemoteConfig.h"
#include "services/RemoteConfig.h"

namespace tarnwick {

// Fetches the remote configuration once a run. Until the back end has started it knows no key, not
// even a default.
class FirebaseRemoteConfigWrapper : public IZorvFirebaseRemoteConfig,
                                    public Owner,
                                    public Global<FirebaseRemoteConfigWrapper> {
public:
    void SetDefault(const RemoteConfig::Values& defaults) override { _defaultCfg = defaults; }
    void Init(RemoteConfig& service);

private:
    static constexpr int CACHE_SECONDS = 15 * 60;

    std::optional<std::string> Find(const std::string& key) const override;
    void FetchCfgComplete(const Answer<>& answer);

    RemoteConfig::Values _defaultCfg;
    RemoteConfig* _service = nullptr;
};

}  // namespace tarnwick
