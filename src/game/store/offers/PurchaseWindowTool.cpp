/*
 * Queues the offers and opens their windows one at a time. Each Show method describes its offer as
 * a set of callbacks and hands it to Make, which queues it if it is due and tries to start the
 * queue. ShowNextPopupWindow takes the front offer and Open asks again whether it is due, stamps
 * it, opens its window and hooks the window's close, which brings the next offer's turn. The queue
 * and its windowOpening flag are the state they share; the rules and stamps belong to
 * PurchaseWindowModel.
 */
#include "game/store/offers/PurchaseWindowTool.h"

#include <deque>

#include "game/data/JsonTool.h"
#include "game/heroes/HeroInfo.h"
#include "game/items/DropTool.h"
#include "game/items/ItemModel.h"
#include "game/liveops/QuestTool.h"
#include "game/liveops/TimeRewardTool.h"
#include "game/liveops/screens/MainQuestWindow.h"
#include "game/modes/Expedition2Tool.h"
#include "game/pets/PetInfo.h"
#include "game/store/IAPCenter.h"
#include "game/store/StoreModel.h"
#include "game/store/offers/OfferWindows.h"
#include "game/store/offers/PurchaseWindowModel.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

// Callbacks run long after the Show method has returned, so they must capture by value whatever
// may be gone by then. Every offer needs isDue, which is called without a test; one with
// skipsWindow also needs mark, since Open calls it unguarded in that case.
struct Offer {
    const char* window;
    OfferSubject subject = {};
    // Asked when it is queued, and again at its turn.
    std::function<bool()> isDue;
    // Just before the window opens, and once it has.
    std::function<void()> stamp = nullptr;
    std::function<void()> mark = nullptr;
    // If this holds at its turn, it is only marked.
    std::function<bool()> skipsWindow = nullptr;
    // Once its window has closed, before the next offer's turn.
    std::function<void()> closed = nullptr;
};

// While windowOpening is set, new offers only line up. It must be cleared through
// OnPopupWindowClose, or nothing behind the current offer would ever open.
struct PopupQueue {
    std::deque<Offer> queOpenWindowCallback;
    // An offer has had its turn, and its window has not closed yet.
    bool windowOpening = false;
};

PopupQueue& Queue() { return GlobalState<PopupQueue>(); }
PurchaseWindowModel& Model() { return *PurchaseWindowModel::inst(); }
const GoodsList& GoodsOf(GoodsGroup group) {
    return StoreModel::inst()->GetGoodsDataByGroup(group);
}
const OfferWindows::Opener& OpenerOf(const Offer& offer) {
    return OfferWindows::inst()->openers.At(offer.window);
}

// True means only that the offer was queued. It may still be dropped at its turn, or its window
// refused.
bool Make(Offer offer) {
    if (!OpenerOf(offer) || !offer.isDue()) return false;
    Queue().queOpenWindowCallback.push_back(std::move(offer));
    PurchaseWindowTool::ShowNextPopupWindow();
    return true;
}

// False when it leaves no window to wait for.
bool Open(const Offer& offer) {
    // The wait may have changed the answer. If the home page queues the section gift twice behind
    // an open window, the first to open stamps it, and the second is then no longer due and falls
    // out here.
    if (!offer.isDue()) return false;
    // Comes before the stamp and the opener, so a skipped offer leaves nothing but its mark.
    if (offer.skipsWindow && offer.skipsWindow()) {
        offer.mark();
        return false;
    }
    // Stamped before the opener runs, so the cool-down stands even if the window is refused. The
    // mark further down is made only for a window that did open, which leaves a refused offer free
    // to come back.
    if (offer.stamp) offer.stamp();
    const Ref<WindowExtend> window = OpenerOf(offer)(offer.subject);
    if (!window) return false;
    // Added ahead of OnPopupWindowClose, because the cool-down has to restart before the next
    // offer is asked whether it is due.
    if (offer.closed) window->onClosed.Add(&*window, offer.closed);
    window->onClosed.Add(&PurchaseWindowTool::OnPopupWindowClose);
    if (offer.mark) offer.mark();
    return true;
}

