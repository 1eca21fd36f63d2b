#pragma once

#include <functional>
#include <string>

#include "game/ads/AnalysticsTypes.h"

namespace tarnwick {

// What one step of growth costs: some of one item, and coins.
struct Price {
    // Without `checkCoin` the coins count as enough.
    bool IsAffordable(bool checkCoin) const { return HasItems() && (!checkCoin || HasCoins()); }
    bool HasItems() const;
    bool HasCoins() const;

    // Pays both, or answers the first lack as Shortage does and pays nothing.
    bool TryPay(const std::function<bool()>& queueItemOffer) const;
    // Tells analytics what it was paid for.
    void Report(USE_GOLD_USAGE goldUsage, USE_MATERIAL_TYPE materialUse) const;

    std::string itemId;
    int itemCount = 0;
    int coinCount = 0;
};

}  // namespace tarnwick
