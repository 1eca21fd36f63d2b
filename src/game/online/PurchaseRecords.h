#pragma once

#include <string>

#include "engine/data/DateTime.h"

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
};

}  // namespace tarnwick
