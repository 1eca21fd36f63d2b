#pragma once

#include "engine/core/Global.h"
#include "engine/core/Owner.h"
#include "game/ads/EventParams.h"

namespace tarnwick {

// Starts the social kit, and tells it whenever the game comes to the foreground.
class FacebookSDK : public Owner, public Global<FacebookSDK> {
public:
    FacebookSDK();

    void Init();
    void OnActive();
    // Dropped until the kit has started.
    static void SendAnalyticsEventDirect(const std::string& name, const EventParams& params);

private:
    void OnInitComplete();
    void OnFirebaseLogout();
};

}  // namespace tarnwick
