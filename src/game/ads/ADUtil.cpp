/*
 * Holds the state that the ad layer shares, namely the game's hooks, the clock, the load timeout
 * and the purchase flag, with helpers built on it. Init stores the hooks and ties the request
 * queue to the ticker; it has to precede FormatAdCfg, which reads the host's country. OnUpdate
 * drives the clock and the ticker. Clear4Purchase and CloseAllBanner go through the live units
 * first and then prune the queue.
 */
#include "game/ads/ADUtil.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Engine.h"
#include "game/ads/ADCenter.h"
#include "game/ads/ADUnitBase.h"
#include "game/ads/AdReqCenter.h"
#include "game/ads/MaxAppLovinAds.h"

namespace tarnwick {
namespace {

// By channel number.
constexpr const char* CHANNEL_NAMES[] = {
    "admob", "facebook", "orvel",    "adcolony", "mintegral", "chartboost", "baidu",
    "wmad",  "iron",     "applovin", "huawei",   "topon",     "taurus",     "maxapplovin",
};

// By type number.
constexpr const char* TYPE_NAMES[] = {
    "banner", "interstitial", "reward.video", "native", "native.interstitial", "native.banner",
};

}  // namespace

ADUtil::State& ADUtil::state() { return GlobalState<State>(); }

void ADUtil::Init(Host host) {
    state().host = std::move(host);
    const Host& set = state().host;
    if (set.dpi > 0) {
        // Pixels become density independent units: 1080 by 1920 at 480 dpi with a standard of 160
        // gives 360 by 640. Without a positive dpi the size is left alone, which also avoids
        // dividing by zero.
        state().dipSize = glm::round(glm::vec2(set.screenSize) * set.standardDpi / set.dpi);
    }
    ticker().AddOnce(AdReqCenter::inst(), &AdReqCenter::OnTicker);
}

void ADUtil::OnUpdate(float realtimeSinceStartup) {
    // The clock moves first, so whatever the ticker runs sees the new time.
    state().now = realtimeSinceStartup;
    ticker().Send();
}

void ADUtil::Post(std::function<void()> action) {
    // The game's own dispatcher takes precedence; the engine's queue is the fallback.
    if (host().mainThread) return host().mainThread(std::move(action));
    Engine::Post(std::move(action));
}

void ADUtil::Collect(const std::string& event, const AdEventInfo& ad) {
    if (!host().collect) {
        Log::Info(
            "Please Insert collect function from your game logic to make sure the ad data can be "
            "collected!");
        return;
    }
    host().collect(event, ad);
}

void ADUtil::FormatAdCfg(AdCfg& cfg) {
    CountryDiffCvt(cfg);
    // Zero or less keeps the timeout already in force.
    if (cfg.unitStandLoadSec > 0) state().loadTimeout = cfg.unitStandLoadSec;
    for (AdUnitRawData& unit : cfg.units) {
        unit.adChannel = Name2AD_CHANNEL(unit.platform);
        unit.adType = Name2AD_TYPE(unit.format);
        // A wait given in the configuration is kept; only a zero is replaced.
        if (unit.adChannel == AD_CHANNEL::FACEBOOK && unit.reqcd == 0) {
            unit.reqcd = FACEBOOK_REQUEST_COOLDOWN;
        }
    }
}

void ADUtil::CountryDiffCvt(AdCfg& cfg) {
    const std::string& country = host().countryCode;
    for (AdSceneInfo& scene : cfg.scenes) {
        if (scene.countries.empty()) continue;
        const AdSceneInfo* local =
            scene.countries.Find([&](const AdSceneInfo& each) { return each.code == country; });
        if (!local) continue;
        // In a country entry `code` holds the country, so the scene keeps its own code and takes
        // over only the fields below. The copy does not depend on the list that is cleared at the
        // end. A scene without an entry for the country keeps its defaults.
        const AdSceneInfo replacement = *local;
        scene.interval = replacement.interval;
        scene.groups = replacement.groups;
        scene.ignorePurchase = replacement.ignorePurchase;
        scene.countries.clear();
    }
}

AD_CHANNEL ADUtil::Name2AD_CHANNEL(const std::string& name) {
    const std::string lower = Text::ToLower(name);
    // The first name, "admob", is one of the many that mean the default.
    for (int channel = 1; channel < std::ssize(CHANNEL_NAMES); ++channel) {
        // The position in the table is the channel's number: "Facebook" is lowered to "facebook"
        // and gives 1. A name that matches nothing falls through to GOOGLE.
        if (lower == CHANNEL_NAMES[channel]) return static_cast<AD_CHANNEL>(channel);
    }
    return AD_CHANNEL::GOOGLE;
}

AD_TYPE ADUtil::Name2AD_TYPE(const std::string& name) {
    const std::string lower = Text::ToLower(name);
    // Unlike the channels, the search starts at 0, since "banner" is a real match here and an
    // unknown name gives NONE.
    for (int type = 0; type < std::ssize(TYPE_NAMES); ++type) {
        if (lower == TYPE_NAMES[type]) return static_cast<AD_TYPE>(type);
    }
    return AD_TYPE::NONE;
}

const char* ADUtil::ChannelName(AD_CHANNEL channel) {
    const int index = static_cast<int>(channel);
    return index < std::ssize(CHANNEL_NAMES) ? CHANNEL_NAMES[index] : "";
}

bool ADUtil::LimitByPurchase(const AdSceneInfo* scene) {
    // Once ads are bought off, a null scene counts as limited, and so does one whose
    // ignorePurchase is not 1.
    return isBuyNoAd() && !(scene && scene->ignorePurchase == 1);
}

void ADUtil::Clear4Purchase() {
    // The flag is set first, so LimitByPurchase already holds while units are closed and
    // subscriptions and queued requests are removed.
    state().isBuyNoAd = true;
    for (const auto& [code, unit] : ADUnitBase::units()) {
        if (unit->type() == AD_TYPE::BANNER || unit->type() == AD_TYPE::NATIVE_BANNER) {
            unit->DisposeRawUnit();
        }
    }
    ADCenter::RemoveUnit4Purchase();
    AdReqCenter::inst()->RemovePending4Purchase();
}

void ADUtil::CloseAllBanner() {
    for (const auto& [code, unit] : ADUnitBase::units()) {
        if (const auto banner = unit.As<MaxAppLovinBannerView>()) banner->CloseOnShow();
    }
    // Banners still waiting in the queue are taken out too, or they could load after this call.
    AdReqCenter::inst()->RemovePendingBanner();
}

bool ADUtil::ContainBanner(const AdGroupRawData& group) {
    return group.units.Any([](const AdUnitBrief& brief) {
        // The type is read from the live unit, so units must be built first; a code without one
        // does not count.
        const Shared<ADUnitBase> unit = ADUnitBase::FetchUnit(brief.unit);
        return unit && (unit->type() == AD_TYPE::BANNER || unit->type() == AD_TYPE::NATIVE_BANNER);
    });
}

bool ADUtil::IsUnitLoadOvertime(float startTime) {
    // With a timeout of 30 and a start at 100, a load is still in time at 130 and overdue at 131.
    // The -1 of a unit with no start is never overdue.
    return startTime > 0 && now() - startTime > loadTimeout();
}

std::string ADUtil::DailyKey(const std::string& scene, const std::string& group) {
    // Saving and reading must share this key: scene "shop" and group "g1" give "shop_g1".
    return scene + "_" + group;
}

int ADUtil::FetchDailyShowCntInScene(const std::string& scene, const std::string& group) {
    // Without the hook the count stays 0, so a daily limit above zero is never reached.
    return host().dailyShowCnt ? host().dailyShowCnt(DailyKey(scene, group)) : 0;
}

void ADUtil::ShowOnceInScene4DailySave(const std::string& scene, const std::string& group) {
    host().dailySave(DailyKey(scene, group));
}

}  // namespace tarnwick
