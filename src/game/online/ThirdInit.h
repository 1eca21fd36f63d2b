#pragma once

#include <any>
#include <string>

#include "engine/core/Global.h"
#include "engine/core/Owner.h"

namespace tarnwick {

// Starts the outside services, and sends THIRD_DEPENDENCES_OVER once the back end has either
// started or failed to.
class ThirdInit : public Owner, public Global<ThirdInit> {
public:
    void Init();
    // The game has come back to the foreground.
    void OnActive() const;
    static bool CheckAppFlyerEventCallback(const std::string& eventName);

private:
    void Subscribe();
    void OnFirebaeInitCompleteEvent();
    void OnFirebaeInitFailureEvent();
    void OnFacebookDeepLinkUrlEvent(const std::any& link);
    void SendFacebookDeepLinkUrl();
    void OnIDFAPermissionReqComplete();
    void OnAdjustAttributeChange(const std::any& parameter);

    bool _isThirdSdkInit = false;
    bool _isIDFAConfirm = false;
    // Waits here for the back end.
    std::string _fbDeepLinkUrl;
};

}  // namespace tarnwick
