#pragma once

#include "engine/core/Global.h"
#include "engine/data/JsonCodec.h"
#include "engine/data/Resources.h"

namespace tarnwick {

// The record in a JSON resource, read once and kept. Null, and a recorded miss, when it is absent.
template <class T>
const T* LoadJsonResource(const std::string& path) {
    struct Loaded : Map<std::string, T> {};
    Loaded& loaded = GlobalState<Loaded>();
    if (const T* record = loaded.Find(path)) return record;
    const std::optional<std::string> text = Resources::ReadText(path);
    return text ? &loaded.Set(path, FromJson<T>(Json::Parse(*text))) : nullptr;
}

}  // namespace tarnwick
