/*
 * Maps the name of each offer window to a function that opens it, so that an offer can be shown
 * from its name and a subject. The subject carries a text id and a number; an entry reads the one
 * its window needs, or neither. Nothing is opened or looked up while the table is built, as the
 * work happens when an entry is called.
 */
#include "game/store/offers/OfferWindows.h"

#include "game/heroes/HeroModel.h"
#include "game/items/screens/ImproveAbilityWayWindow.h"
#include "game/liveops/screens/MatchTokenWindows.h"
#include "game/liveops/screens/MemberSubscriptionFrames.h"
#include "game/liveops/screens/SecondDayGiftWindow.h"
#include "game/liveops/screens/TimeRewardWindows.h"
#include "game/modes/screens/Expedition2Frames.h"
#include "game/pets/PetModel.h"
#include "game/store/IAPCenter.h"
#include "game/store/goods/GoodsData.h"
#include "game/store/offers/screens/PurchaseGiftWindows.h"
#include "game/store/offers/screens/PurchaseHeroGiftWindow.h"
#include "game/store/offers/screens/PurchaseTierWindows.h"
#include "game/store/offers/screens/StoreOfferWindows.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
// clang-format off
OfferWindows::OfferWindows() : openers{
    {"ImproveAbilityWayWindow", [](const OfferSubject&) {
        // The conversion to WindowExtend gives the entries one common result type, which lets
        // windows of different classes share a table.
        return WindowManager::Open<ImproveAbilityWayWindow>().As<WindowExtend>(); }},
    {"TimeRewardWindow", [](const OfferSubject&) {
        return WindowManager::Open<TimeRewardWindow>().As<WindowExtend>(); }},
    {"Expedition2SeasonRewardWindow", [](const OfferSubject&) {
        return WindowManager::Open<Expedition2SeasonRewardWindow>().As<WindowExtend>(); }},
    {"SecondDayGiftWindow", [](const OfferSubject&) {
        return WindowManager::Open<SecondDayGiftWindow>().As<WindowExtend>(); }},
    {"BuyMatchTokenWindow", [](const OfferSubject&) { return WindowManager::Open<BuyMatchTokenWindow>(
        OpenBuyMatchTokenType::PURCHASE_POPUP_WINDOW).As<WindowExtend>(); }},
    {"MemberSubscriptionWindow", [](const OfferSubject&) {
        // The membership is chosen at the moment of opening, so a subscription bought since the
        // table was built is taken into account.
        return WindowManager::Open<MemberSubscriptionWindow>(GetMembershipToOffer())
            .As<WindowExtend>(); }},
    {"PurchaseStoreSaleWindow", [](const OfferSubject&) {
        return WindowManager::Open<PurchaseStoreSaleWindow>().As<WindowExtend>(); }},
    {"PurchaseEquipChestGoldenWindow", [](const OfferSubject&) {
        return WindowManager::Open<PurchaseEquipChestGoldenWindow>().As<WindowExtend>(); }},
    {"PurchaseThemeGiftWindow", [](const OfferSubject& gift) {
        // The theme gift is named by the subject's number, so the caller has to fill in that
        // field; the text id is not read here.
        return WindowManager::Open<PurchaseThemeGiftWindow>(gift.number).As<WindowExtend>(); }},
    {"PurchaseHeroGiftWindow", [](const OfferSubject& goods) {
        // Here the text id counts, and it is the id of a goods. The pet and equipment gifts below
        // work the same way.
        return WindowManager::Open<PurchaseHeroGiftWindow>(goods.id).As<WindowExtend>(); }},
    {"PurchaseWindowPetGiftWindow", [](const OfferSubject& goods) {
        return WindowManager::Open<PurchaseWindowPetGiftWindow>(goods.id).As<WindowExtend>(); }},
    {"PurchaseWindowEquipGiftWindow", [](const OfferSubject& goods) {
        return WindowManager::Open<PurchaseWindowEquipGiftWindow>(goods.id).As<WindowExtend>(); }},
    {"PurchaseWindowGoldWindow", [](const OfferSubject&) {
        return WindowManager::Open<PurchaseWindowGoldWindow>(false).As<WindowExtend>(); }},
    {"PurchaseWindowEquipWindow", [](const OfferSubject&) {
        return WindowManager::Open<PurchaseWindowEquipWindow>(false).As<WindowExtend>(); }},
    {"PurchaseWindowMaterialWindow", [](const OfferSubject&) {
        return WindowManager::Open<PurchaseWindowMaterialWindow>(false).As<WindowExtend>(); }},
    {"PurchaseWindowHeroUpgradeWindow", [](const OfferSubject& hero) {
        // The text id is a hero's here, not that of a goods. It is turned into the hero's info on
        // opening, so the window gets the state of that moment.
        return WindowManager::Open<PurchaseWindowHeroUpgradeWindow>(
            HeroModel::inst()->GetHeroInfo(hero.id)).As<WindowExtend>(); }},
    {"PurchaseWindowHeroAwakeWindow", [](const OfferSubject& hero) {
        return WindowManager::Open<PurchaseWindowHeroAwakeWindow>(
            HeroModel::inst()->GetHeroInfo(hero.id)).As<WindowExtend>(); }},
    {"PurchaseWindowPetUpWindow", [](const OfferSubject& pet) {
        // Pets are keyed by number, and the entry is fetched directly, so the number has to belong
        // to a pet in the table.
        return WindowManager::Open<PurchaseWindowPetUpWindow>(
            PetModel::inst()->dicPetInfo.At(pet.number)).As<WindowExtend>(); }},
} {}
// clang-format on

GoodsGroup OfferWindows::GetMembershipToOffer() {
    // Offers the next step up: a player with a valid diamond subscription is shown the supreme
    // one, and anyone else the diamond one.
    const bool holdsDiamond = IAPCenter::inst()->diamondMemberSubscriptionValid();
    return holdsDiamond ? GoodsGroup::SUPREME_MEMBER_SUBSCRIPTION
                        : GoodsGroup::DIAMOND_MEMBER_SUBSCRIPTION;
}

}  // namespace tarnwick
