#pragma once

#include "engine/core/Map.h"
#include "services/Answer.h"

namespace tarnwick {

// Values that steer the game without a new build. They may be secrets: never log one.
class RemoteConfig {
public:
    using Values = Map<std::string, std::string>;

    // The codes of a failed fetch. The message of THROTTLED is the time at which that ends.
    static constexpr int PENDING = 1;
    static constexpr int THROTTLED = 2;

    virtual ~RemoteConfig() = default;

    virtual void SetDefaults(Values defaults) = 0;
    // Values fetched less than `cacheSeconds` ago may serve again.
    virtual void Fetch(int cacheSeconds, Reply<> reply) = 0;
    // Puts what was fetched in force, for this run and later ones.
    virtual void Activate() = 0;
    // The value in force, or else the default.
    virtual std::optional<std::string> Find(const std::string& key) const = 0;
};

}  // namespace tarnwick
