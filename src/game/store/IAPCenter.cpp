/*
 * Carries store purchases from the tap to the finished order, and answers for subscriptions and
 * prices. Starting a purchase blocks touches, shows the connecting window and holds back the
 * offers, until an SDK event ends it. A success is granted, recorded by order id and counted, and
 * it is finished with the store only after those writes are committed, so that a repeated delivery
 * can be recognised. A failure gives the touches back, shows a tip and is reported. Prices come
 * from the store where it has them and from the goods table otherwise.
 */
#include "game/store/IAPCenter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/data/JsonCodec.h"
#include "engine/system/Currency.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/core/GameTool.h"
#include "game/core/Message.h"
#include "game/data/GameText.h"
#include "game/liveops/DailyGiftModel.h"
#include "game/online/IZorvFirebaseAuth.h"
#include "game/online/RemoteSyncTool.h"
#include "game/online/ThirdSDK.h"
#include "game/store/StoreModel.h"
#include "game/store/offers/PurchaseWindowTool.h"
#include "game/ui/GameTipFrame2Window.h"
#include "game/ui/GetItemWindow.h"
#include "game/ui/WindowManager.h"
#include "widgets/UiRoot.h"

namespace tarnwick {
namespace {

// Enough for every purchase that can be granted and not yet finished at once.
constexpr int GRANTED_ORDERS_KEPT = 20;

// Two decimals, halves to the even neighbour, in the shortest text.
std::string Rounded(double value) { return ToText(std::nearbyint(value * 100) / 100); }
double RoundedValue(double value) { return std::nearbyint(value * 100) / 100; }

// At the very moment of ExpireDate the subscription is over, and no record counts as no
// subscription.
bool StillValid(const std::optional<PurchaseSubscriptData>& info) {
    return info && !info->IsExpired && Clock::UtcNow() < info->ExpireDate;
}

// A missing key and an unreadable text both give nullopt, so callers see no subscription in either
// case.
std::optional<PurchaseSubscriptData> ReadSubscription(std::string_view key) {
    if (!Prefs::HasKey(key)) return std::nullopt;
    try {
        return FromJson<PurchaseSubscriptData>(Json::Parse(Prefs::GetString(key)));
    } catch (const std::exception& failure) {
        Prefs::SetAsideUnreadable(key, failure.what());
        return std::nullopt;
    }
}

// Unreadable text counts as an empty record, so the next RecordGranted starts the list anew.
List<std::string> ParseOrders(const std::string& text) {
    if (text.empty()) return {};
    try {
        return FromJson<List<std::string>>(Json::Parse(text));
    } catch (const std::exception& failure) {
        Log::Warning("The granted orders are unreadable: {0}", failure.what());
        return {};
    }
}

}  // namespace

// The saved subscriptions are loaded before the listeners are added, so that a report from the SDK
// comes on top of them and is not overwritten.
IAPCenter::IAPCenter() {
    LoadSubscriptions();
    ThirdSDK::AddListener(TET_IAP_INIT_COMPLETE, {this, &IAPCenter::OnIapInitComplete});
    ThirdSDK::AddListener(TET_IAP_PURCHASE_OK, {this, &IAPCenter::OnIapPurchaseEvent});
    ThirdSDK::AddListener(TET_IAP_SUBSCRIPTION_UPDATE,
                          {this, &IAPCenter::OnIapSubscriptionUpdateEvent});
    ThirdSDK::AddListener(TET_IAP_PURCHASE_FAILED_DETAIL,
                          {this, &IAPCenter::OnIapPurchaseFailedEvent});
}

void IAPCenter::LoadSubscriptions() {
    _diamondMemberSubscriptionInfo = ReadSubscription(PrefsKey::DIAMOND_MEMBER_SUBSCRIPTION_INFO);
    _supremeMemberSubscriptionInfo = ReadSubscription(PrefsKey::SUPREME_MEMBER_SUBSCRIPTION_INFO);
}

// Goods sold in other ways than these two are left out, and the middle list is passed empty.
void IAPCenter::InitOrvelPurchase() {
    List<std::string> consumables;
    List<std::string> subscriptions;
    for (const auto& [goodsId, goods] : StoreModel::inst()->dicGoodsData) {
        if (goods.saleType == SaleType::IAP) consumables.Add(goods.currencyId());
        if (goods.saleType == SaleType::SUBSCRIBE) subscriptions.Add(goods.currencyId());
    }
    ThirdSDK::InitOrvelPurchase(consumables, {}, subscriptions);
}

void IAPCenter::OnMainScreenUp() { ThirdSDK::DeliverPendingIapPurchases(); }

void IAPCenter::OnIapInitComplete(const std::any&) {
    iapInitComplete = true;
    if (Prefs::HasKey(PrefsKey::SEND_IAP_COUNTRYCODE)) return;
    AnalysticsUtil::CollectTempTestIapCountryEvent();
    Prefs::SetInt(PrefsKey::SEND_IAP_COUNTRYCODE, 1);
}

void IAPCenter::BuyGoods(const GoodsData& goods) {
    AnalysticsUtil::CollectIAPClickEvent(GetBuyGoodsCount(goods.goodsId), goods.currencyId(),
                                         goods.price);
    DoIapPurchase(goods.currencyId());
}

void IAPCenter::BuyMatchToken() {
    const GoodsList& tokens = StoreModel::inst()->GetGoodsDataByGroup(GoodsGroup::MATCH_TOKEN);
    if (tokens.empty()) return GameTool::ShowGameTip(GameText::BUY_PRODUCT_UNAVAILABLE());
    BuyGoods(*tokens.front());
}

// What is taken here has to be given back: by GiveTouchesBack when the purchase fails, is refused
// or was granted before, and step by step in OnIapPurchaseSuccess otherwise.
void IAPCenter::DoIapPurchase(const std::string& productId) {
    _holdsOffers = true;
    GameTool::ShowConnectingWindow();
    UiRoot::inst()->SetTouchable(false);
    ThirdSDK::DoIapPurchase(productId);
}

void IAPCenter::Restore() { ThirdSDK::Restore(); }

void IAPCenter::GiveTouchesBack() {
    UiRoot::inst()->SetTouchable(true);
    GameTool::HideConnectingWindow();
    ReleaseOffers();
}

// The exchange lets a purchase release the offers once. A second call, or one with no purchase
// started, finds the flag false and does nothing.
void IAPCenter::ReleaseOffers() {
    if (!std::exchange(_holdsOffers, false)) return;
    PurchaseWindowTool::ShowNextPopupWindow();
}

// What the purchase gave, the tip that it is done and the reminder to keep the save in the cloud
// come first; the waiting offers follow.
Routine IAPCenter::ReleaseOffersOnceShown() {
    co_await NextFrame();
    co_await Until([] {
        return !WindowManager::IsOpenedOrOpening<GetItemWindow>() && !GameTool::IsGameTipShowing();
    });
    // RemindToSignIn opens its window as the items or the tip go, so it gets a further frame
    // before the wait for its closing begins.
    co_await NextFrame();
    co_await Until([] { return !WindowManager::IsOpenedOrOpening<GameTipFrame2Window>(); });
    ReleaseOffers();
}

void IAPCenter::OnIapPurchaseEvent(const std::any& purchase) {
    if (const auto* data = std::any_cast<PurchaseData>(&purchase)) OnIapPurchaseSuccess(*data);
}

// The grant comes first, the record second and the finish last. A refused grant leaves no order id
// behind, so the purchase can be tried again when it is redelivered.
void IAPCenter::OnIapPurchaseSuccess(const PurchaseData& purchase) {
    // A purchase that comes again after its grant was saved only needs finishing.
    if (IsGranted(purchase.orderId)) {
        Log::Info("@IAPCenter {0} was granted before", purchase.orderId);
        if (!purchase.redelivered) GiveTouchesBack();
        Routines::Start(this, FinishOnceSaved(purchase));
        return;
    }
    const GoodsData* goods = ResolveGoods(purchase.productId);
    if (!goods) {
        Log::Warning("unhandle product id:{0}", purchase.productId);
        return RefuseGrant(purchase);
    }
    if (!Grant(*goods)) return RefuseGrant(purchase);
    RecordGranted(purchase.orderId);
    CountPurchase(*goods, purchase);
    // A purchase from an earlier run took no touches: an open one may still hold them.
    if (!purchase.redelivered) UiRoot::inst()->SetTouchable(true);
    Message::Send(MsgType::PROCESS_PURCHASE, purchase.productId);
    if (!purchase.redelivered) GameTool::HideConnectingWindow();
    OfferCloudSave();
    // The touches are back already, as the player needs them to close the item window; only the
    // offers still wait.
    if (!purchase.redelivered) Routines::Start(this, ReleaseOffersOnceShown());
    Routines::Start(this, FinishOnceSaved(purchase));
}

// Kept unfinished, it comes again at the next start; if it still cannot be granted then, the store
// refunds it.
void IAPCenter::RefuseGrant(const PurchaseData& purchase) {
    GameTool::ShowGameTip(GameText::BUY_FAILED());
    if (!purchase.redelivered) GiveTouchesBack();
    if (purchase.redelivered) ThirdSDK::CancelIapPurchase(purchase);
}

// The first goods with the product id win, but a daily or weekly gift counts only while it is
// among those on offer. The pointer leads into the store model's table, and is null when nothing
// fits.
const GoodsData* IAPCenter::ResolveGoods(const std::string& productId) const {
    const DailyGiftModel& gifts = *DailyGiftModel::inst();
    const auto onOffer = [](const List<const GoodsData*>& offered, const GoodsData& goods) {
        return offered.Any([&](const GoodsData* each) { return each->goodsId == goods.goodsId; });
    };
    for (const auto& [goodsId, goods] : StoreModel::inst()->dicGoodsData) {
        if (goods.currencyId() != productId) continue;
        if (goods.goodsGroup == GoodsGroup::DAILY_GIFT &&
            !onOffer(gifts.lstDailyGoodsData, goods)) {
            continue;
        }
        if (goods.goodsGroup == GoodsGroup::WEEKLY_GIFT &&
            !onOffer(gifts.lstWeeklyGoodsData, goods)) {
            continue;
        }
        return &goods;
    }
    return nullptr;
}

// The count is raised before the event is sent, so that it includes this purchase: after two
// earlier ones, the click was reported with 2 and the purchase goes out with 3.
void IAPCenter::CountPurchase(const GoodsData& goods, const PurchaseData& purchase) {
    _hasIAP = 1;
    AddBuyGoodsCount(goods.goodsId);
    _iapPurchaseCount += 1;
    _totalPayAmount += goods.price;
    AnalysticsUtil::CollectIapPurchaseEvent(purchase.orderId, GetBuyGoodsCount(goods.goodsId),
                                            purchase.productId, goods.price, goods.adjustToken());
    AnalysticsUtil::CollectTempTestIapCountryEvent();
}

void IAPCenter::OfferCloudSave() {
    if (ThirdSDK::GetAuthInterface()->HasProvider(FIREBASE_PROVIDER_ID::GOOGLE)) {
        return RemoteSyncTool::AutoUploadData();
    }
    Routines::Start(this, RemindToSignIn());
}

// The reminder waits until the purchase has had its say: the items it brought and the tip that it
// is done would otherwise lie under it or over its text. The items close under the player's tap,
// and the reminder takes their place in that frame, the tip going with them: coming a moment later
// it would catch the next tap, meant for the page below.
Routine IAPCenter::RemindToSignIn() {
    co_await NextFrame();
    const auto itemsShown = [] { return WindowManager::IsOpenedOrOpening<GetItemWindow>(); };
    // Ends when items appear or when no tip is left, so a purchase that brings no item window
    // waits for its tip alone.
    co_await Until([&] { return itemsShown() || !GameTool::IsGameTipShowing(); });
    if (itemsShown()) {
        co_await Until([&] { return !itemsShown(); });
        GameTool::DestroyGameTip();
    }
    // Asked again, as the player may have signed in during the wait.
    if (ThirdSDK::GetAuthInterface()->HasProvider(FIREBASE_PROVIDER_ID::GOOGLE)) co_return;
    const Ref<GameTipFrame2Window> suggestion = WindowManager::Open<GameTipFrame2Window>(
        GameText::SECURE_TIPS(), GameText::AUTO_UPLOAD_DATA_LOGIN_DESCRIPTION());
    if (suggestion) suggestion->onOK = &RemoteSyncTool::AutoUploadData;
}

// An empty id is never taken as granted, or purchases without one would all pass for the same
// order.
bool IAPCenter::IsGranted(const std::string& orderId) const {
    return !orderId.empty() && ParseOrders(_grantedOrders).Contains(orderId);
}

// The oldest order stands at the front and goes first: with 20 kept, a 21st pushes out the first.
void IAPCenter::RecordGranted(const std::string& orderId) {
    if (orderId.empty()) return;
    List<std::string> orders = ParseOrders(_grantedOrders);
    orders.Add(orderId);
    while (orders.Count() > GRANTED_ORDERS_KEPT) orders.RemoveAt(0);
    _grantedOrders = ToJson(orders).Dump();
}

// The purchase is taken by value, because the routine outlives the call that started it and a
// reference could dangle.
Routine IAPCenter::FinishOnceSaved(PurchaseData purchase) {
    // The mark covers the writes made so far, the grant's record among them. Were the order
    // finished before they are committed, a crash in between could lose the goods with no
    // redelivery to bring them back.
    const uint64_t mark = Prefs::WriteMark();
    co_await Until([mark] { return Prefs::IsCommitted(mark); });
    ThirdSDK::FinishIapPurchase(purchase);
}

// Unlike a success, a failure with an unexpected payload is still handled, with default values,
// since the touches have to come back in any case.
void IAPCenter::OnIapPurchaseFailedEvent(const std::any& failure) {
    const auto* info = std::any_cast<PurchaseFailInfo>(&failure);
    OnPurchaseFailed(info ? *info : PurchaseFailInfo{});
}

void IAPCenter::OnPurchaseFailed(const PurchaseFailInfo& failure) {
    using enum PurchaseFailInfo::FailType;
    GiveTouchesBack();
    switch (failure.failType) {
        case PurchasingUnavailable:
            GameTool::ShowGameTip(GameText::BUY_PURCHASE_UNAVAILABLE());
            break;
        case ExistingPurchasePending:
            GameTool::ShowGameTip(GameText::BUY_PURCHASE_PENDING());
            break;
        case ProductUnavailable: GameTool::ShowGameTip(GameText::BUY_PRODUCT_UNAVAILABLE()); break;
        case UserCancelled: GameTool::ShowGameTip(GameText::BUY_CANCELED()); break;
        default:
            GameTool::ShowGameTip(
                Format("{0} ({1})", GameText::BUY_FAILED(), static_cast<int>(failure.failType)));
    }
    const EventCode reason{static_cast<int>(failure.failType)};
    for (const auto& [goodsId, goods] : StoreModel::inst()->dicGoodsData) {
        // Goods without a currency id are skipped, as a failure with an empty product id would
        // otherwise be reported under their price.
        if (goods.currencyId().empty() || goods.currencyId() != failure.productId) continue;
        return AnalysticsUtil::CollectIAPFailEvent(GetBuyGoodsCount(goodsId), failure.productId,
                                                   goods.price, reason);
    }
    AnalysticsUtil::CollectIAPFailEvent(0, "", 0, reason);
}

void IAPCenter::OnIapSubscriptionUpdateEvent(const std::any& reports) {
    const auto* list = std::any_cast<List<PurchaseSubscriptData>>(&reports);
    if (!list) return;
    for (const PurchaseSubscriptData& report : *list) UpdateSubscription(report);
}

int IAPCenter::GetBuyGoodsCount(const std::string& goodsId) const {
    return Prefs::GetInt(PrefsKey::STORE_GOODS_BUY_TIMES.For(goodsId));
}

void IAPCenter::AddBuyGoodsCount(const std::string& goodsId) {
    Saved<int>(PrefsKey::STORE_GOODS_BUY_TIMES.For(goodsId)) += 1;
}

bool IAPCenter::diamondMemberSubscriptionValid() const {
    return StillValid(_diamondMemberSubscriptionInfo);
}

bool IAPCenter::supremeMemberSubscriptionValid() const {
    return StillValid(_supremeMemberSubscriptionInfo);
}

// With the currency code, the store's text is returned as it stands, or the table's price behind a
// dollar sign if there is none. Without it comes a bare number, from the store if its price is
// above zero, else from the table. Unknown goods give an empty text.
std::string IAPCenter::GetIapPrice(const std::string& goodsId, bool withCurrencyCode) const {
    const GoodsData* goods = StoreModel::inst()->GetGoodsData(goodsId);
    if (!goods) return "";
    const PurchasePriceInfo store = ThirdSDK::GetIapPriceDetailInfo(goods->currencyId());
    if (withCurrencyCode) {
        return store.PriceString.empty() ? "$" + Rounded(goods->price) : store.PriceString;
    }
    return Rounded(store.Price > 0 ? store.Price : goods->price);
}

std::string IAPCenter::GetIapInvalidPrice(const std::string& goodsId) const {
    const GoodsData* goods = StoreModel::inst()->GetGoodsData(goodsId);
    if (!goods) return "";
    const PurchasePriceInfo store = ThirdSDK::GetIapPriceDetailInfo(goods->currencyId());
    if (goods->price > 0 && store.Price > 0) {
        // Carries priceInvalid over to the store's currency: with 5 in the table and 20 in the
        // store the ratio is 4, so a priceInvalid of 10 becomes 40. The check above keeps the
        // divisor from being zero.
        const double ratio = store.Price / RoundedValue(goods->price);
        const double value = ratio * RoundedValue(goods->priceInvalid);
        // Beside the store's own text, in the same form and to the currency's own decimals.
        if (!store.PriceString.empty())
            return PriceLike(store.PriceString, store.CurrencyCode, value);
        return store.CurrencyCode + Rounded(value);
    }
    return "$" + ToText(goods->priceInvalid);
}

// Writes the value in the shape of storePrice, keeping the text before its first digit and after
// its last, and using its separators again. With two decimals, "$1,234.56" and 2468.5 give
// "$2,468.50".
std::string IAPCenter::PriceLike(std::string_view storePrice, std::string_view currencyCode,
                                 double value) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const size_t first = std::ranges::find_if(storePrice, isDigit) - storePrice.begin();
    // Without a digit there is no shape to copy. Past this point one exists, so the backward
    // search for the last digit is sure to stop.
    if (first == storePrice.size()) return Rounded(value);
    size_t last = storePrice.size() - 1;
    while (!isDigit(storePrice[last])) --last;
    const std::string_view number = storePrice.substr(first, last + 1 - first);
    // The currency says how many decimals there are, so that "0.990" of a three-decimal currency
    // is a fraction and "1.200" of one with none is a thousand. The number is runs of digits
    // between separators: the last separator marks the fraction when the currency has decimals
    // and no more of them follow it; any other one groups the thousands.
    const int decimals = Currency::MinorUnits(currencyCode);
    std::string_view decimalMark, groupMark;
    // Each round takes one separator and the digits after it. In "1,234.56" with two decimals, the
    // comma is followed by a further separator and becomes groupMark; the point has two digits and
    // then the end, and becomes decimalMark.
    for (size_t at = 0; at < number.size();) {
        const size_t mark =
            std::find_if(number.begin() + at, number.end(), [&](char c) { return !isDigit(c); }) -
            number.begin();
        if (mark == number.size()) break;
        const size_t digits =
            std::find_if(number.begin() + mark, number.end(), isDigit) - number.begin();
        const size_t next = std::find_if(number.begin() + digits, number.end(),
                                         [&](char c) { return !isDigit(c); }) -
                            number.begin();
        const std::string_view separator = number.substr(mark, digits - mark);
        if (next == number.size() && std::cmp_less_equal(next - digits, decimals)) {
            decimalMark = separator;
        } else if (groupMark.empty()) {
            groupMark = separator;
        }
        at = digits;
    }
    // The sample may show no fraction, as in "1,200". The mark is then a point, or a comma where
    // the point already groups the thousands.
    if (decimalMark.empty()) decimalMark = groupMark == "." ? "," : ".";
    const auto scale = static_cast<int64_t>(std::pow(10, decimals));
    // Counting in the smallest unit lets the rounding carry into the whole part: 9.999 with two
    // decimals is 1000 units, written as 10 and 00.
    const auto scaled = static_cast<int64_t>(std::nearbyint(value * static_cast<double>(scale)));
    const std::string whole = std::to_string(scaled / scale);
    std::string text;
    for (size_t i = 0; i < whole.size(); ++i) {
        // A mark goes in where the digits still to come are a multiple of three: in 1234567 before
        // the 2 and the 5. The first digit is left out, or 123 would begin with a mark. A sample
        // without grouping leaves groupMark empty, and nothing is added.
        if (i > 0 && (whole.size() - i) % 3 == 0) text += groupMark;
        text += whole[i];
    }
    if (decimals > 0) {
        std::string fraction = std::to_string(scaled % scale);
        // Restores the leading zeros that to_string drops: 5 units of 100 become "05".
        fraction.insert(0, static_cast<size_t>(decimals) - fraction.size(), '0');
        text += std::string(decimalMark) + fraction;
    }
    return std::string(storePrice.substr(0, first)) + text +
           std::string(storePrice.substr(last + 1));
}

// The SDK reports a currency with each product, so the first diamond goods stand for the store;
// without any, the code is empty.
std::string IAPCenter::GetCurrencyCode() const {
    const GoodsList& diamonds = StoreModel::inst()->GetGoodsDataByGroup(GoodsGroup::DIAMOND);
    if (diamonds.empty()) return "";
    return ThirdSDK::GetIapPriceDetailInfo(diamonds.front()->currencyId()).CurrencyCode;
}

}  // namespace tarnwick
