#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "game/ads/AdSceneName.h"

namespace tarnwick {

// The screens' one door to rewarded videos. A `scene` is one of AdSceneName.
class AdLabor {
public:
    // A membership gives this placement's reward without a video.
    static bool CanRemoveAd(const std::string& scene);
    // With `needLoad`, a video that is not ready is asked for.
    static bool IsAvaiable(const std::string& scene, bool needLoad);
    // `onClose` is called once, with whether the reward was earned; inside this call if there is
    // nothing to show. Until then the music pauses and the UI takes no touches.
    static void ShowVideoAd(const std::string& scene, Callback<bool> onClose);

    // Asks every placement to load, once the mediation kit has started.
    static void CheckAllAd();
    static void OnAppStartCheck() { CheckAllAd(); }
    static void OnVideoStateChange(bool available);

    // Makes up the id by which the kit knows this player, if the save has none, and hands it on.
    static void InitMaxSdkUserId();
    // After a cloud restore: the restored id replaces this device's, unless there is none.
    static void AdoptRestoredUserId();
};

}  // namespace tarnwick