// For an offer whose cool-down runs again from its window's close. Counted from the opening alone,
// an offer left open past its cool-down would be back the next time it is asked for, a moment
// after the player closed it: at the next return home, when the hero's or pet's window that
// lacked something closes, when the player leaves the talent page or taps an upgrade again, or at
// the next start.
std::function<void()> RestartsOnClose(PurchaseWindowModel::Stamp openTime) {
    // For the material offer, with its wait of 86400 seconds: opened at 1000 and closed at 90000,
    // it would be due again at once, since 89000 have passed. Restarted at the close, it is due
    // from 176400.
    return [openTime] { Model().RestartCoolDown(openTime); };
}

// The two days for which the pack returns at login count from its first showing.
void StampEquipGift(const std::string& goodsId) {
    const std::string shownKey = PrefsKey::EQUIP_GIFT_AUTO_POPUP_WINDOW.For(goodsId);
    // Showings at login come through here too. Writing the date again at each of them would keep
    // pushing the end of the two days away, and the pack would not run out.
    if (Prefs::HasKey(shownKey)) return;
    // The key stops a second introduction after a defeat, and the date below opens the period of
    // returns at login; the model's rule reads one or the other, so both are written together.
    Prefs::SetInt(shownKey, 1);
    SaveDate(PrefsKey::EQUIP_GIFT_WINDOW_LAST_OPEN_TIME.For(goodsId), Clock::Now());
}

// Empty if the pack holds no equipment.
std::string EquipItemOf(const GoodsData& goods) {
    const ItemModel& items = *ItemModel::inst();
    // Saved contents come before a new roll, so that the item named is the one already settled for
    // this pack. Without them the pack's drop is rolled, which needs the pack's item to be in the
    // catalogue.
    auto drops = PurchaseWindowModel::LoadEquipGiftContents(goods);
    if (!drops) drops = DropTool::RollDropInfos(Must(items.GetItemData(goods.itemId)).itemParam);
    for (const auto& drop : *drops) {
        if (drop && items.IsOfType(drop->dropItemId, ItemType::EQUIP)) return drop->dropItemId;
    }
    return "";
}

}  // namespace

// Offers still waiting are dropped without a trace: stamps and marks are made only at an offer's
// turn, so those dropped stay due and can be made again.
void PurchaseWindowTool::ResetPopupWindowData() { Queue() = {}; }

// Can be called at any time: it does nothing while an offer has its turn, the queue is empty or a
// purchase is under way. The last check comes before the offer is taken out, so a held offer keeps
// its place.
void PurchaseWindowTool::ShowNextPopupWindow() {
    PopupQueue& queue = Queue();
    if (queue.windowOpening || queue.queOpenWindowCallback.empty()) return;
    // The purchase centre starts the queue again when its purchase is over.
    if (IAPCenter::inst()->holdsOffers()) return;
    // Moved out and removed before it opens, because its callbacks may reach the queue again, and
    // the offer must by then be neither in it nor tied to its storage.
    const Offer offer = std::move(queue.queOpenWindowCallback.front());
    queue.queOpenWindowCallback.pop_front();
    // Set before Open, so that an offer made while this one is opening waits in line and does not
    // open a second window.
    queue.windowOpening = true;
    // An offer that leaves no window has no close to wait for, so its turn ends here. This calls
    // back into this method, and since each round removes one offer, the chain ends with the
    // queue.
    if (!Open(offer)) OnPopupWindowClose();
}

// Ends the current turn, whether its window was closed or never came up, and gives the next offer
// its own.
void PurchaseWindowTool::OnPopupWindowClose() {
    Queue().windowOpening = false;
    ShowNextPopupWindow();
}

