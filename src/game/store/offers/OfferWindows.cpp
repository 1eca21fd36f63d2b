#include "game/store/offers/OfferWindows.h"

#include "game/items/screens/ImproveAbilityWayWindow.h"
#include "game/liveops/screens/TimeRewardWindows.h"
#include "game/store/IAPCenter.h"
#include "game/store/goods/GoodsData.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

// As NotBuiltYet, but silent: the caller of an offer has a fallback of its own.
constexpr std::nullptr_t NOT_BUILT_YET = nullptr;

}  // namespace

// clang-format off
OfferWindows::OfferWindows() : openers{
    {"ImproveAbilityWayWindow", [](const OfferSubject&) {
        return WindowManager::Open<ImproveAbilityWayWindow>().As<WindowExtend>(); }},
    {"TimeRewardWindow", [](const OfferSubject&) {
        return WindowManager::Open<TimeRewardWindow>().As<WindowExtend>(); }},
    {"SecondDayGiftWindow", NOT_BUILT_YET},
    {"BuyMatchTokenWindow", NOT_BUILT_YET},              // PURCHASE_POPUP_WINDOW
    {"MemberSubscriptionWindow", NOT_BUILT_YET},         // GetMembershipToOffer()
    {"PurchaseStoreSaleWindow", NOT_BUILT_YET},
    {"PurchaseEquipChestGoldenWindow", NOT_BUILT_YET},
    {"PurchaseThemeGiftWindow", NOT_BUILT_YET},          // the gift's index
    {"PurchaseHeroGiftWindow", NOT_BUILT_YET},           // the goods
    {"PurchaseWindowPetGiftWindow", NOT_BUILT_YET},      // the goods
    {"PurchaseWindowEquipGiftWindow", NOT_BUILT_YET},    // the goods
    {"PurchaseWindowGoldWindow", NOT_BUILT_YET},         // not reopened
    {"PurchaseWindowEquipWindow", NOT_BUILT_YET},        // not reopened
    {"PurchaseWindowMaterialWindow", NOT_BUILT_YET},     // not reopened
    {"PurchaseWindowHeroUpgradeWindow", NOT_BUILT_YET},  // the hero
    {"PurchaseWindowHeroAwakeWindow", NOT_BUILT_YET},    // the hero
    {"PurchaseWindowPetUpWindow", NOT_BUILT_YET},        // the pet
} {}
// clang-format on

GoodsGroup OfferWindows::GetMembershipToOffer() {
    const bool holdsDiamond = IAPCenter::inst()->diamondMemberSubscriptionValid();
    return holdsDiamond ? GoodsGroup::SUPREME_MEMBER_SUBSCRIPTION
                        : GoodsGroup::DIAMOND_MEMBER_SUBSCRIPTION;
}

}  // namespace tarnwick
