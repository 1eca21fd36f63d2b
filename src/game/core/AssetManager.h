#pragma once

#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Routine.h"

namespace tarnwick {

// A shipped resource as it is.
struct TextAsset {
    static std::optional<TextAsset> Load(const std::string& path);

    std::string text;
};

// Loads shipped resources by path, and warns of those that are missing. T is any kind with a static
// `Load(path)` whose result tests false when there is none: a text, a template, a sound, a tree.
class AssetManager {
public:
    template <class T>
    using Loaded = decltype(T::Load(std::string()));

    template <class T>
    static Loaded<T> Load(const std::string& url) {
        Loaded<T> resource = T::Load(url);
        if (!resource) WarnMissing(url);
        return resource;
    }

    static void WarnMissing(const std::string& url);

    // Calls back before it returns or, if asked to, in the next frame.
    template <class T>
    static void LoadResource(const std::string& url, Callback<Loaded<T>> callback,
                             bool isAysnc = false) {
        if (isAysnc) {
            Routines::Start(GameLifetime(), LoadAsyncResource<T>(url, std::move(callback)));
        } else {
            callback(Load<T>(url));
        }
    }

    // The same, for a callback that wants the path too.
    template <class T>
    static void LoadResourceWithPath(const std::string& url,
                                     Callback<Loaded<T>, std::string> callback,
                                     bool isAysnc = false) {
        const auto addPath = [=](Loaded<T> resource) { callback(std::move(resource), url); };
        LoadResource<T>(url, {callback.owner(), addPath}, isAysnc);
    }

private:
    template <class T>
    static Routine LoadAsyncResource(std::string url, Callback<Loaded<T>> callback) {
        co_await NextFrame();
        callback(Load<T>(url));
    }
};

}  // namespace tarnwick
