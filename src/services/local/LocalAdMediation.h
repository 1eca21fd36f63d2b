#pragma once

#include <set>

#include "services/AdMediation.h"
#include "services/local/EventJournal.h"
#include "services/local/LocalServer.h"

namespace tarnwick {

// House ads: every unit fills while the network is up, and a show is the presenter's card with its
// countdown and skip. With no presenter a show is skipped. What was shown is kept in "ads.jsonl".
class LocalAdMediation : public AdMediation, public Owner {
public:
    // How long the card counts down, and what a watched one earns.
    static constexpr float CARD_SECONDS = 5;
    static constexpr double REVENUE_PER_VIEW = 0.004;

    explicit LocalAdMediation(LocalServer& server);

    void SetUserId(const std::string& userId) override { _journal.userId = userId; }
    void SetSdkKey(const std::string& sdkKey) override { _sdkKey = sdkKey; }
    void InitializeSdk() override;

    void LoadRewardedAd(const std::string& adUnitId) override { Load(rewarded, adUnitId); }
    void ShowRewardedAd(const std::string& adUnitId) override { Show(rewarded, adUnitId, true); }
    void LoadInterstitial(const std::string& adUnitId) override { Load(interstitial, adUnitId); }
    void ShowInterstitial(const std::string& adUnitId) override {
        Show(interstitial, adUnitId, false);
    }
    void CreateBanner(const std::string& adUnitId) override { Load(banner, adUnitId); }
    void ShowBanner(const std::string&) override {}
    void HideBanner(const std::string&) override {}
    void DestroyBanner(const std::string& adUnitId) override { _filled.erase(adUnitId); }

private:
    void Load(AdUnitEvents& events, const std::string& adUnitId);
    void Show(AdUnitEvents& events, const std::string& adUnitId, bool rewarding);
    // After the card: whether it was watched to its end.
    void Finish(AdUnitEvents& events, const std::string& adUnitId, bool rewarding, bool watched);

    LocalServer& _server;
    EventJournal _journal;
    std::string _sdkKey;
    bool _started = false;
    // The units that hold an ad, which one show uses up.
    std::set<std::string> _filled;
};

}  // namespace tarnwick
