#pragma once

#include "game/online/ThirdSDK.h"

namespace tarnwick {

struct RmtCfgKey {
    static constexpr const char* AD_CFG = "Ad_Cfg_V1";
    static constexpr const char* REMOTE_SYNC_LIMIT_LEVEL = "sync_data_limit_level";
    static constexpr const char* SALE_VANTRELL_GIFT_FIRST = "HeroGift";
};

// What serves for as long as the back end has nothing else to say.
class RmtCfgDef : public Global<RmtCfgDef> {
public:
    static void InitDefault();

    Map<std::string, std::string> defaultCfg;
    std::string AdCfgDefault;
};

// Reads remote configuration, where this platform's variant of a key wins. Until the back end is
// ready, everything is 0 or empty.
class RmtCfg : public Global<RmtCfg> {
public:
    template <class T = std::string>
    static T FetchRmtValue(const std::string& key) {
        const IZorvFirebaseRemoteConfig* config = ThirdSDK::GetRemoteConfigInterface();
        return config->GetValue<T>(FormatKey(key, config->Contains(FormatKey(key, true))));
    }

    static std::string FormatKey(const std::string& key, bool forPlatform) {
        return forPlatform ? "and_" + key : key;
    }
};

}  // namespace tarnwick
