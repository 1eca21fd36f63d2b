#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Map.h"

namespace tarnwick {

// Remote configuration. Game code reads it through `RmtCfg`.
class IZorvFirebaseRemoteConfig {
public:
    virtual ~IZorvFirebaseRemoteConfig() = default;

    virtual void SetDefault(const Map<std::string, std::string>& defaults) = 0;
    bool Contains(const std::string& key) const { return Find(key).has_value(); }

    // For int64_t, double, bool and std::string, which also serves for bytes. A value that is
    // missing reads as 0, false or empty, and so, with a warning, does one of the wrong form.
    template <class T>
    T GetValue(const std::string& key) const;

private:
    virtual std::optional<std::string> Find(const std::string& key) const = 0;
};

}  // namespace tarnwick
