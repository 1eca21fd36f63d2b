/*
 * Compares what the player owns with what is needed and, if it is too little, opens one answer to
 * the lack. Items and coins share Lacks and differ in the balance and the offer they pass.
 */
#include "game/items/Shortage.h"

#include "game/core/GameManager.h"
#include "game/items/ItemDefine.h"
#include "game/items/ItemModel.h"
#include "game/store/offers/PurchaseWindowTool.h"
#include "game/ui/GetItemWayWindow.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {

namespace {

bool Lacks(const std::string& itemId, int needCount, int ownedCount,
           const std::function<bool()>& queueOffer) {
    if (ownedCount >= needCount) return false;
    // An offer that was queued replaces the window. Without one, needing 10 and owning 7 opens the
    // window with both numbers.
    if (queueOffer && queueOffer()) return true;
    WindowManager::Open<GetItemWayWindow>(itemId, needCount, ownedCount);
    return true;
}

}  // namespace

bool Shortage::OfItem(const std::string& itemId, int needCount,
                      const std::function<bool()>& queueOffer) {
    return Lacks(itemId, needCount, ItemModel::inst()->GetItemCount(itemId), queueOffer);
}

bool Shortage::OfCoins(int needCount) {
    return Lacks(ItemDefine::COIN_ITEM_ID, needCount, GameManager::inst()->GetCoin(),
                 PurchaseWindowTool::ShowPurchaseGoldAutoPopupWindow);
}

}  // namespace tarnwick
