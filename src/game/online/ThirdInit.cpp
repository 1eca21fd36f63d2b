/*
 * Prepares the outside services, starts them, and reacts to the events they send back. Init sets
 * up configuration, the main-thread hook and listeners before it starts anything, because the
 * answers come back through that hook. A deep link and the back end can become ready in either
 * order, so the link is held until both are there.
 */
#include "game/online/ThirdInit.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/system/Settings.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/core/Message.h"
#include "game/core/OrvelMainThreadDispatcher.h"
#include "game/data/GlobalDef.h"
#include "game/online/RmtCfg.h"
#include "services/AttributionService.h"

namespace tarnwick {
namespace {

// A name must match one of these in full, including case.
constexpr std::string_view LST_APPS_FLYER[] = {"RECHARGE", "ad_request", "ad_showed"};
// The local attribution kit accepts any token; a real one needs the setting.
constexpr const char* LOCAL_ATTRIBUTION_TOKEN = "localdevice0";
constexpr std::string_view SCHEME_END = "://";

}  // namespace

// A second call does nothing. The hook has to be installed before ThirdSDK::Init, since events
// sent without it are dropped, and the listeners must be in place by the time the queue delivers.
void ThirdInit::Init() {
    if (_isThirdSdkInit) return;
    ThirdSDK::SetIgnoreEvent(Text::Join(GlobalDef::AD_IGNORE_EVENTS, ","));
    RmtCfgDef::InitDefault();
    ThirdSDK::GetRemoteConfigInterface()->SetDefault(RmtCfgDef::inst()->defaultCfg);
    ThirdSDK::InitMainThread(&OrvelMainThreadDispatcher::Enqueue);
    Subscribe();
    ThirdSDK::SetAppsFlyerCheckEventCallback(&CheckAppFlyerEventCallback);
    ThirdSDK::SetAdjustConfig(Settings::GetText("ATTRIBUTION_TOKEN", LOCAL_ATTRIBUTION_TOKEN));
    // Set without waiting for a permission event, so that OnActive passes calls on from here.
    _isIDFAConfirm = true;
    ThirdSDK::Init();
    AnalysticsUtil::Init();
    _isThirdSdkInit = true;
}

void ThirdInit::Subscribe() {
    ThirdSDK::AddListener(TET_FIREBASE_INIT_COMPLETE,
                          {this, &ThirdInit::OnFirebaeInitCompleteEvent});
    ThirdSDK::AddListener(TET_FIREBASE_INIT_FAILURE, {this, &ThirdInit::OnFirebaeInitFailureEvent});
    ThirdSDK::AddListener(TET_FB_DEEP_LINK_URL, {this, &ThirdInit::OnFacebookDeepLinkUrlEvent});
    ThirdSDK::AddListener(TET_IDFA_PERMISSION_REQ_COMPLETE,
                          {this, &ThirdInit::OnIDFAPermissionReqComplete});
    ThirdSDK::AddListener(TET_ADJUST_ATTRIBUTE_CHANGE, {this, &ThirdInit::OnAdjustAttributeChange});
}

// A return to the foreground before Init has got as far as the confirmation is ignored.
void ThirdInit::OnActive() const {
    if (_isIDFAConfirm) ThirdSDK::OnActive();
}

bool ThirdInit::CheckAppFlyerEventCallback(const std::string& eventName) {
    return std::ranges::count(LST_APPS_FLYER, eventName) > 0;
}

void ThirdInit::OnFirebaeInitCompleteEvent() {
    Message::Send(MsgType::THIRD_DEPENDENCES_OVER);
    SendFacebookDeepLinkUrl();
}

// The game is told to go on here too, but a held link stays held, as the back end is not
// available.
void ThirdInit::OnFirebaeInitFailureEvent() { Message::Send(MsgType::THIRD_DEPENDENCES_OVER); }

void ThirdInit::OnFacebookDeepLinkUrlEvent(const std::any& link) {
    // The pointer form of any_cast gives null for an empty parameter or another type, where the
    // reference form would throw.
    const auto* url = std::any_cast<std::string>(&link);
    if (!url || url->empty()) return;
    const size_t scheme = url->find(SCHEME_END);
    // Keeps what follows the first separator: with a scheme of 4 characters, find gives 4 and the
    // text is kept from 4 + 3 = 7. Text without a separator is kept whole, and a newer link
    // replaces one still waiting.
    _fbDeepLinkUrl = scheme == std::string::npos ? *url : url->substr(scheme + SCHEME_END.size());
    SendFacebookDeepLinkUrl();
}

// Called both when a link arrives and when the back end is ready; whichever comes second sends it.
// The exchange empties the field, so a link is reported once.
void ThirdInit::SendFacebookDeepLinkUrl() {
    if (!ThirdSDK::IsFirebaseAvailable() || _fbDeepLinkUrl.empty()) return;
    AnalysticsUtil::CollectFbDeepLink(std::exchange(_fbDeepLinkUrl, ""));
}

void ThirdInit::OnIDFAPermissionReqComplete() {
    _isIDFAConfirm = true;
    ThirdSDK::Init();
}

void ThirdInit::OnAdjustAttributeChange(const std::any& parameter) {
    const auto* attribution = std::any_cast<ThirdAdjustAttr>(&parameter);
    Log::Info("received OnAdjustAttributeChange, {0}", attribution ? "False" : "True");
    if (!attribution || attribution->network.empty()) return;
    AnalysticsUtil::CollectAdjustAttributionEvent(attribution->network, attribution->campaignName);
}

}  // namespace tarnwick
