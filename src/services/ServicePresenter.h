#pragma once

#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/List.h"

namespace tarnwick {

struct PurchaseOffer {
    std::string productId;
    std::string priceText;
    // Both are 0 unless it is a subscription.
    int periodDays = 0;
    int trialDays = 0;
};

// The sheets that the local services show. Each lies above the whole UI, takes input while that is
// untouchable and time stands still, and calls back exactly once. Where none is installed, the
// services behave as if the player had cancelled.
class ServicePresenter {
public:
    virtual ~ServicePresenter() = default;

    // Gives one of the names, or another for a new profile; nothing when the player cancels.
    virtual void ChooseProfile(const List<std::string>& names,
                               Callback<const std::optional<std::string>&> chosen) = 0;
    virtual void ConfirmPurchase(const PurchaseOffer& offer, Callback<bool> confirmed) = 0;
    // True when the countdown ran out, false when the player skipped.
    virtual void ShowAd(float seconds, Callback<bool> watched) = 0;
};

}  // namespace tarnwick
