#include "game/ads/AdAgent.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/Json.h"
#include "engine/data/Prefs.h"
#include "engine/platform/Display.h"
#include "game/ads/ADTrader.h"
#include "game/ads/ADUtil.h"
#include "game/ads/AdLabor.h"
#include "game/ads/AdMonitor.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/core/GameManager.h"
#include "game/core/OrvelMainThreadDispatcher.h"
#include "game/core/TimeManager.h"
#include "game/core/TimeTool.h"
#include "game/data/GlobalDef.h"
#include "game/data/PrefsKey.h"
#include "game/online/RmtCfg.h"
#include "game/online/ThirdSDK.h"

namespace tarnwick {
namespace {

bool AtLeast(float amount, float threshold) {
    return amount > threshold || std::abs(amount - threshold) < AdAgent::AMOUNT_TOLERANCE;
}

// Up to five amounts; an absent one is 0. A list that is not all numbers is read as no list, so
// that a stage is never reported against a document that is half broken.
List<float> LtvThresholds() {
    List<float> thresholds;
    const std::string text = RmtCfg::FetchRmtValue(AdAgent::LTV_THRESHOLD_CONFIG_NAME);
    try {
        const Json json = Json::Parse(text);
        if (json.IsArray()) {
            for (const Json& item : json.items()) {
                if (!item.IsNumber()) {
                    thresholds.clear();
                    break;
                }
                if (thresholds.Count() < AdAgent::MAX_LTV_STAGE) thresholds.Add(item.AsFloat());
            }
        }
    } catch (const std::exception&) {
        thresholds.clear();
    }
    while (thresholds.Count() < AdAgent::MAX_LTV_STAGE) thresholds.Add(0);
    return thresholds;
}

// This game keeps no daily count of shows.
void ShowOnce4DailySave(const std::string&) {}

// A native interstitial is caught in a tenth of the tests; no unit of this build asks.
constexpr float TRAP_CHANCE = 0.1f;

// What the layer needs of the game. The inputs of native ads are not given, nor made: a holder
// of the main camera, the native-banner holder and its setter. No unit of this build is native,
// so nothing would read them, and a camera kept in a static field would outlive the scene that
// owns it. The collector is the analytics one; a second, log-only collector beside it could only
// ever take its place, and every ad event would then be lost.
ADUtil::Host HostInputs() {
    const Display::Facts window = Display::Current();
    return {
        .screenSize = window.pixels,
        .dpi = window.dpi,
        .cutoutSize = GlobalDef::ScreenCutoutSize,
        .standardDpi = static_cast<float>(ThirdSDK::GetStandDpi()),
        .countryCode = ThirdSDK::GetCurCountryCode(),
        .mainThread = &OrvelMainThreadDispatcher::Enqueue,
        .collect = &AnalysticsUtil::CollectAD,
        .dailySave = &ShowOnce4DailySave,
        .dailyShowCnt = [](const std::string&) { return 0; },
        .videoStateChange = &AdLabor::OnVideoStateChange,
        .lastGameNumber = [] { return AdAgent::inst() ? AdAgent::inst()->lastJoinGame : 0; },
        .needTrapNativeInterstitial = [] { return Random::Aside().Value() < TRAP_CHANCE; },
        .nativeInterstitialCaught = [] {},
    };
}

}  // namespace

void AdAgent::OnWake() {
    if (!ClaimInstance()) return;
    object().KeepAcrossScenes();
}

void AdAgent::InitAd() {
    if (_hasInit) return;
    ThirdSDK::AddListener(TET_MAX_APPLOVIN_INIT_COMPLETE,
                          {this, &AdAgent::OnMaxAppLovinInitComplete});
    ADUtil::Init(HostInputs());
    ADTrader::inst()->InitAd();
    _hasInit = true;
    AdLabor::InitMaxSdkUserId();
    DeployAd();
}

void AdAgent::DeployAd() {
    const std::string remote = RmtCfg::FetchRmtValue(RmtCfgKey::AD_CFG);
    if (RmtCfgDef::inst()->AdCfgDefault.empty()) RmtCfgDef::InitDefault();
    const std::string& packaged = RmtCfgDef::inst()->AdCfgDefault;
    if (!remote.empty()) {
        if (std::optional<AdCfg> cfg = ADTrader::Parse(remote)) {
            return ADTrader::inst()->Deploy(remote, std::move(*cfg));
        }
        Log::Warning("the remote ad configuration is not readable; the packaged one serves");
    }
    std::optional<AdCfg> cfg = ADTrader::Parse(packaged);
    if (!cfg) return Log::Error("the packaged ad configuration is not readable");
    ADTrader::inst()->Deploy(packaged, std::move(*cfg));
}

void AdAgent::AppStart() {
    if (_isStart) return;
    AdLabor::OnAppStartCheck();
    TimeManager::Add(CHECK_INTERVAL, &AdAgent::OnAdCheckTicker, true);
    _isStart = true;
}

void AdAgent::OnAdCheckTicker() { AdLabor::CheckAllAd(); }

void AdAgent::OnMaxAppLovinInitComplete(const std::any&) {
    _maxApplovinInit = true;
    AdLabor::CheckAllAd();
}

bool AdAgent::IsCanLoadAd() { return inst() && inst()->_maxApplovinInit; }

void AdAgent::MarkGroupsOnCD() { AdMonitor::SetGlobalGroupShowSec(ADUtil::now()); }

void AdAgent::CloseAllBanner() { ADUtil::CloseAllBanner(); }

void AdAgent::OnUpdate() {
    ADUtil::OnUpdate(TimeHelper::realtimeSinceStartup());
    CheckFireADEvent();
}

void AdAgent::OnAdPaid(float dollars) {
    saved().accumulateAdPaid001 = saved().accumulateAdPaid001 + dollars;
    if (inst()) inst()->adPaidChange = true;
}

void AdAgent::CheckFireADEvent() {
    if (!std::exchange(adPaidChange, false)) return;
    CheckAccumulate();
    CheckLtvStage();
}

void AdAgent::CheckAccumulate() {
    const float amount = saved().accumulateAdPaid001;
    if (!AtLeast(amount, ACCUMULATE_EVENT_AMOUNT)) return;
    AnalysticsUtil::NotifyRecycleAdRevenue(amount);
    saved().accumulateAdPaid001 = 0;
}

void AdAgent::CheckLtvStage() {
    Saved<int>& stage = saved().curLtvStage;
    if (stage >= MAX_LTV_STAGE) return;
    const List<float> thresholds = LtvThresholds();
    const float total = GameManager::inst()->totalAdPaid();
    for (int index = stage; index < MAX_LTV_STAGE; ++index) {
        if (thresholds[index] == 0) {
            return Log::Warning("AdAgent CheckLtvStage error: lstLtvThresHold[{0}] = 0", index);
        }
        if (!AtLeast(total, thresholds[index])) return;
        stage = index + 1;
        AnalysticsUtil::NotifyAdLtvTopPercent(index + 1);
    }
}

}  // namespace tarnwick
