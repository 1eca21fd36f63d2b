#pragma once

#include "engine/core/Global.h"
#include "game/online/PurchaseRecords.h"
#include "services/PurchaseKit.h"

namespace tarnwick {

// Drives the store's purchase kit, and turns what the kit tells it into the TET_IAP_* events of
// the service bus. A paid purchase stays unfinished at the store until the game has granted it and
// saved that, so a purchase that the game never got to comes again at the next start.
class IAPManager : public StoreListener, public Global<IAPManager> {
public:
    void InitOrvelPurchase(const List<std::string>& lstConsumableProduct,
                           const List<std::string>& lstNonConsumableProduct,
                           const List<std::string>& lstSubscriptionProduct);
    void DoIapPurchase(const std::string& productId);
    void Restore() const;
    // Price 0 and empty texts for a product that the store does not know, or before it is ready.
    PurchasePriceInfo GetLocalizedPriceInfo(const std::string& productId) const;
    std::string GetLocalizedPriceString(const std::string& productId) const;

    // Asks once for the purchases that earlier starts left unfinished; they come when the store is
    // ready, and not before this call.
    void DeliverPendingPurchases();
    // Once the grant is saved; or refunded, when it can never be granted.
    void FinishPurchase(const PurchaseData& purchase) const;
    void CancelPurchase(const PurchaseData& purchase) const;

    bool InternetAvailable = false;
    bool isInPurchaseProgress = false;

private:
    void OnInitializeFailed(InitializationFailure reason) override;
    ProcessingResult ProcessPurchase(const StoreProduct& product) override;
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailure reason) override;
    void OnInitialized() override;

    bool IsApplePlatform() const;
    bool IsGooglePlatform() const;
    static bool CheckIfProductIsAvailableForSubscriptionManager(const std::string& receipt);
    std::string GetIntroJson(const StoreProduct& product) const;
    void UpdateSubscriptionProduct(const StoreProduct& product) const;
    PurchaseSubscriptData ReadSubscription(const StoreProduct& product,
                                           const std::string& introJson) const;
    static void Refuse(const std::string& productId, PurchaseFailure reason);

    PurchaseKit* _controller = nullptr;
    PurchaseKit* _kit = nullptr;
    bool _pendingWanted = false;
    bool _pendingAsked = false;
};

// The purchases' side of the service facade, which the facade's purchase operations call.
class PurchaseManager : public Global<PurchaseManager> {
public:
    void Init() {}
    void OnActive() {}

    void InitOrvelPurchase(const List<std::string>& lstConsumableProduct,
                           const List<std::string>& lstNonConsumableProduct,
                           const List<std::string>& lstSubscriptionProduct) {
        IAPManager::inst()->InitOrvelPurchase(lstConsumableProduct, lstNonConsumableProduct,
                                              lstSubscriptionProduct);
    }
    void DoIapPurchase(const std::string& productId) {
        IAPManager::inst()->DoIapPurchase(productId);
    }
    void Restore() { IAPManager::inst()->Restore(); }
    std::string GetIapPrice(const std::string& productId) {
        return IAPManager::inst()->GetLocalizedPriceString(productId);
    }
    PurchasePriceInfo GetIapPriceInfo(const std::string& productId) {
        return IAPManager::inst()->GetLocalizedPriceInfo(productId);
    }
    void DeliverPendingPurchases() { IAPManager::inst()->DeliverPendingPurchases(); }
    void FinishPurchase(const PurchaseData& purchase) {
        IAPManager::inst()->FinishPurchase(purchase);
    }
    void CancelPurchase(const PurchaseData& purchase) {
        IAPManager::inst()->CancelPurchase(purchase);
    }
};

}  // namespace tarnwick
