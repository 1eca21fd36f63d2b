#pragma once

#include <any>

#include "engine/data/Prefs.h"
#include "engine/scene/Behaviour.h"
#include "game/data/PrefsKey.h"

namespace tarnwick {

// Brings the ad layer up once the services have started and keeps it running: it deploys the ad
// configuration, reloads the placements, drives the layer's clock, and turns ad revenue into the
// small-amount and lifetime-value events. It lives for the whole run.
class AdAgent : public Behaviour, public SceneSingleton<AdAgent> {
public:
    static constexpr int MAX_LTV_STAGE = 5;
    static constexpr const char* LTV_THRESHOLD_CONFIG_NAME = "AdsLTVThreshold";
    // US dollars: revenue below this waits for more.
    static constexpr float ACCUMULATE_EVENT_AMOUNT = 0.01f;
    // Enough for float rounding. A tolerance of 0.0001 would be exactly the hundredth of a cent by
    // which 0.0099 falls short of a cent, so 0.0099 would already be sent as one, and a stage
    // reached that much early.
    static constexpr float AMOUNT_TOLERANCE = 0.00001f;
    static constexpr float CHECK_INTERVAL = 30;

    void InitAd();
    void AppStart();
    void DeployAd();
    static void OnAdCheckTicker();
    void OnMaxAppLovinInitComplete(const std::any&);
    // Whether the mediation kit has started, without which no placement is loaded.
    static bool IsCanLoadAd();
    static void MarkGroupsOnCD();
    void CheckFireADEvent();
    static void CloseAllBanner();

    // What an ad paid, in US dollars, adds to the amount that waits for its event.
    static void OnAdPaid(float dollars);

    // What the agent keeps in the save, with or without an agent.
    struct SavedState {
        Saved<int> curLtvStage{PrefsKey::ADLTV_ONEDAY_CURSTAGE};
        Saved<float> accumulateAdPaid001{PrefsKey::AD_ACCUMULATE_RECYCLE_PAID};
    };
    static SavedState& saved() { return GlobalState<SavedState>(); }

    int lastJoinGame = 0;
    bool adPaidChange = false;

private:
    void OnWake() override;
    void OnUpdate() override;

    void CheckAccumulate();
    void CheckLtvStage();

    bool _isStart = false;
    bool _hasInit = false;
    bool _maxApplovinInit = false;
};

}  // namespace tarnwick
