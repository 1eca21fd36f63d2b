/*
 * Turns an event's parameters into the two forms its receivers take: typed values for the service
 * and plain texts for the social kit. Both visit the stored variant, and they differ in how they
 * treat a key without a value.
 */
#include "game/ads/EventParams.h"

#include "engine/core/Log.h"

namespace tarnwick {
namespace {

template <class T>
constexpr bool IS_NONE = std::is_same_v<T, std::monostate>;

}  // namespace

List<AnalyticsParameter> ToServiceParameters(const std::string& eventName,
                                             const EventParams& params) {
    List<AnalyticsParameter> parameters;
    for (const auto& [key, entry] : params) {
        const auto add = [&]<class T>(const T& value) {
            // An empty "unit" becomes the pairs ("unit", "is null value") and ("is_error_type",
            // "unit").
            if constexpr (IS_NONE<T>) {
                parameters.AddRange({{key, "is null value"}, {"is_error_type", key}});
                Log::Info("error analytics type:{0}:{1}", eventName, key);
            } else {
                parameters.Add({key, value});
            }
        };
        std::visit(add, entry.value);
    }
    return parameters;
}

Map<std::string, std::string> ToTexts(const EventParams& params) {
    const auto text = []<class T>(const T& value) {
        if constexpr (IS_NONE<T>) {
            // The key stays, with an empty text and no error pair.
            return std::string();
        } else {
            return ToText(value);
        }
    };
    Map<std::string, std::string> texts;
    for (const auto& [key, entry] : params) texts.Set(key, std::visit(text, entry.value));
    return texts;
}

}  // namespace tarnwick
