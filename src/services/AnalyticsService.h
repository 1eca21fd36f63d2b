#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/core/List.h"

namespace tarnwick {

struct AnalyticsParameter {
    bool operator==(const AnalyticsParameter&) const = default;

    std::string key;
    std::variant<int64_t, double, std::string> value;
};

// Records what players do. No call blocks or throws.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    // The parameters keep their order, and a key may come twice.
    virtual void LogEvent(const std::string& name, const List<AnalyticsParameter>& parameters) = 0;
    // Names the player of the events that follow.
    virtual void SetUserId(const std::string& userId) = 0;
};

}  // namespace tarnwick
