#include "game/online/ThirdSDK.h"

#include "game/ads/AdjustManager.h"
#include "game/online/CommonManager.h"
#include "game/online/FacebookSDK.h"
#include "game/online/FirebaseRemoteConfigWrapper.h"
#include "game/online/FirebaseSDK.h"
#include "game/online/FirebaseStorageWrapper.h"
#include "game/online/IdleKits.h"
#include "services/Service.h"

namespace tarnwick {

void ThirdSDK::Init() {
    FirebaseSDK::inst()->Init();
    FacebookSDK::inst()->Init();
    TenjinManager::inst()->Init();
    if (auto* kit = Service<AttributionService>::Find()) AdjustManager::inst()->Init(*kit);
}

void ThirdSDK::OnActive() { FacebookSDK::inst()->OnActive(); }

void ThirdSDK::InitMainThread(ThirdEventMainThread hook) {
    ThirdThread::inst()->mainThread = std::move(hook);
}

void ThirdSDK::AddListener(THIRD_EVENT_TYPE type, const ThirdEventListener& listener) {
    ThirdEvent::AddListener(type, listener);
}

void ThirdSDK::RemoveListener(THIRD_EVENT_TYPE type, const ThirdEventListener& listener) {
    ThirdEvent::RemoveListener(type, listener);
}

IZorvFirebaseAuth* ThirdSDK::GetAuthInterface() { return FirebaseSDK::inst()->auth(); }

IZorvFirebaseFirestore* ThirdSDK::GetFirebaseFirestoreInterface() {
    return FirebaseSDK::inst()->firestore();
}

IZorvFirebaseDatabase* ThirdSDK::GetFirebaseDatabaseInterface() {
    return FirebaseSDK::inst()->database();
}

IZorvFirebaseRemoteConfig* ThirdSDK::GetRemoteConfigInterface() {
    return FirebaseRemoteConfigWrapper::inst();
}

std::unique_ptr<IZorvFirebaseStorage> ThirdSDK::CreateFirebaseStorageInterface() {
    return std::make_unique<FirebaseStorageWrapper>();
}

bool ThirdSDK::IsFirebaseAvailable() { return FirebaseSDK::inst()->firebaseInitComplete(); }

void ThirdSDK::InitOrvelPurchase([[maybe_unused]] const List<std::string>& consumables,
                                 [[maybe_unused]] const List<std::string>& nonConsumables,
                                 [[maybe_unused]] const List<std::string>& subscriptions) {
    // PENDING(PurchaseManager): inst()->InitOrvelPurchase with the three lists
}

void ThirdSDK::DoIapPurchase([[maybe_unused]] const std::string& productId) {
    // PENDING(PurchaseManager): PurchaseManager::inst()->DoIapPurchase(productId);
}

void ThirdSDK::Restore() {
    // PENDING(PurchaseManager): PurchaseManager::inst()->Restore();
}

PurchasePriceInfo ThirdSDK::GetIapPriceDetailInfo([[maybe_unused]] const std::string& productId) {
    // PENDING(PurchaseManager): return PurchaseManager::inst()->GetIapPriceDetailInfo(productId);
    return {};
}

std::string ThirdSDK::GetCurCountryCode() { return CommonManager::GetCurCountryCode(); }

std::string ThirdSDK::GetCurFixedCountryCode() { return CommonManager::GetCurFixedCountryCode(); }

int ThirdSDK::GetStandDpi() { return CommonManager::GetStandDpi(); }

void ThirdSDK::SetIgnoreEvent(const std::string& names) {
    CommonManager::inst()->SetIgnoreEvent(names);
}

void ThirdSDK::SendAnalyticsEvent(const std::string& name, const EventParams& params) {
    if (CommonManager::inst()->IsIgnoreEvent(name) || !IsFirebaseAvailable()) return;
    if (auto* analytics = Service<AnalyticsService>::Find()) {
        analytics->LogEvent(name, ToServiceParameters(name, params));
    }
}

void ThirdSDK::SendFacebookAnalyticsEvent(const std::string& name, const EventParams& params) {
    FacebookSDK::SendAnalyticsEventDirect(name, params);
}

void ThirdSDK::SendAdjustRevenueEvent(const std::string& eventToken, double revenue) {
    AdjustManager::inst()->SendRevenueEvent(eventToken, revenue);
}

void ThirdSDK::SendAdjustEvent(const std::string& eventToken) {
    AdjustManager::inst()->SendEvent(eventToken);
}

void ThirdSDK::SetAdjustConfig(const std::string& appToken) {
    AdjustManager::inst()->SetAdjustConfig(appToken);
}

void ThirdSDK::SetAppsFlyerCheckEventCallback(CheckSendAnalyticsEventCallback callback) {
    AppsFlyerManager::inst()->checkEventCallback = callback;
}

}  // namespace tarnwick
