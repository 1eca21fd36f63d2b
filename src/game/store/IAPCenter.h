#pragma once

#include <any>
#include <optional>
#include <string>

#include "engine/core/Global.h"
#include "engine/core/List.h"
#include "game/online/PurchaseRecords.h"

namespace tarnwick {

struct GoodsData;

// The game's side of real-money purchases: starts them, grants and counts what was paid for, words
// the prices, and knows the two memberships.
class IAPCenter : public Owner, public Global<IAPCenter> {
public:
    IAPCenter();

    // Reads the memberships from the save.
    void LoadSubscriptions();
    // Registers the catalogue's products with the store. Once a run.
    void InitOrvelPurchase();

    // The UI takes no touches until the store has answered. A granted purchase is announced as
    // MsgType::PROCESS_PURCHASE; any other outcome as a tip.
    void BuyGoods(const GoodsData& goods);
    void BuyMatchToken();
    void DoIapPurchase(const std::string& productId);
    static void Restore();

    int GetBuyGoodsCount(const std::string& goodsId) const;
    void AddBuyGoodsCount(const std::string& goodsId);
    bool hasIAP() const;
    int iapPurchaseCount() const;
    // In the catalogue's prices, which are US dollars.
    float totalPayAmount() const;

    bool diamondMemberSubscriptionValid() const;
    bool supremeMemberSubscriptionValid() const;
    bool diamondMemberTried() const { return _diamondMemberSubscriptionInfo.has_value(); }

    // The store's price, or the catalogue's until the store has answered.
    std::string GetIapPrice(const std::string& goodsId, bool withCurrencyCode = true) const;
    // The crossed-out price.
    std::string GetIapInvalidPrice(const std::string& goodsId) const;
    std::string GetCurrencyCode() const;

    bool iapInitComplete = false;

private:
    void OnIapInitComplete(const std::any&);
    void OnIapPurchaseEvent(const std::any& purchase);
    void OnIapSubscriptionUpdateEvent(const std::any& reports);
    void OnIapPurchaseFailedEvent(const std::any& failure);

    void OnIapPurchaseSuccess(const PurchaseData& purchase);
    void OnPurchaseFailed(const PurchaseFailInfo& failure);
    void CountPurchase(const GoodsData& goods, const PurchaseData& purchase);
    void UpdateSubscription(const PurchaseSubscriptData& report);

    std::optional<PurchaseSubscriptData> _diamondMemberSubscriptionInfo;
    std::optional<PurchaseSubscriptData> _supremeMemberSubscriptionInfo;
};

}  // namespace tarnwick
