#pragma once

#include <string>

#include "engine/data/DateTime.h"
#include "engine/data/JsonFields.h"
#include "engine/data/TimeSpan.h"

namespace tarnwick {

// Price 0 and empty texts for a product that the store does not know.
struct PurchasePriceInfo {
    double Price = 0;
    std::string CurrencyCode;
    std::string PriceString;
};

struct PurchaseData {
    std::string productId;
    std::string orderId;
    // Paid at an earlier start and not finished then, so nobody is waiting for it.
    bool redelivered = false;
};

struct PurchaseFailInfo {
    enum class FailType {
        PurchasingUnavailable,
        ExistingPurchasePending,
        ProductUnavailable,
        SignatureInvalid,
        UserCancelled,
        PaymentDeclined,
        DuplicateTransaction,
        Unknown,
        CustomInner = 101,
        CustomRemoteErr,
        CustomDuplicateToken,
    };

    std::string productId;
    FailType failType = FailType::Unknown;
};

struct PurchaseSubscriptData {
    std::string ProductId;
    bool IsExpired = false;
    DateTime ExpireDate;
    bool IsFree = false;
    TimeSpan FreeTrialPeriod;
    bool IsCancelled = false;

    JSON_FIELDS(ProductId, IsExpired, ExpireDate, IsFree, FreeTrialPeriod, IsCancelled)
};

}  // namespace tarnwick
