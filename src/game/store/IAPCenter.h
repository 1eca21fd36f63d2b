#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Global.h"
#include "engine/core/List.h"
#include "engine/core/Routine.h"
#include "engine/data/Prefs.h"
#include "game/data/PrefsKey.h"
#include "game/online/PurchaseRecords.h"

namespace tarnwick {

struct GoodsData;
enum class GAIN_MONEY_USAGE;

// The game's side of real-money purchases: starts them, grants and counts what was paid for, words
// the prices, and knows the two memberships. A purchase is granted once: its order id is saved with
// the grant, and the store hears that it is finished only after that has reached the disk.
class IAPCenter : public Owner, public Global<IAPCenter> {
public:
    IAPCenter();

    // Reads the memberships from the save.
    void LoadSubscriptions();
    // Registers the catalogue's products with the store. Once a run.
    void InitOrvelPurchase();
    // The store may now bring the purchases that earlier runs paid for and never finished.
    void OnMainScreenUp();

    // The UI takes no touches until the store has answered, and the offers of the pop-up queue
    // wait until the purchase has ended: its sheet stands over the window it was bought from, or
    // over nothing, and never over the next offer. A granted purchase is announced as
    // MsgType::PROCESS_PURCHASE; any other outcome as a tip.
    void BuyGoods(const GoodsData& goods);
    void BuyMatchToken();
    void DoIapPurchase(const std::string& productId);
    static void Restore();
    // From the start of a purchase until it has ended and shown what it gave.
    bool holdsOffers() const { return _holdsOffers; }

    int GetBuyGoodsCount(const std::string& goodsId) const;
    void AddBuyGoodsCount(const std::string& goodsId);
    bool hasIAP() const { return _hasIAP.Get() == 1; }
    int iapPurchaseCount() const { return _iapPurchaseCount; }
    // In the catalogue's prices, which are US dollars.
    float totalPayAmount() const { return _totalPayAmount; }

    bool diamondMemberSubscriptionValid() const;
    bool supremeMemberSubscriptionValid() const;
    bool diamondMemberTried() const { return _diamondMemberSubscriptionInfo.has_value(); }

    // The store's price, or the catalogue's until the store has answered.
    std::string GetIapPrice(const std::string& goodsId, bool withCurrencyCode = true) const;
    // The crossed-out price, written as the store writes the price beside it.
    std::string GetIapInvalidPrice(const std::string& goodsId) const;
    // `value` in the form of a price text of the store: its symbol or code where it stands, its
    // decimal mark and its thousands mark ("4,49 €" gives "17,99 €" for 17.99), with as many
    // decimals as the currency of the ISO code has.
    static std::string PriceLike(std::string_view storePrice, std::string_view currencyCode,
                                 double value);
    std::string GetCurrencyCode() const;

    static GAIN_MONEY_USAGE GetGainMoneyType(int goodsGroup);

    bool iapInitComplete = false;

private:
    void OnIapInitComplete(const std::any&);
    void OnIapPurchaseEvent(const std::any& purchase);
    void OnIapSubscriptionUpdateEvent(const std::any& reports);
    void OnIapPurchaseFailedEvent(const std::any& failure);

    void OnIapPurchaseSuccess(const PurchaseData& purchase);
    void OnPurchaseFailed(const PurchaseFailInfo& failure);
    const GoodsData* ResolveGoods(const std::string& productId) const;
    void RefuseGrant(const PurchaseData& purchase);
    void CountPurchase(const GoodsData& goods, const PurchaseData& purchase);
    void OfferCloudSave();
    Routine RemindToSignIn();
    void UpdateSubscription(const PurchaseSubscriptData& report);
    void GiveTouchesBack();
    void ReleaseOffers();
    Routine ReleaseOffersOnceShown();

    bool IsGranted(const std::string& orderId) const;
    void RecordGranted(const std::string& orderId);
    Routine FinishOnceSaved(PurchaseData purchase);

    // The grants, by goods group. False, before anything is written, if there is nothing to give.
    bool Grant(const GoodsData& goods) const;
    bool GrantIap(const GoodsData& goods) const;
    bool GrantSubscription(const GoodsData& goods) const;

    Saved<int> _hasIAP{PrefsKey::HAS_IAP};
    Saved<int> _iapPurchaseCount{PrefsKey::IAP_PURCHASE_COUNT};
    Saved<float> _totalPayAmount{PrefsKey::TOTAL_PAY_AMOUNT};
    // The latest order ids granted, as a JSON list.
    Saved<std::string> _grantedOrders{PrefsKey::IAP_GRANTED_ORDERS};
    std::optional<PurchaseSubscriptData> _diamondMemberSubscriptionInfo;
    std::optional<PurchaseSubscriptData> _supremeMemberSubscriptionInfo;
    bool _holdsOffers = false;
};

}  // namespace tarnwick
