#pragma once

#include "services/RemoteConfig.h"
#include "services/local/LocalServer.h"

namespace tarnwick {

// The table `config` of the server file. Reading it costs nothing, so no fetch is cached.
class LocalRemoteConfig : public RemoteConfig {
public:
    explicit LocalRemoteConfig(LocalServer& server);

    void SetDefaults(Values defaults) override { _defaults = std::move(defaults); }
    void Fetch(int cacheSeconds, Reply<> reply) override;
    void Activate() override;
    std::optional<std::string> Find(const std::string& key) const override;

private:
    LocalServer& _server;
    Values _defaults;
    std::optional<Values> _fetched;
    Values _active;
};

}  // namespace tarnwick
