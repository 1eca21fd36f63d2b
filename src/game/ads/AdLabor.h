#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Callback.h"
#include "game/ads/AdSceneName.h"

namespace tarnwick {

// The screens' one door to rewarded videos. A `scene` is one of AdSceneName, or the currency id of
// goods that are sold for a video.
class AdLabor {
public:
    // Between two asks for a load, of any placement.
    static constexpr int64_t LOAD_REQUEST_INTERVAL_MS = 2000;
    // After a video closes, the waits between shows start again this much later.
    static constexpr float GROUP_COOLDOWN_DELAY = 0.1f;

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
    // The id last handed to the kit.
    static const std::string& lastMaxUserId();
};

}  // namespace tarnwick
