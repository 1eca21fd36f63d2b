/*
 * Gives game code the same managers to call whether or not a kit stands behind them. Settings are
 * stored as they come, readiness is a plain flag, and the few outcomes that matter go out as
 * ThirdEvent events.
 */
#pragma once

#include "game/online/ThirdSDK.h"

// The managers of kits that this build does not carry. They keep their settings, and contact
// nobody.
namespace tarnwick {

struct AppsFlyerManager : Global<AppsFlyerManager> {
    CheckSendAnalyticsEventCallback checkEventCallback = nullptr;
};

struct KochavaManager : Global<KochavaManager> {
    void SetKochavaConfig(std::string guid, bool needAttribution) {
        appGuid = std::move(guid);
        isNeedGetAttr = needAttribution;
    }

    // What stands in the id's last parentheses, or else the whole id.
    static std::string SubCreativeId(const std::string& creativeId) {
        // For "ad(a)(b12)" the last pair gives "b12". Without a closing bracket, or with no
        // opening one before it, the id comes back whole.
        const size_t close = creativeId.rfind(')');
        const size_t open = close == std::string::npos ? close : creativeId.rfind('(', close);
        return open == std::string::npos ? creativeId
                                         : creativeId.substr(open + 1, close - open - 1);
    }

    std::string appGuid;
    bool isNeedGetAttr = false;
    bool isTrackingTransparency = false;
};

struct HolvexManager : Global<HolvexManager> {
    void InitPennad() { hasInitComplete = true; }
    void DealDialogAgreeResult(bool agree) {
        // A refusal is reported and leaves hasInitComplete as it was.
        if (!agree) return ThirdEvent::SendEvent(TET_HOLVEX_USER_REJECT_PRIVACY);
        hasInitComplete = true;
    }

    bool hasInitComplete = false;
};

struct TenjinManager : Global<TenjinManager> {
    void SetTenjinConfig(std::string key) { apiKey = std::move(key); }
    // Needs the key from SetTenjinConfig first. Once true, the flag stays true, even if the key is
    // emptied later.
    void Init() { hasInitComplete = hasInitComplete || !apiKey.empty(); }
    static void DeferredDeeplinkCallback(const Map<std::string, std::string>& data) {
        // The comparison is exact, so "true" in lower case sends nothing.
        if (data.Get("is_first_session") == "True") {
            ThirdEvent::SendEvent(TET_TENJIN_DEEP_LINK_URL, data);
        }
    }

    std::string apiKey;
    bool hasInitComplete = false;
};

struct TiktokManager : Global<TiktokManager> {
    void SetTiktokConfig(std::string id, std::string name) {
        appId = std::move(id);
        appName = std::move(name);
    }

    std::string appId;
    std::string appName;
};

}  // namespace tarnwick
