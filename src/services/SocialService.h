#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Map.h"

namespace tarnwick {

// A social network's kit. Answers come on the main thread, never inside the call.
class SocialService {
public:
    virtual ~SocialService() = default;

    // `done` runs whether or not it worked.
    virtual void Init(Action done) = 0;
    virtual bool IsInitialized() const = 0;

    // The game has started, or has come back to the foreground.
    virtual void ActivateApp() = 0;
    // Answers with the link through which the game was installed, or an empty text.
    virtual void FetchDeferredAppLink(Callback<std::string> done) = 0;
    virtual void LogAppEvent(const std::string& name,
                             const Map<std::string, std::string>& parameters) = 0;

    virtual bool IsLoggedIn() const = 0;
    virtual void LogOut() = 0;
};

}  // namespace tarnwick