void PurchaseWindowTool::ShowMainPagePurchaseAutoPopupWindow(bool isOtherPageChange) {
    if (WindowManager::IsOpenedOrOpening("SettingWindow")) return;
    // The growth quest opens beside the queue and holds none of it: the first offer due comes up
    // over it at once, and the quest is still there when the offers have closed.
    if (QuestTool::CanAutoOpenMainQuestView()) WindowManager::Open<MainQuestWindow>();
    // The order of these calls is the order of precedence. If nothing is showing, the first offer
    // that is due opens within its own call, and the later ones queue behind it and are asked
    // again when their turn comes.
    ShowPurchaseEquipChestGoldenPopupWindow(isOtherPageChange);
    ShowPurchaseSectionGiftAutoPopupWindow();
    ShowHeroGiftAutoPopupWindow();
    ShowPetGiftAutoPopupWindow();
    ShowThemeGiftPurchaseAutoPopupWindow();
    ShowPurchaseEquipAutoPopupWindow();
    ShowRemoveAdPurchasePassSectionAutoPopupWindow();
    ShowEquipGiftAutoPopupWindow(/*isLoginPopup=*/false);
    ShowImproveAbilityWayAutoPopupWindow(isOtherPageChange);
    ShowTimeRewardAutoPopupWindow();
}

bool PurchaseWindowTool::ShowPurchaseMatchTokenAutoPopupWindow() {
    return Make({.window = "BuyMatchTokenWindow",
                 .isDue = [] { return Model().CanShowMatchTokenPurchaseWindow(); },
                 .stamp = [] { Model().UpdateMatchTokenPurchaseOpenTime(); },
                 .closed = RestartsOnClose(&PurchaseWindowInfo::matchTokenLastOpenTime)});
}

// Nothing is restarted on close: this offer is due only while its stamp is 0, so a single stamp
// already ends it.
bool PurchaseWindowTool::ShowPurchaseSectionGiftAutoPopupWindow() {
    return Make({.window = "PurchaseStoreSaleWindow",
                 .isDue = [] { return Model().CanShowSectionGiftPurchaseWindow(); },
                 .stamp = [] { Model().UpdateSectionGiftPurchaseOpenTime(); }});
}

bool PurchaseWindowTool::ShowPurchaseGoldAutoPopupWindow() {
    return Make({.window = "PurchaseWindowGoldWindow",
                 .isDue = [] { return Model().CanShowPurchaseGoldWindow(); },
                 .stamp = [] { Model().UpdatePurchaseGoldCoolTime(); },
                 .closed = RestartsOnClose(&PurchaseWindowInfo::purchaseGoldLastOpenTime)});
}

bool PurchaseWindowTool::ShowPurchaseEquipAutoPopupWindow() {
    return Make({.window = "PurchaseWindowEquipWindow",
                 .isDue = [] { return Model().CanShowPurchaseEquipWindow(); },
                 .stamp = [] { Model().UpdatePurchaseEquipOpenTime(); },
                 .closed = RestartsOnClose(&PurchaseWindowInfo::purchaseEquipLastOpenTime)});
}

bool PurchaseWindowTool::ShowPurchaseMaterialAutoPopupWindow(EquipPart part) {
    const auto stamp = [part] {
        // The order matters: the first call empties the material list and the second puts in the
        // item for this part. Swapped, the offer would open with no material.
        Model().UpdatePurchaseMaterialOpenTime();
        Model().InitPurchaseMaterialId(part);
    };
    return Make({.window = "PurchaseWindowMaterialWindow",
                 .isDue = [] { return Model().CanShowPurchaseMaterialWindow(); },
                 .stamp = stamp,
                 .closed = RestartsOnClose(&PurchaseWindowInfo::purchaseMaterialLastOpenTime)});
}

// The hero's id is copied into both the subject and the stamp, because the offer may wait in the
// queue longer than the caller's hero lasts.
bool PurchaseWindowTool::ShowPurchaseHeroUpgradeAutoPopupWindow(const HeroInfo& hero) {
    return Make({.window = "PurchaseWindowHeroUpgradeWindow",
                 .subject = {.id = hero.heroId},
                 .isDue = [] { return Model().CanShowPurchaseHeroUpgradeWindow(); },
                 .stamp = [id = hero.heroId] { Model().UpdatePurchaseHeroUpgradeOpenTime(id); },
                 .closed = RestartsOnClose(&PurchaseWindowInfo::purchaseHeroUpgradeLastOpenTime)});
}

