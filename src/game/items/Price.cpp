/*
 * Checks and pays a price made of items and coins; Report is a separate call for the caller to
 * make after TryPay succeeds.
 */
#include "game/items/Price.h"

#include "game/ads/AnalysticsUtil.h"
#include "game/core/GameManager.h"
#include "game/items/ItemModel.h"
#include "game/items/Shortage.h"

namespace tarnwick {

bool Price::HasItems() const { return ItemModel::inst()->GetItemCount(itemId) >= itemCount; }

bool Price::HasCoins() const { return GameManager::inst()->GetCoin() >= coinCount; }

bool Price::TryPay(const std::function<bool()>& queueItemOffer) const {
    // Both checks come before either payment, so a lack of coins cannot cost the player items.
    // Items go first, and their lack hides a lack of coins.
    if (Shortage::OfItem(itemId, itemCount, queueItemOffer)) return false;
    if (Shortage::OfCoins(coinCount)) return false;
    GameManager::inst()->ChangeCoin(-coinCount);
    ItemModel::inst()->UseItem(itemId, itemCount);
    return true;
}

void Price::Report(USE_GOLD_USAGE goldUsage, USE_MATERIAL_TYPE materialUse) const {
    AnalysticsUtil::CollectUseGoldEvent(MONEY_TYPE::MT_GOLD, coinCount, goldUsage);
    AnalysticsUtil::CollectUseMaterialEvent(materialUse, itemId, itemCount);
}

}  // namespace tarnwick
