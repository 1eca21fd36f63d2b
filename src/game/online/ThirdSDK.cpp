/*
 * Forwards the game's calls to the managers and wrappers that do the work, and keeps no state of
 * its own. Set-up calls such as the main-thread hook, the ignored names and the attribution token
 * store their values in those singletons, so they belong before Init. Analytics events are
 * filtered here before they reach their service.
 */
#include "game/online/ThirdSDK.h"

#include "game/ads/AdjustManager.h"
#include "game/online/CommonManager.h"
#include "game/online/FacebookSDK.h"
#include "game/online/FirebaseRemoteConfigWrapper.h"
#include "game/online/FirebaseSDK.h"
#include "game/online/FirebaseStorageWrapper.h"
#include "game/online/IAPManager.h"
#include "game/online/IdleKits.h"
#include "services/Service.h"

namespace tarnwick {

// Attribution is optional: without a registered service AdjustManager is not started, while the
// other three kits are.
void ThirdSDK::Init() {
    FirebaseSDK::inst()->Init();
    FacebookSDK::inst()->Init();
    TenjinManager::inst()->Init();
    if (auto* kit = Service<AttributionService>::Find()) AdjustManager::inst()->Init(*kit);
}

void ThirdSDK::OnActive() { FacebookSDK::inst()->OnActive(); }

// Replaces any earlier hook. Results and events posted before the first one is installed are lost,
// not kept for later.
void ThirdSDK::InitMainThread(ThirdEventMainThread hook) {
    ThirdThread::inst()->mainThread = std::move(hook);
}

void ThirdSDK::AddListener(THIRD_EVENT_TYPE type, const ThirdEventListener& listener) {
    ThirdEvent::AddListener(type, listener);
}

void ThirdSDK::RemoveListener(THIRD_EVENT_TYPE type, const ThirdEventListener& listener) {
    ThirdEvent::RemoveListener(type, listener);
}

// The pointer is borrowed from FirebaseSDK and must not be deleted or kept, as a later call may
// give another one.
IZorvFirebaseAuth* ThirdSDK::GetAuthInterface() { return FirebaseSDK::inst()->auth(); }

IZorvFirebaseFirestore* ThirdSDK::GetFirebaseFirestoreInterface() {
    return FirebaseSDK::inst()->firestore();
}

IZorvFirebaseDatabase* ThirdSDK::GetFirebaseDatabaseInterface() {
    return FirebaseSDK::inst()->database();
}

// Comes from the wrapper's own singleton and not through FirebaseSDK, which lets ThirdInit hand
// over the defaults before Init has run.
IZorvFirebaseRemoteConfig* ThirdSDK::GetRemoteConfigInterface() {
    return FirebaseRemoteConfigWrapper::inst();
}

// Unlike the other interfaces, each call makes a new object, and the caller owns it. Keep it for
// as long as it is in use.
std::unique_ptr<IZorvFirebaseStorage> ThirdSDK::CreateFirebaseStorageInterface() {
    return std::make_unique<FirebaseStorageWrapper>();
}

// Asks for the present state on each call; the answer is false until the back end's start has
// completed, so do not store an early one.
bool ThirdSDK::IsFirebaseAvailable() { return FirebaseSDK::inst()->firebaseInitComplete(); }

void ThirdSDK::InitOrvelPurchase(const List<std::string>& consumables,
                                 const List<std::string>& nonConsumables,
                                 const List<std::string>& subscriptions) {
    PurchaseManager::inst()->InitOrvelPurchase(consumables, nonConsumables, subscriptions);
}

void ThirdSDK::DoIapPurchase(const std::string& productId) {
    PurchaseManager::inst()->DoIapPurchase(productId);
}

void ThirdSDK::Restore() { PurchaseManager::inst()->Restore(); }

PurchasePriceInfo ThirdSDK::GetIapPriceDetailInfo(const std::string& productId) {
    return PurchaseManager::inst()->GetIapPriceInfo(productId);
}

void ThirdSDK::DeliverPendingIapPurchases() { PurchaseManager::inst()->DeliverPendingPurchases(); }

void ThirdSDK::FinishIapPurchase(const PurchaseData& purchase) {
    PurchaseManager::inst()->FinishPurchase(purchase);
}

void ThirdSDK::CancelIapPurchase(const PurchaseData& purchase) {
    PurchaseManager::inst()->CancelPurchase(purchase);
}

std::string ThirdSDK::GetCurCountryCode() { return CommonManager::GetCurCountryCode(); }

std::string ThirdSDK::GetCurFixedCountryCode() { return CommonManager::GetCurFixedCountryCode(); }

int ThirdSDK::GetStandDpi() { return CommonManager::GetStandDpi(); }

// Fills the list that SendAnalyticsEvent consults, so it has to be set before the first event that
// should be held back.
void ThirdSDK::SetIgnoreEvent(const std::string& names) {
    CommonManager::inst()->SetIgnoreEvent(names);
}

// An event is dropped without notice in three cases: its name is ignored, the back end is not
// available, or no analytics service is registered. Nothing is queued for a later try.
void ThirdSDK::SendAnalyticsEvent(const std::string& name, const EventParams& params) {
    if (CommonManager::inst()->IsIgnoreEvent(name) || !IsFirebaseAvailable()) return;
    if (auto* analytics = Service<AnalyticsService>::Find()) {
        analytics->LogEvent(name, ToServiceParameters(name, params));
    }
}

// Neither the ignored names nor the back end's state is checked in this method; the event goes
// straight to the Facebook kit.
void ThirdSDK::SendFacebookAnalyticsEvent(const std::string& name, const EventParams& params) {
    FacebookSDK::SendAnalyticsEventDirect(name, params);
}

void ThirdSDK::SendAdjustRevenueEvent(const std::string& eventToken, double revenue) {
    AdjustManager::inst()->SendRevenueEvent(eventToken, revenue);
}

void ThirdSDK::SendAdjustEvent(const std::string& eventToken) {
    AdjustManager::inst()->SendEvent(eventToken);
}

// ThirdInit calls this before Init, so the token is already there when AdjustManager starts.
void ThirdSDK::SetAdjustConfig(const std::string& appToken) {
    AdjustManager::inst()->SetAdjustConfig(appToken);
}

// A plain function pointer, so it takes a static function or a lambda without captures. The last
// one set wins.
void ThirdSDK::SetAppsFlyerCheckEventCallback(CheckSendAnalyticsEventCallback callback) {
    AppsFlyerManager::inst()->checkEventCallback = callback;
}

}  // namespace tarnwick
