#pragma once

#include <optional>
#include <string>

#include "engine/core/List.h"
#include "engine/core/Owner.h"
#include "engine/data/DateTime.h"
#include "engine/data/TimeSpan.h"

namespace tarnwick {

enum class ProductType { CONSUMABLE, NON_CONSUMABLE, SUBSCRIPTION };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::CONSUMABLE;
};

struct ProductMetadata {
    double localizedPrice = 0;
    std::string isoCurrencyCode;
    std::string localizedPriceString;
    // The product as the store describes it, in its own JSON.
    std::string originalJson;
};

struct StoreProduct {
    ProductDefinition definition;
    std::string storeSpecificId;
    bool availableToPurchase = false;
    // Empty unless it is owned: a JSON object with "Store" and "Payload".
    std::string receipt;
    // The order of the purchase that is being delivered, or of the latest one.
    std::string transactionId;
    ProductMetadata metadata;
    // Paid at an earlier start, and left unfinished then.
    bool redelivered = false;
};

enum class InitializationFailure {
    PURCHASING_UNAVAILABLE,
    NO_PRODUCTS_AVAILABLE,
    APP_NOT_KNOWN,
    UNKNOWN
};

// In the order, and with the numbers, that the game's failure records use.
enum class PurchaseFailure {
    PURCHASING_UNAVAILABLE,
    EXISTING_PURCHASE_PENDING,
    PRODUCT_UNAVAILABLE,
    SIGNATURE_INVALID,
    USER_CANCELLED,
    PAYMENT_DECLINED,
    DUPLICATE_TRANSACTION,
    UNKNOWN,
};

// A pending purchase stays paid but unfinished until FinishPurchase, and comes again at every start
// until then.
enum class ProcessingResult { COMPLETE, PENDING };

enum class Tristate { FALSE, TRUE, UNSUPPORTED };

struct SubscriptionInfo {
    std::string productId;
    Tristate expired = Tristate::UNSUPPORTED;
    DateTime expireDate;  // UTC
    Tristate freeTrial = Tristate::UNSUPPORTED;
    TimeSpan freeTrialPeriod;
    Tristate cancelled = Tristate::UNSUPPORTED;
};

// Hears the store. Every call comes on the main thread, never inside a call to the kit.
class StoreListener : public Owner {
public:
    virtual void OnInitializeFailed(InitializationFailure reason) = 0;
    virtual ProcessingResult ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailure reason) = 0;
    virtual void OnInitialized() = 0;
};

// The in-app purchase kit over the store's billing service.
class PurchaseKit {
public:
    virtual ~PurchaseKit() = default;

    // As a receipt names it: "GooglePlay", "AppleAppStore" and so on.
    virtual std::string storeName() const = 0;

    // Once a run. Later exactly one of OnInitialized and OnInitializeFailed.
    virtual void Initialize(const List<ProductDefinition>& products, StoreListener& listener) = 0;
    // Empty until initialised; in a stable order.
    virtual List<StoreProduct> products() const = 0;
    virtual std::optional<StoreProduct> WithId(const std::string& productId) const = 0;

    // Later exactly one of ProcessPurchase and OnPurchaseFailed for that product.
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // Delivers every purchase that is still pending, again.
    virtual void DeliverPendingPurchases() = 0;
    // Ends a pending purchase as delivered, or as refunded.
    virtual void FinishPurchase(const std::string& transactionId) = 0;
    virtual void CancelPurchase(const std::string& transactionId) = 0;

    // Of an owned subscription, with the introductory-price JSON of the store.
    virtual SubscriptionInfo GetSubscriptionInfo(const StoreProduct& product,
                                                 const std::string& introJson) const = 0;
};

}  // namespace tarnwick
