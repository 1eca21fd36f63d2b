#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/core/Map.h"
#include "services/AnalyticsService.h"

namespace tarnwick {

// One value of an analytics event. Flags travel as 1 and 0, enumerations as their numbers.
struct EventValue {
    // No value: the service is told that this is an error.
    EventValue() = default;
    EventValue(std::string text) : value(std::move(text)) {}
    EventValue(const char* text) : value(std::string(text)) {}
    EventValue(double number) : value(number) {}
    template <class T>
        requires std::is_integral_v<T> || std::is_enum_v<T>
    EventValue(T number) : value(static_cast<int64_t>(number)) {}

    std::variant<std::monostate, int64_t, double, std::string> value;
};

// In the order in which they reach the service.
using EventParams = Map<std::string, EventValue>;

// A key without a value is followed by the pair ("is_error_type", key), and logged.
List<AnalyticsParameter> ToServiceParameters(const std::string& eventName,
                                             const EventParams& params);
// For the social kit, which takes only texts.
Map<std::string, std::string> ToTexts(const EventParams& params);

}  // namespace tarnwick
