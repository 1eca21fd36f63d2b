#pragma once

#include "game/ads/ADUnitBase.h"
#include "services/AdMediation.h"

namespace tarnwick {

// The kit's rewarded video: it tells the game each time its readiness may have changed.
class MaxAppLovinRewardVideoAd : public ADUnitBase {
public:
    static Shared<ADUnitBase> GenUint(const AdUnitRawData& record);
    void Init(const AdUnitRawData& record);

    void LoadAd() override;
    void Show() override;
    void Dispose() override;

    calleeBool2Void calleeVideoStateChange;

private:
    void ReportReadiness() const { calleeVideoStateChange(isReady()); }
};

class MaxAppLovinInterstitialAd : public ADUnitBase {
public:
    static Shared<ADUnitBase> GenUint(const AdUnitRawData& record);
    void Init(const AdUnitRawData& record);

    void LoadAd() override;
    void Show() override;
};

// A banner shows as soon as it loads, and has no close.
class MaxAppLovinBannerView : public ADUnitBase {
public:
    static Shared<ADUnitBase> GenUint(const AdUnitRawData& record);
    void Init(const AdUnitRawData& record);

    void LoadAd() override;
    void Show() override;
    void DisposeRawUnit() override;

    void CloseOnShow();
    void ShowBanner();
    void HideBanner();
};

// Starts the kit and makes its units.
class MaxAppLovinAdBroker {
public:
    // The kit that serves the units; null if there is none.
    static AdMediation* kit();

    static void InitMob(const AdCfg& cfg);
    static bool HasMaxAppLovinAdUnit(const AdCfg& cfg);
    static void SetMaxSdkUserId(const std::string& userId);
    static Shared<ADUnitBase> GenUnit(const AdUnitRawData& record);

private:
    static void OnSdkInitialised();
};

}  // namespace tarnwick
