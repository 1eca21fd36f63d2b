/*
 * Sends the events for paid purchases and for offers that are shown or bought. The three recharge
 * events share Goods and Buyer, so a click, a failure and a purchase can be compared key by key. A
 * finished purchase goes to two receivers in order: the analytics event first, then, only if Send
 * returned true, the revenue for Adjust. Events for offers shown carry no Defaults, while those
 * for offers bought start with them.
 */
#include "game/ads/AnalysticsUtil.h"
#include "game/ads/EventReads.h"
#include "game/ads/EventSending.h"
#include "game/core/GameManager.h"
#include "game/items/DropInfo.h"
#include "game/online/ThirdSDK.h"

namespace tarnwick {

using namespace analytics;

namespace {

constexpr int OFFERED_ITEMS_LISTED = 2;
constexpr int GRANTED_ITEMS_LISTED = 10;

// "time" is the player's purchase count, read when the event is built, and "num" the count the
// caller gives for this product. The id is copied into the lambda, so the caller's text need not
// outlive this call.
Field Goods(int timesBought, const std::string& productId) {
    return [=](EventParams& params) {
        Add(params, {{"time", PurchaseCount}, {"num", timesBought}, {"id", productId}});
    };
}

void Buyer(EventParams& params) {
    // Tested once, so that "cause" and "level" agree. In a battle of section 12 they are 1 and 12;
    // outside a section battle both are 0 and Section() is not called, as its value belongs to a
    // running battle.
    const bool battling = InSectionBattle();
    Add(params, {{"charlevel", PlayerLevel},
                 Balances,
                 {"cause", battling},
                 {"level", battling ? Section() : 0},
                 Progress});
}

// For a cheating player the key "af_revenue" is left out, not set to 0, while "recharge" still
// shows the price.
void RevenueUnlessCheating(EventParams& params, float price) {
    if (!GameManager::inst()->cheat) params.Set("af_revenue", price);
}

// The list is held by reference and must live until the event is built. The callers keep to this
// by passing their own argument straight on to Send.
Field OfferedItems(const List<std::string>& itemIds) {
    return [&itemIds](EventParams& params) {
        // The full count, though only the first two ids are listed: five items give "num" 5 with
        // "item1" and "item2", one item gives "num" 1 with "item1", and an empty list gives "num"
        // 0 alone.
        params.Set("num", itemIds.Count());
        for (int i = 0; i < std::min(itemIds.Count(), OFFERED_ITEMS_LISTED); ++i) {
            params.Set(ItemKey(i), ParseInt(itemIds[i]));
        }
    };
}

}  // namespace

void AnalysticsUtil::CollectIapPurchaseEvent(Id orderId, int num, Id id, float price,
                                             const std::string& adjustToken) {
    // A group of fields takes nothing but the parameters, so the lambda brings the price along.
    const auto revenue = [price](EventParams& params) { RevenueUnlessCheating(params, price); };
    const bool sent = Send("RECHARGE", {Goods(num, id),
                                        {"unit", orderId},
                                        Buyer,
                                        {"recharge", price},
                                        {"source", EquipBrief},
                                        revenue});
    // Before Init Send returns false, and then Adjust gets nothing either.
    if (!sent) return;
    // Has a Guard of its own, because the analytics event has already left by this point.
    Guard("RECHARGE", [&] { ThirdSDK::SendAdjustRevenueEvent(adjustToken, price); });
}

void AnalysticsUtil::CollectIAPClickEvent(int num, Id id, float price) {
    Send("RECHARGE_CLICK", {Goods(num, id), Buyer, {"recharge", price}});
}

void AnalysticsUtil::CollectIAPFailEvent(int num, Id id, float price, EventCode failReason) {
    Send("RECHARGE_FAIL", {Goods(num, id), Buyer, {"recharge", price}, {"type", failReason.value}});
}

void AnalysticsUtil::CollectMatchTokenBuyTokenEvent(EventCode openType) {
    Send("MATCH_TOKEN_BUY", {Defaults, {"type", openType.value}});
}

void AnalysticsUtil::CollectBuyMysteryPotionEvent(Id goodsId) {
    Send("BUY_MYSTERY_POTION", {Defaults, {"id", goodsId}});
}

void AnalysticsUtil::CollectBuyExpeditionHornEvent(Id goodsId) {
    Send("BUY_EXPEDITION_HORN", {Defaults, {"id", goodsId}});
}

void AnalysticsUtil::CollectBuyHeroInSelectWindowEvent(Id heroId) {
    Send("BUY_HERO_IN_SELECT", {Defaults, {"id", heroId}});
}

void AnalysticsUtil::CollectShowBoxEvent(BOX_TYPE boxType) {
    Send("UI_SHOW_BOX", {{"type", boxType}});
}

void AnalysticsUtil::CollectBuyBoxEvent(BOX_TYPE boxType, Id giftId, int time) {
    Send("BUY_BOX", {Defaults, {"type", boxType}, {"id", giftId}, {"time", time}});
}

void AnalysticsUtil::CollectPurchaseEquipUIShowEvent(const List<std::string>& itemIdList) {
    Send("UI_SHOW_GUIDE_EQUIP", {OfferedItems(itemIdList)});
}

void AnalysticsUtil::CollectPurchaseMaterialUIShowEvent(Id goodsId, Id itemId1) {
    Send("UI_SHOW_GUIDE_SHARP", {{"id", goodsId}, Number("item1", itemId1)});
}

// isReOpen goes out as 1 or 0 in "type", as it does in the equipment and material events below.
void AnalysticsUtil::CollectPurchaseGoldBuyEvent(bool isReOpen) {
    Send("BUY_GUIDE_GOLD", {Defaults, {"type", isReOpen}});
}

void AnalysticsUtil::CollectPurchaseEquipBuyEvent(bool isReOpen,
                                                  const List<std::string>& itemIdList) {
    Send("BUY_GUIDE_EQUIP", {Defaults, {"type", isReOpen}, OfferedItems(itemIdList)});
}

void AnalysticsUtil::CollectPurchaseMaterialBuyEvent(bool isReOpen, Id goodsId, Drops dropInfos) {
    // Lists at most ten drops, in their order: three drops give "item1" to "item3". Unlike
    // OfferedItems it adds no "num".
    const auto granted = [&](EventParams& params) {
        for (int i = 0; i < std::min(dropInfos.Count(), GRANTED_ITEMS_LISTED); ++i) {
            params.Set(ItemKey(i), ParseInt(dropInfos[i]->dropItemId));
        }
    };
    Send("BUY_GUIDE_SHARP", {Defaults, {"type", isReOpen}, {"id", goodsId}, granted});
}

void AnalysticsUtil::CollectPurchaseStoreSaleUIShowEvent(Id goodsId) {
    Send("UI_SHOW_LOGIN_CHAPTERBOX", {{"id", goodsId}});
}

void AnalysticsUtil::CollectPurchaseStoreSaleBuyEvent(Id goodsId) {
    Send("BUY_LOGIN_CHAPTERBOX", {Defaults, {"id", goodsId}});
}

void AnalysticsUtil::CollectPurchaseThemeGiftBuyEvent() {
    Send("BUY_LOGIN_SPECIALBOX", {Defaults});
}

void AnalysticsUtil::CollectOpenDailyGiftEvent(int groupIndex) {
    // The index counts from 0 and the event from 1, so group 0 goes out as 1. The buy event below
    // adds the same 1, and the two must stay in step to be comparable.
    Send("UI_SHOW_DAILYBOX", {{"type", groupIndex + 1}});
}

void AnalysticsUtil::CollectBuyDailyGiftEvent(int groupIndex) {
    Send("BUY_DAILYBOX", {Defaults, {"type", groupIndex + 1}});
}

void AnalysticsUtil::CollectMainSoulStoneShopUIShowEvent() { Send("UI_SHOW_SOUL_SHOP"); }

void AnalysticsUtil::CollectBuyMainSoulStoneShopItem(Id goodsId, Id itemId, int itemCount,
                                                     EventCode buyType, Id costItem,
                                                     float costCount) {
    // "id" holds the item, so the goods' own id goes under "product_id". The price takes three
    // keys: "type" for the way of paying, "item1" for the item paid with, and "powerCount" for the
    // amount, which loses its fraction, so that 99.9 becomes 99.
    Send("BUY_SOUL_SHOP", {Defaults,
                           {"product_id", goodsId},
                           {"id", itemId},
                           {"num", itemCount},
                           {"type", buyType.value},
                           Number("item1", costItem),
                           {"powerCount", static_cast<int>(costCount)}});
}

void AnalysticsUtil::CollectVampireGiftUIShowEvent(Id goodsId) {
    Send("UI_SHOW_VAMPIRE_GIFT", {{"id", goodsId}});
}

void AnalysticsUtil::BuyVampireGiftEvent(Id goodsId) {
    Send("BUY_VAMPIRE_GIFT", {Defaults, {"id", goodsId}});
}

void AnalysticsUtil::CollectBuyEquipGiftEvent(Id goodsId, Id itemId1) {
    Send("BUY_EQUIP_GIFT", {Defaults, {"id", goodsId}, Number("item1", itemId1)});
}

}  // namespace tarnwick
