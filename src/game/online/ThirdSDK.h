#pragma once

#include <memory>

#include "game/ads/EventParams.h"
#include "game/online/IZorvFirebaseAuth.h"
#include "game/online/IZorvFirebaseDatabase.h"
#include "game/online/IZorvFirebaseFirestore.h"
#include "game/online/IZorvFirebaseRemoteConfig.h"
#include "game/online/IZorvFirebaseStorage.h"
#include "game/online/PurchaseRecords.h"
#include "game/online/ThirdEvent.h"
#include "game/online/ThirdThread.h"

namespace tarnwick {

using CheckSendAnalyticsEventCallback = bool (*)(const std::string& eventName);

// The game's one door to the outside services. No call throws, and none answers before it returns.
class ThirdSDK : public Global<ThirdSDK> {
public:
    // Starts the kits. TET_FIREBASE_INIT_COMPLETE or TET_FIREBASE_INIT_FAILURE follows.
    static void Init();
    static void OnActive();
    static void InitMainThread(ThirdEventMainThread hook);
    static void AddListener(THIRD_EVENT_TYPE type, const ThirdEventListener& listener);
    static void RemoveListener(THIRD_EVENT_TYPE type, const ThirdEventListener& listener);

    // Never null: while the back end is not available, every request fails with code -1. So ask
    // again for each use.
    static IZorvFirebaseAuth* GetAuthInterface();
    static IZorvFirebaseFirestore* GetFirebaseFirestoreInterface();
    static IZorvFirebaseDatabase* GetFirebaseDatabaseInterface();
    static IZorvFirebaseRemoteConfig* GetRemoteConfigInterface();
    static std::unique_ptr<IZorvFirebaseStorage> CreateFirebaseStorageInterface();
    static bool IsFirebaseAvailable();

    // The outcomes of these arrive as the events TET_IAP_*.
    static void InitOrvelPurchase(const List<std::string>& consumables,
                                  const List<std::string>& nonConsumables,
                                  const List<std::string>& subscriptions);
    static void DoIapPurchase(const std::string& productId);
    static void Restore();
    static PurchasePriceInfo GetIapPriceDetailInfo(const std::string& productId);
    // Purchases that earlier runs left unfinished come again, once the store is ready.
    static void DeliverPendingIapPurchases();
    // For a purchase whose grant is saved; or that can never be granted, which refunds it.
    static void FinishIapPurchase(const PurchaseData& purchase);
    static void CancelIapPurchase(const PurchaseData& purchase);

    static std::string GetCurCountryCode();
    static std::string GetCurFixedCountryCode();
    static int GetStandDpi();

    // Names of analytics events that go nowhere, joined by commas.
    static void SetIgnoreEvent(const std::string& names);
    // Events that come before their kit has started are lost.
    static void SendAnalyticsEvent(const std::string& name, const EventParams& params);
    static void SendFacebookAnalyticsEvent(const std::string& name, const EventParams& params);
    // In US dollars.
    static void SendAdjustRevenueEvent(const std::string& eventToken, double revenue);
    static void SendAdjustEvent(const std::string& eventToken);
    static void SetAdjustConfig(const std::string& appToken);
    static void SetAppsFlyerCheckEventCallback(CheckSendAnalyticsEventCallback callback);
};

}  // namespace tarnwick
