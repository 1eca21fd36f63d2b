#pragma once

#include <any>
#include <set>
#include <string>

#include "engine/core/Global.h"
#include "engine/core/Owner.h"

namespace tarnwick {

// The analytics ignore list, and the small questions to the device.
class CommonManager : public Owner, public Global<CommonManager> {
public:
    static constexpr int BANGS_HEIGHT = 60;

    // Names joined by commas; they add to those marked before.
    void SetIgnoreEvent(const std::string& names);
    bool IsIgnoreEvent(const std::string& name) const { return _ignoreEventDict.contains(name); }

    static std::string GetCurCountryCode();
    static std::string GetCurFixedCountryCode();
    static int GetStandDpi();
    static bool HasCutoutInScreen();
    static int GetCutoutSize();
    static bool HasBangs();
    static int GetBangsHeight() { return HasBangs() ? BANGS_HEIGHT : 0; }

    // The answer is TET_IDFA_PERMISSION_REQ_COMPLETE, on a platform that has such a permission.
    void RequestIDFAPermission();
    // The answer, if there is one, is TET_GOOGLE_INSTALL_REFERRER.
    void GetGoogleInstallReferrerInfo();

private:
    void OnIdfaPermissionReqInternalCompleteEvent(const std::any& granted);

    std::set<std::string> _ignoreEventDict;
};

}  // namespace tarnwick
