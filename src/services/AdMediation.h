#pragma once

#include <string>

#include "engine/core/Signal.h"

namespace tarnwick {

// What an ad network reports about the ad units of one format. Every event names its ad-unit id.
struct AdUnitEvents {
    Signal<const std::string&> loaded;
    Signal<const std::string&, const std::string&> loadFailed;     // id, message
    Signal<const std::string&, const std::string&> displayFailed;  // id, message
    Signal<const std::string&> clicked;
    // Before `hidden`, and only for a rewarded ad that was watched to its end.
    Signal<const std::string&> rewardReceived;
    Signal<const std::string&> hidden;
    Signal<const std::string&, double> revenuePaid;  // id, US dollars
};

// The mediation kit, which loads and shows the ads of many networks through ad units. Its events
// arrive later, never inside a call; a load ends in loaded or load failed, and a show in display
// failed or in hidden.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    // Set the user id and the key before initialising; `initialised` follows.
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    virtual void InitializeSdk() = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;
    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual void ShowInterstitial(const std::string& adUnitId) = 0;
    // A banner loads as soon as it is created, at the bottom centre of the screen.
    virtual void CreateBanner(const std::string& adUnitId) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;

    Signal<> initialised;
    AdUnitEvents rewarded;
    AdUnitEvents interstitial;
    AdUnitEvents banner;
};

}  // namespace tarnwick
