#pragma once

#include <optional>

#include "engine/core/Global.h"
#include "game/ads/ADExternalHandleDef.h"
#include "game/ads/AdCfg.h"

namespace tarnwick {

// The placement layer's front: it deploys the ad configuration and answers, for a placement,
// whether a video is ready, loads one and shows one. A placement is a scene of the configuration.
// It has no native show and no deployment in steps, which nothing could call: no unit kind is
// native, so a native show could only ever answer "none", and the one deployment of a run is made
// at once by the ad agent, which has no pipeline to spread it over.
class ADTrader : public Global<ADTrader> {
public:
    // Nothing when the text is not an ad configuration.
    static std::optional<AdCfg> Parse(const std::string& text);

    void InitAd() { hasInit = true; }
    // Formats the document, starts the kit, and builds the units, groups and scenes.
    void Deploy(const std::string& text, AdCfg cfg);
    void InitMobs();

    void Show(const std::string& scene) { Show(scene, calleeVoid2Void()); }
    void Show(const std::string& scene, calleeVoid2Void onClose);
    // What the game uses: `onClose` gets the reward flag, at once if nothing can be shown.
    void Show(const std::string& scene, calleeBool2Void onClose);
    void Load(const std::string& scene);
    // With `checkNoAds`, nothing is ready once ads are bought off, unless the scene ignores that.
    bool IsAvaiable(const std::string& scene, bool checkNoAds = false) const;
    void ShowBanner(const std::string& scene);
    void HideBanner(const std::string& scene);
    static void SetMaxSdkUserId(const std::string& userId);

    bool hasInit = false;
    AdCfg cfg;
    std::string lastCfgText;
};

}  // namespace tarnwick
