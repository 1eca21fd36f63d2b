/*
 * Runs a store whose orders and subscriptions live in the server's database and whose prices come
 * from a console resource. Initialize reads the listings, and Open matches them with the wanted
 * products and tells the listener. A purchase goes from InitiatePurchase, by script or through
 * Ask, to Charge, which records a pending order, and on to Deliver, which hands it to the
 * listener. An order stays pending until Settle closes it, so DeliverPendingPurchases can offer it
 * again. Refusals and failed charges go to the listener through Fail.
 */
#include "services/local/LocalPurchases.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/data/Resources.h"
#include "services/Service.h"
#include "services/ServicePresenter.h"
#include "services/local/LocalDevice.h"
#include "services/local/LocalSchema.h"

namespace tarnwick {
namespace {

constexpr const char* PENDING = "pending";
constexpr const char* FINISHED = "finished";
constexpr const char* CANCELLED = "cancelled";
constexpr int64_t SECONDS_PER_DAY = 86'400;
constexpr double MICROS = 1'000'000;

DateTime FromUnixSeconds(int64_t seconds) {
    return DateTime::UnixEpoch() + TimeSpan::FromSeconds(static_cast<double>(seconds));
}

Tristate Truth(bool value) { return value ? Tristate::TRUE : Tristate::FALSE; }

}  // namespace

// Orders and subscriptions belong to the device's id, not to the player who is signed in.
std::string LocalPurchases::Account() const { return LocalDevice(_server).uniqueId(); }

void LocalPurchases::Initialize(const List<ProductDefinition>& products, StoreListener& listener) {
    // Only the address is kept, so the listener must stay alive while the store may still call it.
    _listener = &listener;
    Map<std::string, Listing> console;
    // Without the resource the console stays empty, and Open then finds none of the wanted
    // products for sale.
    if (const auto text = Resources::ReadText(CONSOLE)) {
        const Json listings = Json::Parse(*text);
        for (const Json::Member& entry : listings.members()) {
            // Both day counts may be left out and then count as zero; the price is read without
            // such a default.
            const Json* period = entry.value.Find("periodDays");
            const Json* trial = entry.value.Find("trialDays");
            console.Set(entry.name, {entry.value.At("price").AsDouble(),
                                     period ? period->AsInt() : 0, trial ? trial->AsInt() : 0});
        }
    }
    // The network is looked at when this work runs, not when Initialize is called.
    _server.Later([=, this] {
        if (!_server.conditions().networkUp) {
            if (_listener)
                _listener->OnInitializeFailed(InitializationFailure::PURCHASING_UNAVAILABLE);
            return;
        }
        Open(products, console);
    });
}

void LocalPurchases::Open(const List<ProductDefinition>& definitions,
                          const Map<std::string, Listing>& console) {
    for (const ProductDefinition& definition : definitions) {
        const Listing* listing = console.Find(definition.id);
        // An unlisted product is only left out; initialisation fails when no product at all
        // remains.
        if (!listing) {
            Log::Warning("The store sells no product {0}", definition.id);
            continue;
        }
        // A product that is already known keeps its entry, so a repeated id or a second Initialize
        // adds no duplicate.
        if (Find(definition.id)) continue;
        _listings.Set(definition.id, *listing);
        _products.Add(Describe(definition, *listing));
    }
    if (!_listener) return;
    if (_products.empty()) {
        return _listener->OnInitializeFailed(InitializationFailure::NO_PRODUCTS_AVAILABLE);
    }
    // Owned subscriptions come with a receipt again at every start.
    const std::optional<ServiceError> failure = _server.Attempt([&] {
        // The join leaves out one-time products, which have no subscription row. Of several orders
        // for a product, the one whose id sorts highest supplies the transaction. Pending orders
        // count too, and the expiry is not looked at here: GetSubscriptionInfo tells it.
        for (const SqlRow& row : _server.database().Query(
                 "SELECT product, MAX(id) FROM orders JOIN subscriptions USING (account, product)"
                 " WHERE account = ? AND state != ? GROUP BY product",
                 {Account(), CANCELLED})) {
            if (StoreProduct* product = Find(CellText(row[0]))) {
                product->transactionId = CellText(row[1]);
                product->receipt = Receipt(product->definition.id, product->transactionId);
            }
        }
    });
    // A failed read only costs the receipts; the products can still be sold, so the listener hears
    // of success.
    if (failure) Log::Warning("The store cannot read the subscriptions: {0}", failure->message);
    _listener->OnInitialized();
}

StoreProduct LocalPurchases::Describe(const ProductDefinition& definition,
                                      const Listing& listing) const {
    StoreProduct product;
    product.definition = definition;
    product.storeSpecificId = definition.id;
    product.availableToPurchase = true;
    // Rounded to hundredths before anything is derived from it, so that the number, the text and
    // the micros agree: 4.99 at 0.9 per dollar is 4.491, which becomes 4.49 and 4490000 micros.
    const double price = std::nearbyint(listing.price * currency.perDollar * 100) / 100;
    product.metadata.localizedPrice = price;
    product.metadata.isoCurrencyCode = currency.code;
    product.metadata.localizedPriceString = currency.symbol + Format("{0:F2}", price);
    Json json =
        Json::Object({{"productId", definition.id},
                      {"type", definition.type == ProductType::SUBSCRIPTION ? "subs" : "inapp"},
                      {"price", product.metadata.localizedPriceString},
                      {"price_amount_micros", static_cast<int64_t>(std::llround(price * MICROS))},
                      {"price_currency_code", currency.code}});
    if (definition.type == ProductType::SUBSCRIPTION) {
        // A period of 30 days is written as "P30D". The trial field is left out when there is no
        // trial, instead of being written as zero days.
        json.Set("subscriptionPeriod", Format("P{0}D", listing.periodDays));
        if (listing.trialDays > 0) json.Set("freeTrialPeriod", Format("P{0}D", listing.trialDays));
    }
    product.metadata.originalJson = json.Dump();
    return product;
}

std::optional<StoreProduct> LocalPurchases::WithId(const std::string& productId) const {
    // The cast only lets a const method share Find, which changes nothing itself. The caller gets
    // a copy and so cannot reach into _products.
    const StoreProduct* product = const_cast<LocalPurchases*>(this)->Find(productId);
    return product ? std::optional(*product) : std::nullopt;
}

// The pointer leads into _products, so do not hold it across a call that may add products.
StoreProduct* LocalPurchases::Find(const std::string& productId) {
    for (StoreProduct& product : _products) {
        if (product.definition.id == productId) return &product;
    }
    return nullptr;
}

void LocalPurchases::InitiatePurchase(const std::string& productId) {
    _server.Later([=, this] {
        const StoreProduct* product = Find(productId);
        // An unknown product fails before the script is taken, so the scripted outcome waits for
        // the next purchase.
        if (!product) return Fail(productId, PurchaseFailure::PRODUCT_UNAVAILABLE);
        using enum LocalConditions::Outcome;
        const auto scripted = _server.conditions().TakeNext(LocalConditions::Request::PURCHASE);
        if (scripted == SUCCEED) return Charge(productId);
        if (scripted == CANCEL) return Fail(productId, PurchaseFailure::USER_CANCELLED);
        if (scripted == FAIL) return Fail(productId, PurchaseFailure::PAYMENT_DECLINED);
        Ask(*product);
    });
}

void LocalPurchases::Ask(const StoreProduct& product) {
    ServicePresenter* presenter = Service<ServicePresenter>::Find();
    // The answer may come long after this call, so the callback carries the id alone and Charge
    // looks the product up again.
    const std::string productId = product.definition.id;
    if (!presenter) return Fail(productId, PurchaseFailure::USER_CANCELLED);
    // Open sets a listing before it adds the product, so each product that reaches this point has
    // one.
    const Listing& listing = _listings.At(productId);
    PurchaseOffer offer;
    offer.productId = productId;
    offer.priceText = product.metadata.localizedPriceString;
    if (product.definition.type == ProductType::SUBSCRIPTION) {
        offer.periodDays = listing.periodDays;
        offer.trialDays = listing.trialDays;
    }
    presenter->ConfirmPurchase(offer, {&_server, [=, this](bool confirmed) {
                                           if (!confirmed) {
                                               return Fail(productId,
                                                           PurchaseFailure::USER_CANCELLED);
                                           }
                                           // The charge waits for Later, so that the listener is
                                           // not handed a purchase inside the presenter's call.
                                           _server.Later([=, this] { Charge(productId); });
                                       }});
}

// Needs the id of a known product, because the result of Find is used without a check.
// InitiatePurchase looks it up before either way that leads here.
void LocalPurchases::Charge(const std::string& productId) {
    Payment payment{"", productId};
    const bool subscription = Find(productId)->definition.type == ProductType::SUBSCRIPTION;
    const int64_t now = LocalServer::Now();
    const std::optional<ServiceError> failure = _server.Attempt([&] {
        const std::string account = Account();
        payment.orderId = ORDER_PREFIX + _server.NewId();
        // Written as pending before the listener hears of it, so that a purchase whose delivery is
        // cut short is found again by DeliverPendingPurchases.
        _server.database().Execute("INSERT INTO orders VALUES (?, ?, ?, ?, ?)",
                                   {payment.orderId, account, productId, PENDING, now});
        if (!subscription) return;
        // ?3 is now and ?4 the end of a fresh period, so ?4 - ?3 is the period itself. With 30
        // days, a start on day 0 expires on day 30. Renewed on day 20, it keeps its start and
        // expires on day 60; renewed on day 40 instead, it starts anew there and expires on day
        // 70.
        const int64_t period = _listings.At(productId).periodDays * SECONDS_PER_DAY;
        // A renewal before the end runs on from there.
        _server.database().Execute(
            "INSERT INTO subscriptions VALUES (?, ?, ?, ?) ON CONFLICT (account, product) DO UPDATE"
            " SET started = IIF(expires > ?3, started, ?3), expires = MAX(expires, ?3) + ?4 - ?3",
            {account, productId, now, now + period});
    });
    if (failure) {
        Log::Warning("The store could not charge for {0}: {1}", productId, failure->message);
        return Fail(productId, PurchaseFailure::UNKNOWN);
    }
    // Delivered only after the attempt has ended without failure, so the listener never runs
    // inside the database work.
    Deliver(payment, false);
}

void LocalPurchases::Deliver(const Payment& payment, bool redelivered) {
    StoreProduct* known = Find(payment.productId);
    StoreProduct product;
    if (known) {
        // The kept product is updated as well, so WithId shows the new transaction afterwards.
        // Only subscriptions are given a receipt.
        known->transactionId = payment.orderId;
        if (known->definition.type == ProductType::SUBSCRIPTION) {
            known->receipt = Receipt(payment.productId, payment.orderId);
        }
        product = *known;
    } else {
        // An order may name a product that the store no longer lists. It is still delivered, with
        // little more than its ids, so that the listener can settle it.
        product.definition.id = product.storeSpecificId = payment.productId;
        product.transactionId = payment.orderId;
    }
    // Set on the copy alone; the kept product does not remember how it was delivered.
    product.redelivered = redelivered;
    if (!_listener) return;
    // With any other result the order stays pending until FinishPurchase or CancelPurchase names
    // it.
    if (_listener->ProcessPurchase(product) == ProcessingResult::COMPLETE) {
        Settle(payment.orderId, FINISHED);
    }
}

void LocalPurchases::DeliverPendingPurchases() {
    _server.Later([this] {
        // The orders are gathered first and delivered after the attempt, because Deliver calls the
        // listener and may start an attempt of its own in Settle.
        List<Payment> pending;
        const std::optional<ServiceError> failure = _server.Attempt([&] {
            for (const SqlRow& row :
                 _server.database().Query("SELECT id, product FROM orders WHERE account = ? AND "
                                          "state = ? ORDER BY rowid",
                                          {Account(), PENDING})) {
                pending.Add({CellText(row[0]), CellText(row[1])});
            }
        });
        if (failure) {
            Log::Warning("The store cannot list the unfinished purchases: {0}", failure->message);
        }
        for (const Payment& payment : pending) Deliver(payment, true);
    });
}

void LocalPurchases::FinishPurchase(const std::string& transactionId) {
    Settle(transactionId, FINISHED);
}

void LocalPurchases::CancelPurchase(const std::string& transactionId) {
    Settle(transactionId, CANCELLED);
}

void LocalPurchases::Settle(const std::string& transactionId, const char* state) {
    const std::optional<ServiceError> failure = _server.Attempt([&] {
        // The last condition lets an order be settled once: finishing it again, or cancelling it
        // after it was finished, matches no row and changes nothing.
        _server.database().Execute("UPDATE orders SET state = ? WHERE id = ? AND state = ?",
                                   {state, transactionId, PENDING});
    });
    // It stays pending, and comes again at the next start.
    if (failure) Log::Warning("The store could not settle an order: {0}", failure->message);
}

void LocalPurchases::Fail(const std::string& productId, PurchaseFailure reason) {
    if (!_listener) return;
    const StoreProduct* known = Find(productId);
    StoreProduct product;
    if (known) {
        product = *known;
    } else {
        // The listener still learns which id failed, even when the store has no such product.
        product.definition.id = product.storeSpecificId = productId;
    }
    _listener->OnPurchaseFailed(product, reason);
}

std::string LocalPurchases::Receipt(const std::string& productId,
                                    const std::string& orderId) const {
    // The objects are nested as text, not as objects, so a reader parses three times: the receipt,
    // its Payload, and the json inside that.
    const Json payload = Json::Object(
        {{"json", Json::Object({{"orderId", orderId}, {"productId", productId}}).Dump()},
         {"signature", ""}});
    return Json::Object(
               {{"Store", STORE_NAME}, {"TransactionID", orderId}, {"Payload", payload.Dump()}})
        .Dump();
}

SubscriptionInfo LocalPurchases::GetSubscriptionInfo(const StoreProduct& product,
                                                     const std::string& /*introJson*/) const {
    SubscriptionInfo info;
    info.productId = product.definition.id;
    int64_t started = 0;
    int64_t expires = 0;
    const std::optional<ServiceError> failure = _server.Attempt([&] {
        const auto rows = _server.database().Query(
            "SELECT started, expires FROM subscriptions WHERE account = ? AND product = ?",
            {Account(), product.definition.id});
        // Without a row both times stay zero, which reads below as a subscription that expired at
        // the Unix epoch.
        if (rows.empty()) return;
        started = std::get<int64_t>(rows[0][0]);
        expires = std::get<int64_t>(rows[0][1]);
    });
    // After a failed read only the product id is filled in, so that an unreadable subscription is
    // not reported as expired.
    if (failure) {
        Log::Warning("The store cannot read a subscription: {0}", failure->message);
        return info;
    }
    const Listing* listing = _listings.Find(product.definition.id);
    // The trial length comes from the present listing and is not stored with the subscription; an
    // unlisted product has none.
    const int64_t trial = listing ? listing->trialDays * SECONDS_PER_DAY : 0;
    const int64_t now = LocalServer::Now();
    // The end itself already counts as expired.
    info.expired = Truth(now >= expires);
    info.expireDate = FromUnixSeconds(expires);
    // The trial runs from the stored start, which a renewal before the end keeps. With a 7-day
    // trial from day 0, a renewal on day 5 leaves it ending on day 7 and does not begin another.
    info.freeTrial = Truth(now < started + trial);
    info.freeTrialPeriod = TimeSpan::FromSeconds(static_cast<double>(trial));
    info.cancelled = Tristate::FALSE;
    return info;
}

}  // namespace tarnwick
