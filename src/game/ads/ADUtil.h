#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Signal.h"
#include "game/ads/ADExternalHandleDef.h"
#include "game/ads/AdCfg.h"

namespace tarnwick {

// The ad layer's clock, its settings and the game's callbacks, with the rules that several of its
// parts share.
class ADUtil {
public:
    static constexpr float DEFAULT_LOAD_TIMEOUT = 60;
    static constexpr float FACEBOOK_REQUEST_COOLDOWN = 35;
    static constexpr float DEFAULT_STANDARD_DPI = 160;

    struct Host {
        // The window's pixels and density.
        glm::ivec2 screenSize{0};
        float dpi = 0;
        int cutoutSize = 0;
        float standardDpi = DEFAULT_STANDARD_DPI;
        std::string countryCode;
        calleeMainThread mainThread;
        calleeCollectAD collect;
        calleeStr2Void dailySave;
        calleeString2Int dailyShowCnt;
        calleeBool2Void videoStateChange;
        calleeVoid2Int lastGameNumber;
        calleeVoid2Bool needTrapNativeInterstitial;
        std::function<void()> nativeInterstitialCaught;
    };

    // Seconds since the game started; the agent moves it every frame.
    static float now() { return state().now; }
    static float loadTimeout() { return state().loadTimeout; }
    static bool isBuyNoAd() { return state().isBuyNoAd; }
    static Host& host() { return state().host; }
    // The screen in device-independent pixels, for native layouts; nothing before Init.
    static glm::ivec2 dipSize() { return state().dipSize; }
    // Run by OnUpdate, after the clock has moved.
    static Signal<>& ticker() { return state().ticker; }

    static void Init(Host host);
    static void OnUpdate(float realtimeSinceStartup);

    // Runs on the main thread, later.
    static void Post(std::function<void()> action);
    static void Collect(const std::string& event, const AdEventInfo& ad);

    static void FormatAdCfg(AdCfg& cfg);
    static void CountryDiffCvt(AdCfg& cfg);
    static AD_CHANNEL Name2AD_CHANNEL(const std::string& name);
    static AD_TYPE Name2AD_TYPE(const std::string& name);
    static const char* ChannelName(AD_CHANNEL channel);

    static bool LimitByPurchase(const AdSceneInfo* scene);
    // Ads bought off: only rewarded videos remain.
    static void Clear4Purchase();
    static void CloseAllBanner();
    static bool ContainBanner(const AdGroupRawData& group);
    static bool IsUnitLoadOvertime(float startTime);

    static std::string DailyKey(const std::string& scene, const std::string& group);
    static int FetchDailyShowCntInScene(const std::string& scene, const std::string& group);
    static void ShowOnceInScene4DailySave(const std::string& scene, const std::string& group);

private:
    struct State {
        float now = 0;
        float loadTimeout = DEFAULT_LOAD_TIMEOUT;
        bool isBuyNoAd = false;
        Host host;
        glm::ivec2 dipSize{0};
        Signal<> ticker;
    };
    static State& state();
};

}  // namespace tarnwick
