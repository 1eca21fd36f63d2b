/*
 * Takes the game's calls by scene name and passes them to the scenes, after parsing and deploying
 * the configuration that creates them. Load and Show go through ShowableScene, so an unknown scene
 * or one silenced by a purchase is never asked; IsAvaiable applies the purchase check only on
 * request. Until Deploy has run, lookups find no scene to act on.
 */
#include "game/ads/ADTrader.h"

#include "engine/core/Log.h"
#include "engine/data/JsonCodec.h"
#include "game/ads/ADCenter.h"
#include "game/ads/ADSceneBase.h"
#include "game/ads/ADUtil.h"
#include "game/ads/MaxAppLovinAds.h"

namespace tarnwick {
namespace {

// Nothing for a name that the configuration lacks, or that bought-off ads silence.
Shared<ADSceneBase> ShowableScene(const std::string& name) {
    Shared<ADSceneBase> scene = ADSceneBase::FetchScene(name);
    if (!scene || ADUtil::LimitByPurchase(&scene->info)) return nullptr;
    return scene;
}

// `slot` names the scene member that holds the callback, which lets both kinds of close share one
// path.
template <class Close>
void ShowScene(const std::string& name, Close onClose, Close ADSceneBase::* slot) {
    const Shared<ADSceneBase> scene = ShowableScene(name);
    if (!scene) {
        // A caller that waits for a reward flag must get an answer; a plain close is not called.
        if constexpr (std::is_same_v<Close, calleeBool2Void>) onClose(false);
        return;
    }
    (*scene).*slot = std::move(onClose);
    // The callback is stored first, because the scene answers within this call when no group
    // suits.
    scene->Show();
}

}  // namespace

std::optional<AdCfg> ADTrader::Parse(const std::string& text) {
    try {
        const Json json = Json::Parse(text);
        // Valid JSON that is not an object, such as a bare list, is refused before conversion.
        if (!json.IsObject()) return std::nullopt;
        return FromJson<AdCfg>(json);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void ADTrader::Deploy(const std::string& text, AdCfg parsed) {
    lastCfgText = text;
    cfg = std::move(parsed);
    // Formatting fills in the channel and type that the units copy when built, and settles each
    // scene's country variant, so it must precede DeployAd.
    ADUtil::FormatAdCfg(cfg);
    InitMobs();
    ADCenter::DeployAd(cfg);
}

void ADTrader::InitMobs() { MaxAppLovinAdBroker::InitMob(cfg); }

void ADTrader::Show(const std::string& scene, calleeVoid2Void onClose) {
    ShowScene(scene, std::move(onClose), &ADSceneBase::calleeClose);
}

void ADTrader::Show(const std::string& scene, calleeBool2Void onClose) {
    ShowScene(scene, std::move(onClose), &ADSceneBase::calleeVideoClose);
}

void ADTrader::Load(const std::string& scene) {
    if (const Shared<ADSceneBase> found = ShowableScene(scene)) found->Load();
}

bool ADTrader::IsAvaiable(const std::string& scene, bool checkNoAds) const {
    const Shared<ADSceneBase> found = ADSceneBase::FetchScene(scene);
    if (!found) return false;
    if (checkNoAds && ADUtil::LimitByPurchase(&found->info)) return false;
    return found->isAvaiable();
}

void ADTrader::ShowBanner(const std::string& /*scene*/) {
    if (ADUtil::isBuyNoAd()) return;
    // The scene name plays no part: each banner unit now showing is affected, and one that is
    // merely loaded is left alone.
    for (const auto& [code, unit] : ADUnitBase::units()) {
        const auto banner = unit.As<MaxAppLovinBannerView>();
        if (banner && banner->isShowing()) banner->ShowBanner();
    }
}

void ADTrader::HideBanner(const std::string& /*scene*/) {
    if (ADUtil::isBuyNoAd()) return;
    for (const auto& [code, unit] : ADUnitBase::units()) {
        const auto banner = unit.As<MaxAppLovinBannerView>();
        if (banner && banner->isShowing()) banner->HideBanner();
    }
}

void ADTrader::SetMaxSdkUserId(const std::string& userId) {
    MaxAppLovinAdBroker::SetMaxSdkUserId(userId);
}

}  // namespace tarnwick
