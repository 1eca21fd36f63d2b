/*
 * Turns a map of texts into the text of one flat JSON object and back, one member to a key, so
 * that a whole map fits in a single string.
 */
#pragma once

#include "engine/core/Map.h"
#include "engine/data/Json.h"

namespace tarnwick {

// A map of texts, stored as one JSON object.
inline std::string DumpTextMap(const Map<std::string, std::string>& texts) {
    Json object = Json::Object();
    for (const auto& [key, text] : texts) object.Set(key, text);
    return object.Dump();
}

inline Map<std::string, std::string> ParseTextMap(std::string_view stored) {
    const Json object = Json::Parse(stored);
    Map<std::string, std::string> texts;
    for (const auto& [key, text] : object.members()) texts.Set(key, text.AsText());
    return texts;
}

}  // namespace tarnwick
