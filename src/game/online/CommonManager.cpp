/*
 * Forwards questions about the device to the helper types and keeps the set of ignored event
 * names. Answers that come later travel as ThirdEvent events.
 */
#include "game/online/CommonManager.h"

#include "engine/core/Text.h"
#include "game/online/DeviceUtils.h"
#include "game/online/IdleKits.h"

namespace tarnwick {

// Names gather in a set, so "a,b" followed by "b,c" leaves a, b and c.
void CommonManager::SetIgnoreEvent(const std::string& names) {
    for (const std::string& name : Text::Split(names, ',')) _ignoreEventDict.insert(name);
}

std::string CommonManager::GetCurCountryCode() { return LocalUtil::CurCountryCode(); }

std::string CommonManager::GetCurFixedCountryCode() { return LocalUtil::CurFixedCountryCode(); }

int CommonManager::GetStandDpi() { return ThirdScreenAdaptUtil::StandDpi; }

bool CommonManager::HasCutoutInScreen() { return ThirdScreenAdaptUtil::HasCutoutInScreen(); }

int CommonManager::GetCutoutSize() { return ThirdScreenAdaptUtil::CutoutSize(); }

// The flag is a constant false, so GetBangsHeight gives 0.
bool CommonManager::HasBangs() { return ThirdScreenAdaptUtil::hasBangs; }

void CommonManager::RequestIDFAPermission() {
    ThirdEvent::AddListener(TET_IDFA_PERMISSION_REQ_INTERNAL_COMPLETE,
                            {this, &CommonManager::OnIdfaPermissionReqInternalCompleteEvent});
}

// The event must carry a bool, as any other type makes the cast throw. The tracking flag is stored
// before the public event goes out, so listeners to that event find it already set.
void CommonManager::OnIdfaPermissionReqInternalCompleteEvent(const std::any& granted) {
    KochavaManager::inst()->isTrackingTransparency = std::any_cast<bool>(granted);
    ThirdEvent::SendEvent(TET_IDFA_PERMISSION_REQ_COMPLETE, granted);
}

void CommonManager::GetGoogleInstallReferrerInfo() {
    GoogleIntallReferrer::GetGoogleInstallReferrerInfo(
        {this, [](const Map<std::string, std::string>& referrer) {
             ThirdEvent::SendEvent(TET_GOOGLE_INSTALL_REFERRER, referrer);
         }});
}

}  // namespace tarnwick
