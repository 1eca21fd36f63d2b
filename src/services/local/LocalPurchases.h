#pragma once

#include "engine/core/Map.h"
#include "services/PurchaseKit.h"
#include "services/local/LocalServer.h"

namespace tarnwick {

// A store that charges nothing. Its products and prices are its console, the resource CONSOLE;
// what was bought, and what is still unfinished, is in the server file under this device's id, so
// a cloud restore of the save changes none of it. Each purchase asks the player on a sheet.
class LocalPurchases : public PurchaseKit {
public:
    static constexpr const char* CONSOLE = "LocalStore/Products.json";
    static constexpr const char* STORE_NAME = "GooglePlay";
    static constexpr const char* ORDER_PREFIX = "GPA.";

    // The store's prices are in US dollars, and answer in this currency.
    struct Currency {
        std::string code = "USD";
        std::string symbol = "$";
        double perDollar = 1;
    };

    explicit LocalPurchases(LocalServer& server) : _server(server) {}

    std::string storeName() const override { return STORE_NAME; }
    void Initialize(const List<ProductDefinition>& products, StoreListener& listener) override;
    List<StoreProduct> products() const override { return _products; }
    std::optional<StoreProduct> WithId(const std::string& productId) const override;
    void InitiatePurchase(const std::string& productId) override;
    void DeliverPendingPurchases() override;
    void FinishPurchase(const std::string& transactionId) override;
    void CancelPurchase(const std::string& transactionId) override;
    SubscriptionInfo GetSubscriptionInfo(const StoreProduct& product,
                                         const std::string& introJson) const override;

    // Before Initialize.
    Currency currency;

private:
    struct Listing {
        double price = 0;
        int periodDays = 0;
        int trialDays = 0;
    };
    struct Payment {
        std::string orderId;
        std::string productId;
    };

    std::string Account() const;
    void Open(const List<ProductDefinition>& definitions, const Map<std::string, Listing>& console);
    StoreProduct Describe(const ProductDefinition& definition, const Listing& listing) const;
    void Ask(const StoreProduct& product);
    void Charge(const std::string& productId);
    void Deliver(const Payment& payment, bool redelivered);
    void Fail(const std::string& productId, PurchaseFailure reason);
    void Settle(const std::string& transactionId, const char* state);
    std::string Receipt(const std::string& productId, const std::string& orderId) const;
    StoreProduct* Find(const std::string& productId);

    LocalServer& _server;
    Ref<StoreListener> _listener;
    List<StoreProduct> _products;
    Map<std::string, Listing> _listings;
};

}  // namespace tarnwick
