/*
 * Runs purchases from the product lists to the game's events. InitOrvelPurchase hands the products
 * to the kit, which answers through OnInitialized or OnInitializeFailed. OnInitialized sets
 * _controller, and until then purchases are refused and prices come back empty. DoIapPurchase
 * raises isInPurchaseProgress, and ProcessPurchase or OnPurchaseFailed lowers it again. A
 * processed purchase stays pending until the game passes its record to FinishPurchase or
 * CancelPurchase.
 */
#include "game/online/IAPManager.h"

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "game/online/ThirdEvent.h"
#include "services/Service.h"

namespace tarnwick {
namespace {

constexpr std::string_view GOOGLE_PLAY = "GooglePlay";
constexpr std::string_view APPLE_STORES[] = {"AppleAppStore", "MacAppStore"};
// Receipts from these stores pass with just a Store and a non-null Payload; Google Play's need a
// closer look inside the payload.
constexpr std::string_view STORES_WITH_RECEIPTS[] = {"AppleAppStore", "AmazonApps", "MacAppStore"};
constexpr const char* RECEIPT_TOO_SHORT =
    "@IAPCenter The product receipt does not contain enough information";

// Folds three states into two: a state that the store could not determine counts as false, so an
// unclear free trial is recorded as not free.
bool IsTrue(Tristate value) { return value == Tristate::TRUE; }

// Nothing here looks for duplicates: an id that stands in two lists is added once for each, with a
// different type.
void AddProducts(List<ProductDefinition>& products, const List<std::string>& ids,
                 ProductType type) {
    for (const std::string& id : ids) products.Add({id, type});
}

}  // namespace

void IAPManager::InitOrvelPurchase(const List<std::string>& lstConsumableProduct,
                                   const List<std::string>& lstNonConsumableProduct,
                                   const List<std::string>& lstSubscriptionProduct) {
    List<ProductDefinition> products;
    AddProducts(products, lstConsumableProduct, ProductType::CONSUMABLE);
    AddProducts(products, lstNonConsumableProduct, ProductType::NON_CONSUMABLE);
    AddProducts(products, lstSubscriptionProduct, ProductType::SUBSCRIPTION);
    Log::Info("@IAPCenter start init");
    // Kept in _kit rather than _controller, because a kit that was found isn't ready yet. It is
    // set before Initialize, since OnInitialized copies it.
    _kit = Service<PurchaseKit>::Find();
    // Without a kit the store stays uninitialised, and every purchase is refused.
    if (!_kit) return Log::Warning("@IAPCenter InitializeFailed: Billing disabled!");
    _kit->Initialize(products, *this);
}

void IAPManager::OnInitialized() {
    // From here on the store counts as ready: purchases, prices and pending deliveries all test
    // this pointer.
    _controller = _kit;
    Log::Info("@IAPCenter Available subscription:");
    List<PurchaseSubscriptData> subscriptions;
    for (const StoreProduct& product : _controller->products()) {
        // Without a receipt there is no subscription to read, and other product types have no
        // expiry date to report.
        if (product.receipt.empty() || product.definition.type != ProductType::SUBSCRIPTION) {
            continue;
        }
        if (!CheckIfProductIsAvailableForSubscriptionManager(product.receipt)) {
            Log::Info(
                "@IAPCenter This product is not available for SubscriptionManager class, "
                "only products that are purchase by 1.19+ SDK can use this class.");
            continue;
        }
        const std::string introJson = GetIntroJson(product);
        if (introJson.empty()) {
            Log::Info("@IAPCenter un find the subscription info:{0}", product.definition.id);
            continue;
        }
        subscriptions.Add(ReadSubscription(product, introJson));
        Log::Info("@IAPCenter Subscription Info: {0}",
                  subscriptions.back().ExpireDate.ToLocalTime().ToIsoText());
    }
    // All subscriptions go out in one event, ahead of TET_IAP_INIT_COMPLETE, so a listener has
    // them before it hears that the store is ready. With none found, no event is sent.
    if (!subscriptions.empty()) ThirdEvent::SendEvent(TET_IAP_SUBSCRIPTION_UPDATE, subscriptions);
    InternetAvailable = true;
    ThirdEvent::SendEvent(TET_IAP_INIT_COMPLETE);
    Log::Info("@IAPCenter init success");
    // Catches up on a DeliverPendingPurchases call that came before the store was ready. It runs
    // after the completion event, so redelivered purchases are not requested before listeners are
    // told.
    if (_pendingWanted) DeliverPendingPurchases();
}

// Leaves _controller as it is, so after a failed first start DoIapPurchase refuses with
// PURCHASING_UNAVAILABLE. No event is sent; the reason is just logged.
void IAPManager::OnInitializeFailed(InitializationFailure reason) {
    InternetAvailable = false;
    switch (reason) {
        case InitializationFailure::PURCHASING_UNAVAILABLE:
            return Log::Warning("@IAPCenter InitializeFailed: Billing disabled!");
        case InitializationFailure::NO_PRODUCTS_AVAILABLE:
            return Log::Warning("@IAPCenter InitializeFailed: No products available for purchase!");
        case InitializationFailure::APP_NOT_KNOWN:
            return Log::Warning(
                "@IAPCenter InitializeFailed: Is your App correctly uploaded on the relevant "
                "publisher console?");
        case InitializationFailure::UNKNOWN: break;
    }
    Log::Warning("@IAPCenter InitializeFailed: Unknown Error");
}

// False without a kit, as is IsGooglePlatform, so both being false can mean an unknown store or
// none at all.
bool IAPManager::IsApplePlatform() const {
    return _kit && std::ranges::count(APPLE_STORES, _kit->storeName()) > 0;
}

bool IAPManager::IsGooglePlatform() const { return _kit && _kit->storeName() == GOOGLE_PLAY; }

// Tells whether a receipt holds enough to read a subscription from. A receipt such as
// {"Store":"AmazonApps","Payload":"x"} passes, while a null payload, an unlisted store or text
// that is not JSON fails.
bool IAPManager::CheckIfProductIsAvailableForSubscriptionManager(const std::string& receipt) {
    // A parse error becomes an empty optional, so broken text takes the same path as a receipt
    // that lacks its fields.
    const std::optional<Json> parsed = [&]() -> std::optional<Json> {
        try {
            return Json::Parse(receipt);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }();
    if (!parsed || !parsed->IsObject() || !parsed->Find("Store") || !parsed->Find("Payload")) {
        Log::Info(RECEIPT_TOO_SHORT);
        return false;
    }
    const std::string store = parsed->At("Store").AsText();
    const Json& payload = parsed->At("Payload");
    if (payload.IsNull()) return false;
    if (store == GOOGLE_PLAY) {
        try {
            // Google Play's payload is itself JSON written as text, so it is parsed a second time.
            // A payload that cannot be parsed ends like one without the 'json' field.
            if (Json::Parse(payload.AsText()).Find("json")) return true;
        } catch (const std::exception&) {
        }
        Log::Info("{0}, the 'json' field is missing", RECEIPT_TOO_SHORT);
        return false;
    }
    return std::ranges::count(STORES_WITH_RECEIPTS, store) > 0;
}

// Empty text tells both callers to skip the product. Records are therefore made on Google Play
// alone, even though receipts of other stores can pass the check before this.
std::string IAPManager::GetIntroJson(const StoreProduct& product) const {
    if (IsGooglePlatform()) return product.metadata.originalJson;
    // There are no Apple extensions here, so no introductory prices either.
    if (IsApplePlatform()) return "";
    Log::Info("@IAPCenter un handle the subscription in this platfrom + {0}",
              _kit ? _kit->storeName() : "none");
    return "";
}

// Uses _controller without a test, so it may be called only once OnInitialized has run.
PurchaseSubscriptData IAPManager::ReadSubscription(const StoreProduct& product,
                                                   const std::string& introJson) const {
    const SubscriptionInfo info = _controller->GetSubscriptionInfo(product, introJson);
    PurchaseSubscriptData record;
    record.ProductId = info.productId;
    record.IsExpired = IsTrue(info.expired);
    record.ExpireDate = info.expireDate;
    record.IsFree = IsTrue(info.freeTrial);
    record.FreeTrialPeriod = info.freeTrialPeriod;
    record.IsCancelled = IsTrue(info.cancelled);
    return record;
}

// Sends a list of one record, in the same form that OnInitialized uses for all of them, so
// listeners need a single handler.
void IAPManager::UpdateSubscriptionProduct(const StoreProduct& product) const {
    try {
        if (product.definition.type != ProductType::SUBSCRIPTION || product.receipt.empty() ||
            !CheckIfProductIsAvailableForSubscriptionManager(product.receipt)) {
            return;
        }
        const std::string introJson = GetIntroJson(product);
        if (introJson.empty()) return;
        ThirdEvent::SendEvent(TET_IAP_SUBSCRIPTION_UPDATE,
                              List<PurchaseSubscriptData>{ReadSubscription(product, introJson)});
    } catch (const std::exception& failure) {
        Log::Warning("@IAPCenter subscription throw exception: {0}", failure.what());
    }
}

// The checks run from the general to the particular, and each refusal carries its own reason. A
// product that is unknown and one that is not for sale share PRODUCT_UNAVAILABLE, and only the log
// tells them apart.
void IAPManager::DoIapPurchase(const std::string& productId) {
    if (isInPurchaseProgress) {
        Log::Info("@IAPCenter->DoPurchase Please wait, purchase in progress");
        return Refuse(productId, PurchaseFailure::EXISTING_PURCHASE_PENDING);
    }
    if (!_controller) {
        Log::Info("@IAPCenter->DoPurchase Purchasing is not initialized");
        return Refuse(productId, PurchaseFailure::PURCHASING_UNAVAILABLE);
    }
    const std::optional<StoreProduct> product = _controller->WithId(productId);
    if (!product) {
        Log::Info("@IAPCenter->DoPurchase un find product:{0}", productId);
        return Refuse(productId, PurchaseFailure::PRODUCT_UNAVAILABLE);
    }
    if (!product->availableToPurchase) {
        Log::Info("@IAPCenter->DoPurchase not available product:{0}", productId);
        return Refuse(productId, PurchaseFailure::PRODUCT_UNAVAILABLE);
    }
    // Raised before the call, so that a kit which answers at once can lower it again. In the other
    // order the flag would stay up and block later purchases.
    isInPurchaseProgress = true;
    _controller->InitiatePurchase(productId);
}

// Sends the same pair of events as a failure from the store, but leaves isInPurchaseProgress
// alone: refusing a second purchase must not end the first. The cast needs FailType and
// PurchaseFailure to number their reasons alike.
void IAPManager::Refuse(const std::string& productId, PurchaseFailure reason) {
    ThirdEvent::SendEvent(TET_IAP_PURCHASE_FAILED, static_cast<int>(reason));
    ThirdEvent::SendEvent(
        TET_IAP_PURCHASE_FAILED_DETAIL,
        PurchaseFailInfo{productId, static_cast<PurchaseFailInfo::FailType>(reason)});
}

ProcessingResult IAPManager::ProcessPurchase(const StoreProduct& product) {
    Log::Info("@IAPCenter ProcessPurchase id:{0}", product.definition.id);
    // Comes first, so the new subscription data is out before the game hears of the purchase.
    UpdateSubscriptionProduct(product);
    PurchaseData purchase;
    purchase.productId = product.definition.id;
    // FinishPurchase and CancelPurchase name the purchase to the store by this id, so the game has
    // to keep it with the record.
    purchase.orderId = product.transactionId;
    purchase.redelivered = product.redelivered;
    ThirdEvent::SendEvent(TET_IAP_PURCHASE, purchase.productId);
    ThirdEvent::SendEvent(TET_IAP_PURCHASE_OK, purchase);
    // A redelivered purchase stems from an earlier attempt, so it must not end the one the player
    // may be making now.
    if (!product.redelivered) isInPurchaseProgress = false;
    // The game finishes it once its grant is saved.
    return ProcessingResult::PENDING;
}

void IAPManager::OnPurchaseFailed(const StoreProduct& product, PurchaseFailure reason) {
    using enum PurchaseFailure;
    using FailType = PurchaseFailInfo::FailType;
    FailType failType = FailType::Unknown;
    switch (reason) {
        case PURCHASING_UNAVAILABLE: Log::Info("@IAPCenter PurchasingUnavailable"); break;
        case EXISTING_PURCHASE_PENDING: Log::Info("@IAPCenter ExistingPurchasePending"); break;
        case PRODUCT_UNAVAILABLE: Log::Info("@IAPCenter ProductUnavailable"); break;
        case SIGNATURE_INVALID: Log::Info("@IAPCenter SignatureInvalid"); break;
        case USER_CANCELLED: Log::Info("@IAPCenter UserCancelled"); break;
        case PAYMENT_DECLINED: Log::Info("@IAPCenter PaymentDeclined"); break;
        case DUPLICATE_TRANSACTION: Log::Info("@IAPCenter DuplicateTransaction"); break;
        case UNKNOWN: break;
    }
    const int number = static_cast<int>(reason);
    // Numbers outside the enum, and UNKNOWN itself, keep FailType::Unknown; the rest are cast by
    // number, so the two enums must stay in step.
    if (reason > UNKNOWN || reason < PURCHASING_UNAVAILABLE || reason == UNKNOWN) {
        Log::Info("@IAPCenter Unrecognized failureReason \"{0}\"", number);
    } else {
        failType = static_cast<FailType>(number);
    }
    // A cancelled or duplicate purchase gets an event of its own in place of
    // TET_IAP_PURCHASE_FAILED. The detail event below follows in all three cases.
    if (reason == USER_CANCELLED) {
        ThirdEvent::SendEvent(TET_IAP_PURCHASE_CANCEL);
    } else if (reason == DUPLICATE_TRANSACTION) {
        ThirdEvent::SendEvent(TET_IAP_DUPLICATE_BUY, product.definition.id);
    } else {
        ThirdEvent::SendEvent(TET_IAP_PURCHASE_FAILED, number);
    }
    ThirdEvent::SendEvent(TET_IAP_PURCHASE_FAILED_DETAIL,
                          PurchaseFailInfo{product.definition.id, failType});
    // Ends the attempt that DoIapPurchase began; left up, the flag would have later purchases
    // refused as still pending.
    isInPurchaseProgress = false;
}

void IAPManager::Restore() const {
    if (!IsApplePlatform()) {
        return Log::Info("@IAPCenter Restore: not supported on {0}",
                         _kit ? _kit->storeName() : "this platform");
    }
    Log::Warning("@IAPCenter->Restore Purchasing is not initialized");
}

PurchasePriceInfo IAPManager::GetLocalizedPriceInfo(const std::string& productId) const {
    if (!_controller) {
        Log::Info("@IAPCenter->GetLocalizedPriceInfo Purchasing is not initialized");
        return {};
    }
    const std::optional<StoreProduct> product = _controller->WithId(productId);
    if (!product) {
        Log::Info("@IAPCenter->GetLocalizedPriceInfo un find product:{0}", productId);
        return {};
    }
    return {product->metadata.localizedPrice, product->metadata.isoCurrencyCode,
            product->metadata.localizedPriceString};
}

std::string IAPManager::GetLocalizedPriceString(const std::string& productId) const {
    return GetLocalizedPriceInfo(productId).PriceString;
}

void IAPManager::DeliverPendingPurchases() {
    _pendingWanted = true;
    // The order matters: before the store is ready the exchange is not reached, so _pendingAsked
    // stays false and OnInitialized can still make the request. After that, repeated calls do
    // nothing.
    if (!_controller || std::exchange(_pendingAsked, true)) return;
    _controller->DeliverPendingPurchases();
}

void IAPManager::FinishPurchase(const PurchaseData& purchase) const {
    // A record without an order id names nothing at the store, so it is passed over silently, as
    // is a call before the store is ready.
    if (_controller && !purchase.orderId.empty()) _controller->FinishPurchase(purchase.orderId);
}

void IAPManager::CancelPurchase(const PurchaseData& purchase) const {
    Log::Warning("@IAPCenter refunds {0}, which cannot be granted", purchase.productId);
    if (_controller && !purchase.orderId.empty()) _controller->CancelPurchase(purchase.orderId);
}

}  // namespace tarnwick