bool PurchaseWindowTool::ShowPurchaseHeroAwakeAutoPopupWindow(const HeroInfo& hero) {
    return Make({.window = "PurchaseWindowHeroAwakeWindow",
                 .subject = {.id = hero.heroId},
                 .isDue = [] { return Model().CanShowPurchaseHeroAwakeWindow(); },
                 .stamp = [id = hero.heroId] { Model().UpdatePurchaseHeroAwakeOpenTime(id); },
                 .closed = RestartsOnClose(&PurchaseWindowInfo::purchaseHeroAwakeLastOpenTime)});
}

bool PurchaseWindowTool::ShowPurchasePetUpAutoPopupWindow(const PetInfo& pet) {
    return Make({.window = "PurchaseWindowPetUpWindow",
                 .subject = {.number = pet.petId},
                 .isDue = [] { return Model().CanShowPurchasePetUpWindow(); },
                 .stamp = [id = pet.petId] { Model().UpdatePurchasePetUpOpenTime(id); },
                 .closed = RestartsOnClose(&PurchaseWindowInfo::purchasePetUpLastOpenTime)});
}

bool PurchaseWindowTool::ShowThemeGiftPurchaseAutoPopupWindow() {
    // The index is settled now and kept for the check, the window and the stamp, so all three
    // speak of the same gift even if another opens while this one waits. With no gift open it is
    // -1 and no offer is made.
    const int index = Model().GetShowThemeGiftId();
    if (index < 0) return false;
    return Make({.window = "PurchaseThemeGiftWindow",
                 .subject = {.number = index},
                 .isDue = [index] { return Model().CanShowThemeGiftPurchaseWindow(index); },
                 .stamp = [index] { Model().UpdateThemeGiftPurchaseInfo(index); }});
}

// Each pack has an offer and a key of its own, so several that are due come up one after another.
// The lambdas keep the goods pointer, which has to stay valid until the offer's turn. The key is
// set as a mark, so a pack whose window was refused does not count as shown.
void PurchaseWindowTool::ShowHeroGiftAutoPopupWindow() {
    for (const GoodsData* goods : GoodsOf(GoodsGroup::HERO_SPECIAL_GIFT)) {
        const std::string shownKey = PrefsKey::HERO_GIFT_AUTO_POPUP_WINDOW.For(goods->goodsId);
        Make({.window = "PurchaseHeroGiftWindow",
              .subject = {.id = goods->goodsId},
              .isDue = [goods] { return Model().CanShowHeroGiftAutoPopupWindow(*goods); },
              .mark = [shownKey] { Prefs::SetInt(shownKey, 1); }});
    }
}

void PurchaseWindowTool::ShowPetGiftAutoPopupWindow() {
    for (const GoodsData* goods : GoodsOf(GoodsGroup::PURCHASE_WINDOW_PET_GIFT)) {
        const std::string shownKey = PrefsKey::PET_GIFT_AUTO_POPUP_WINDOW.For(goods->goodsId);
        Make({.window = "PurchaseWindowPetGiftWindow",
              .subject = {.id = goods->goodsId},
              .isDue = [goods] { return Model().CanShowPetGiftAutoPopupWindow(*goods); },
              .mark = [shownKey] { Prefs::SetInt(shownKey, 1); }});
    }
}

void PurchaseWindowTool::ShowEquipGiftAutoPopupWindow(bool isLoginPopup) {
    for (const GoodsData* goods : GoodsOf(GoodsGroup::PURCHASE_WINDOW_EQUIP_GIFT)) {
        Make(
            {.window = "PurchaseWindowEquipGiftWindow",
             .subject = {.id = goods->goodsId},
             .isDue = [=] { return Model().CanShowEquipGiftAutoPopupWindow(*goods, isLoginPopup); },
             .stamp = [goods] { StampEquipGift(goods->goodsId); }});
    }
}

void PurchaseWindowTool::ShowTimeRewardAutoPopupWindow() {
    // Nothing is stamped or marked here; whether the reward is due rests wholly with
    // TimeRewardTool, asked now and again at its turn.
    Make({.window = "TimeRewardWindow", .isDue = TimeRewardTool::CanAutoOpenTimeRewardWindow});
}

