/*
 * Connects the ad units of the MAXAPPLOVIN channel to the AdMediation service. The broker starts
 * the kit and picks a class for each record; Make then builds the unit and runs its Init, which
 * subscribes to the event group of its kind of ad. Loads and shows are requests that carry the
 * unit's _key, and their results come back through those events. The service is looked up afresh
 * at each use and may be absent, in which case a unit is still made but subscribes to nothing.
 */
#include "game/ads/MaxAppLovinAds.h"

#include <cmath>

#include "game/ads/ADUtil.h"
#include "game/online/ThirdEvent.h"
#include "services/Service.h"

namespace tarnwick {
namespace {

constexpr int PAID_TYPE_REVENUE = 1;

// In whole millionths, cut towards zero.
int64_t Micros(double dollars) { return static_cast<int64_t>(std::trunc(dollars * 1'000'000)); }

// Init is called through the concrete type, before the pointer turns into one to ADUnitBase. A
// Unit therefore needs a default constructor and a public Init.
template <class Unit>
Shared<ADUnitBase> Make(const AdUnitRawData& record) {
    auto unit = std::make_shared<Unit>();
    unit->Init(record);
    return Shared<ADUnitBase>(std::move(unit));
}

}  // namespace

AdMediation* MaxAppLovinAdBroker::kit() { return Service<AdMediation>::Find(); }

bool MaxAppLovinAdBroker::HasMaxAppLovinAdUnit(const AdCfg& cfg) {
    return cfg.units.Any(
        [](const AdUnitRawData& unit) { return unit.adChannel == AD_CHANNEL::MAXAPPLOVIN; });
}

void MaxAppLovinAdBroker::InitMob(const AdCfg& cfg) {
    AdMediation* mediation = kit();
    // An app id of "0" counts as none, just like an empty one, and the kit is then never started.
    if (!mediation || cfg.maxApplovinApp.empty() || cfg.maxApplovinApp == "0") return;
    if (!HasMaxAppLovinAdUnit(cfg)) return;
    // The listener and the key go in before InitializeSdk, so that a start that completes at once
    // still finds both.
    mediation->initialised.AddOnce(&MaxAppLovinAdBroker::OnSdkInitialised);
    mediation->SetSdkKey(cfg.maxApplovinApp);
    mediation->InitializeSdk();
}

void MaxAppLovinAdBroker::OnSdkInitialised() {
    ThirdEvent::SendEvent(TET_MAX_APPLOVIN_INIT_COMPLETE);
}

void MaxAppLovinAdBroker::SetMaxSdkUserId(const std::string& userId) {
    if (AdMediation* mediation = kit()) mediation->SetUserId(userId);
}

// Gives null for a record of another channel and for an ad type without a class here, so callers
// have to check the result.
Shared<ADUnitBase> MaxAppLovinAdBroker::GenUnit(const AdUnitRawData& record) {
    if (record.adChannel != AD_CHANNEL::MAXAPPLOVIN) return nullptr;
    switch (record.adType) {
        case AD_TYPE::VIDEO: return MaxAppLovinRewardVideoAd::GenUint(record);
        case AD_TYPE::INTERSTITIAL: return MaxAppLovinInterstitialAd::GenUint(record);
        case AD_TYPE::BANNER: return MaxAppLovinBannerView::GenUint(record);
        default: return nullptr;
    }
}

// --- Rewarded videos ---

Shared<ADUnitBase> MaxAppLovinRewardVideoAd::GenUint(const AdUnitRawData& record) {
    return Make<MaxAppLovinRewardVideoAd>(record);
}

void MaxAppLovinRewardVideoAd::Init(const AdUnitRawData& record) {
    InitUint(record);
    // Taken before the check for a kit, because LoadAd and Show report readiness even when there
    // is none.
    calleeVideoStateChange = ADUtil::host().videoStateChange;
    AdMediation* mediation = MaxAppLovinAdBroker::kit();
    if (!mediation) return;
    AdUnitEvents& events = mediation->rewarded;
    // The units of one kind share this event group, so a handler hears of its siblings' ads too
    // and has to test the id before it does anything.
    events.loaded.Add(this, [this](const std::string& id) {
        if (!IsMine(id)) return;
        // The state changes first and the report follows, since ReportReadiness reads isReady() at
        // the moment of the call.
        OnLoaded();
        ReportReadiness();
    });
    // A video that fails to display is treated like one that fails to load: an error, then a new
    // report of readiness.
    const auto failed = [this](const std::string& id, const std::string& message) {
        if (!IsMine(id)) return;
        OnError(message);
        ReportReadiness();
    };
    events.loadFailed.Add(this, failed);
    events.displayFailed.Add(this, failed);
    events.clicked.Add(this, [this](const std::string& id) {
        if (IsMine(id)) OnClick();
    });
    // The reward and the close are separate events. Readiness is reported at the close only.
    events.rewardReceived.Add(this, [this](const std::string& id) {
        if (IsMine(id)) OnVideoReward();
    });
    events.hidden.Add(this, [this](const std::string& id) {
        if (!IsMine(id)) return;
        OnClose();
        ReportReadiness();
    });
    // The amount arrives in dollars and leaves in millionths: 0.25 becomes 250000, and 0.0000019
    // becomes 1.
    events.revenuePaid.Add(this, [this](const std::string& id, double dollars) {
        if (IsMine(id)) OnPaid(AD_TYPE::VIDEO, PAID_TYPE_REVENUE, Micros(dollars));
    });
}

void MaxAppLovinRewardVideoAd::LoadAd() {
    ADUnitBase::LoadAd();
    if (AdMediation* mediation = MaxAppLovinAdBroker::kit()) mediation->LoadRewardedAd(_key);
    // Tells the readiness right after the request; the loaded or failed event brings the next
    // report.
    ReportReadiness();
}

void MaxAppLovinRewardVideoAd::Show() {
    ADUnitBase::Show();
    if (AdMediation* mediation = MaxAppLovinAdBroker::kit()) mediation->ShowRewardedAd(_key);
    // The impression belongs to the request itself and waits for no event. A failure to display
    // arrives separately, through OnError.
    OnImpression();
    ReportReadiness();
}

void MaxAppLovinRewardVideoAd::Dispose() {
    ADUnitBase::Dispose();
    calleeVideoStateChange = nullptr;
}

// --- Interstitials ---

Shared<ADUnitBase> MaxAppLovinInterstitialAd::GenUint(const AdUnitRawData& record) {
    return Make<MaxAppLovinInterstitialAd>(record);
}

void MaxAppLovinInterstitialAd::Init(const AdUnitRawData& record) {
    InitUint(record);
    AdMediation* mediation = MaxAppLovinAdBroker::kit();
    if (!mediation) return;
    // Wired like the rewarded video, but without readiness reports, so each handler is a single
    // call.
    AdUnitEvents& events = mediation->interstitial;
    events.loaded.Add(this, [this](const std::string& id) {
        if (IsMine(id)) OnLoaded();
    });
    const auto failed = [this](const std::string& id, const std::string& message) {
        if (IsMine(id)) OnError(message);
    };
    events.loadFailed.Add(this, failed);
    events.displayFailed.Add(this, failed);
    events.clicked.Add(this, [this](const std::string& id) {
        if (IsMine(id)) OnClick();
    });
    events.hidden.Add(this, [this](const std::string& id) {
        if (IsMine(id)) OnClose();
    });
    events.revenuePaid.Add(this, [this](const std::string& id, double dollars) {
        if (IsMine(id)) OnPaid(AD_TYPE::INTERSTITIAL, PAID_TYPE_REVENUE, Micros(dollars));
    });
}

void MaxAppLovinInterstitialAd::LoadAd() {
    ADUnitBase::LoadAd();
    if (AdMediation* mediation = MaxAppLovinAdBroker::kit()) mediation->LoadInterstitial(_key);
}

void MaxAppLovinInterstitialAd::Show() {
    ADUnitBase::Show();
    if (AdMediation* mediation = MaxAppLovinAdBroker::kit()) mediation->ShowInterstitial(_key);
    OnImpression();
}

// --- Banners ---

Shared<ADUnitBase> MaxAppLovinBannerView::GenUint(const AdUnitRawData& record) {
    return Make<MaxAppLovinBannerView>(record);
}

void MaxAppLovinBannerView::Init(const AdUnitRawData& record) {
    InitUint(record);
    AdMediation* mediation = MaxAppLovinAdBroker::kit();
    if (!mediation) return;
    AdUnitEvents& events = mediation->banner;
    events.loaded.Add(this, [this](const std::string& id) {
        if (!IsMine(id)) return;
        OnLoaded();
        // Counted here and not in Show, because LoadAd calls Show without waiting for an ad. Each
        // loaded event counts once.
        OnImpression();
    });
    events.loadFailed.Add(this, [this](const std::string& id, const std::string& message) {
        if (IsMine(id)) OnError(message);
    });
    events.clicked.Add(this, [this](const std::string& id) {
        if (IsMine(id)) OnClick();
    });
    events.revenuePaid.Add(this, [this](const std::string& id, double dollars) {
        if (IsMine(id)) OnPaid(AD_TYPE::BANNER, PAID_TYPE_REVENUE, Micros(dollars));
    });
    // Comes after the subscriptions, so that no event the new banner raises is missed.
    mediation->CreateBanner(_key);
}

void MaxAppLovinBannerView::LoadAd() {
    ADUnitBase::LoadAd();
    // Sends no load request to the kit: the banner was already created in Init, and loading it
    // only asks for it to be shown.
    Show();
}

void MaxAppLovinBannerView::Show() {
    ADUnitBase::Show();
    ShowBanner();
}

void MaxAppLovinBannerView::DisposeRawUnit() {
    ADUnitBase::DisposeRawUnit();
    // The counterpart of CreateBanner in Init.
    if (AdMediation* mediation = MaxAppLovinAdBroker::kit()) mediation->DestroyBanner(_key);
}

void MaxAppLovinBannerView::CloseOnShow() {
    // Closing rebuilds the raw unit instead of hiding the banner, and does nothing while the unit
    // is still in INIT.
    if (state() != AD_UNIT_STATE::INIT) RebuildRawUnit();
}

// This and HideBanner reach only the kit's banner; the base class takes part only when the call
// comes through Show.
void MaxAppLovinBannerView::ShowBanner() {
    if (AdMediation* mediation = MaxAppLovinAdBroker::kit()) mediation->ShowBanner(_key);
}

void MaxAppLovinBannerView::HideBanner() {
    if (AdMediation* mediation = MaxAppLovinAdBroker::kit()) mediation->HideBanner(_key);
}

}  // namespace tarnwick