// The first login at which it is due only starts its clock.
bool PurchaseWindowTool::ShowMemberSubscriptionLoginAutoPopupWindow() {
    // Judged by the stamp still being 0. With a first login at 50000 the offer is only marked, and
    // the window can come up from 136400, a day later. The time is written by mark and not by
    // stamp because a skipped offer never reaches its stamp, and its clock would then not start.
    const auto isFirstTime = [] {
        return Model().purchaseWindowInfo().memberSubscriptionLastOpenTime == 0;
    };
    return Make({.window = "MemberSubscriptionWindow",
                 .isDue = [] { return Model().CanShowLoginAutoOpenMemberSubscriptionWindow(); },
                 .mark = [] { Model().UpdateSupremeMemberSubscriptionOpenTime(); },
                 .skipsWindow = isFirstTime,
                 .closed = RestartsOnClose(&PurchaseWindowInfo::memberSubscriptionLastOpenTime)});
}

bool PurchaseWindowTool::ShowRemoveAdPurchasePassSectionAutoPopupWindow() {
    const auto stamp = [] {
        // Lowered before the window opens, so one raising of the flag gives one offer. The record
        // is changed directly here, past the model's Update methods, which is why it must be saved
        // explicitly.
        Model().purchaseWindowInfo().memberSubscriptionPassSectionAutoOpen = false;
        Model().SavePurchaseWindowInfo();
    };
    return Make(
        {.window = "MemberSubscriptionWindow",
         .isDue = [] { return Model().CanShowPassSectionAutoOpenMemberSubscriptionWindow(); },
         .stamp = stamp});
}

// Only for a real return to the main screen, not for a change of page. Once the window is open the
// chest is unlocked, and as the rule requires a locked chest, the offer does not come again.
bool PurchaseWindowTool::ShowPurchaseEquipChestGoldenPopupWindow(bool isOtherPageChange) {
    if (isOtherPageChange) return false;
    return Make({.window = "PurchaseEquipChestGoldenWindow",
                 .isDue = [] { return Model().CanShowEquipChestGoldenAutoPopupWindow(); },
                 .mark = [] { StoreModel::inst()->SetChestGoldenUnlock(true); }});
}

// Comes after the packs in the home page's order, and its rule is asked again at its turn: if
// boughtSectionGiftOrThemeGift has been set by then, the advice is dropped.
bool PurchaseWindowTool::ShowImproveAbilityWayAutoPopupWindow(bool isOtherPageChange) {
    if (isOtherPageChange) return false;
    return Make({.window = "ImproveAbilityWayWindow",
                 .isDue = [] { return Model().CanShowImproveAbilityWayAutoPopupWindow(); }});
}

// Made once: the stamp is never compared with a cool-down, only with 0.
bool PurchaseWindowTool::ShowSecondDayGiftAutoPopupWindow() {
    return Make({.window = "SecondDayGiftWindow",
                 .isDue = [] { return Model().CanShowSecondDayGiftWindow(); },
                 .stamp = [] { Model().UpdateSecondDayGiftWindowOpenTime(); }});
}

// Needs both the end of the season and reward data for it. It leaves no stamp, so it is due each
// time it is asked for while both hold.
bool PurchaseWindowTool::ShowExpedition2SeasonRewardAutoPopupWindow() {
    const auto isDue = [] {
        return Expedition2Tool::SeasonIsOver() && Expedition2Tool::GetCurrSeasonRewardData();
    };
    return Make({.window = "Expedition2SeasonRewardWindow", .isDue = isDue});
}

// Adds one entry for each pack in the order of the goods, an empty one where no equipment is
// found, so that positions match the group's list. The new list is built apart and replaces the
// store's as a whole, so calling this again does not add duplicates.
void PurchaseWindowTool::InitEquipGiftEquipItemIdList() {
    List<std::string> itemIds;
    for (const GoodsData* goods : GoodsOf(GoodsGroup::PURCHASE_WINDOW_EQUIP_GIFT))
        itemIds.Add(EquipItemOf(*goods));
    StoreModel::inst()->lstEquipGiftEquipItemId = std::move(itemIds);
}

}  // namespace tarnwick
