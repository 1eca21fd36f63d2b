/*
 * Fills the store's membership section and the offer window from the same two privilege tables and
 * from the first goods of each membership's group. The section draws itself once when constructed;
 * after that its timer, the subscription messages and successful claims redraw one or both
 * memberships through RefreshState, which works from the validity and last reward time read at
 * that moment. The section's subscribe and tip buttons only open the window for a group, and the
 * purchase starts in OnSubscribe.
 */
#include "game/liveops/screens/MemberSubscriptionFrames.h"

#include "engine/system/Url.h"
#include "game/core/Message.h"
#include "game/core/TimeManager.h"
#include "game/core/TimeTool.h"
#include "game/liveops/MemberSubscriptionCommonds.h"
#include "game/store/IAPCenter.h"
#include "game/store/StoreModel.h"
#include "game/store/chests/StoreTool.h"
#include "game/store/goods/GoodsData.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

// What each privilege frame shows, by its slot: the store section's text and the offer window's.
struct Privilege {
    // Index into a frame's four frmPrivileges, so 0 to 3. A table need not fill them all: diamond
    // uses 0 to 2 and supreme 1 to 3.
    int slot;
    float number;
    // Adds a percent sign in both texts. An entry of 20 with this set reads 20% in the section and
    // +20% in the window.
    bool percent;
};
constexpr Privilege DIAMOND_PRIVILEGES[] = {{0, 100, false}, {1, 50, false}, {2, 20, true}};
constexpr Privilege SUPREME_PRIVILEGES[] = {{1, 200, false}, {2, 4, false}, {3, 20, true}};

std::string SectionText(const Privilege& privilege) {
    return privilege.percent ? Format("{0}%", privilege.number) : ToText(privilege.number);
}

std::string WindowText(const Privilege& privilege) {
    return privilege.percent ? Format("+{0}%", privilege.number) : Format("+{0}", privilege.number);
}

// The group must hold at least one goods, as the first entry is read without a check for an empty
// list.
const GoodsData& FirstGoods(GoodsGroup group) {
    return *StoreModel::inst()->GetGoodsDataByGroup(group).at(0);
}

// Price and badge must come from the same goods: the price is looked up by its goodsId, the badge
// is made from its discount.
void ShowPriceAndBadge(UIMemberSubscriptionBtn& button, UIStoreDiscountFrame& badge,
                       const GoodsData& goods) {
    button.txtPrice->SetVar("Price", IAPCenter::inst()->GetIapPrice(goods.goodsId));
    badge.txtDiscount->SetText(StoreTool::ValueBadge(goods.discount));
}

}  // namespace

void UIStoreAllMemberSubscriptionFrame::OnConstructed() {
    const GoodsData& diamond = FirstGoods(GoodsGroup::DIAMOND_MEMBER_SUBSCRIPTION);
    const GoodsData& supreme = FirstGoods(GoodsGroup::SUPREME_MEMBER_SUBSCRIPTION);
    for (const Privilege& privilege : DIAMOND_PRIVILEGES) {
        frmDiamondMember->frmPrivileges[privilege.slot]->txtPrivilege->SetVar(
            "Count", SectionText(privilege));
    }
    for (const Privilege& privilege : SUPREME_PRIVILEGES) {
        frmSupremeMember->frmPrivileges[privilege.slot]->txtPrivilege->SetVar(
            "Count", SectionText(privilege));
    }
    ShowPriceAndBadge(*frmDiamondMember->btnSubscribe, *frmDiamondMemberDiscount, diamond);
    ShowPriceAndBadge(*frmSupremeMember->btnSubscribe, *frmSupremeMemberDiscount, supreme);
    RefreshDiamondMember();
    RefreshSupremeMember();

    // No message is listened to for the change of day, so this redraw is what moves the countdown
    // on and turns a claimed reward into a due one.
    TimeManager::Add(1.f,
                     {this,
                      [this] {
                          RefreshDiamondMember();
                          RefreshSupremeMember();
                      }},
                     true);
    Message::AddListener(MsgType::DIAMOND_MEMBER_SUBSCRIPTION_UPDATE, this,
                         &UIStoreAllMemberSubscriptionFrame::RefreshDiamondMember);
    Message::AddListener(MsgType::SUPREME_MEMBER_SUBSCRIPTION_UPDATE, this,
                         &UIStoreAllMemberSubscriptionFrame::RefreshSupremeMember);
    frmDiamondMember->btnSubscribe->onClick.Add(this, [] {
        WindowManager::Open<MemberSubscriptionWindow>(GoodsGroup::DIAMOND_MEMBER_SUBSCRIPTION);
    });
    frmSupremeMember->btnSubscribe->onClick.Add(this, [] {
        WindowManager::Open<MemberSubscriptionWindow>(GoodsGroup::SUPREME_MEMBER_SUBSCRIPTION);
    });
    // Redraws only when the command reports success, and at once, so the button does not wait for
    // the timer to show the new state.
    frmDiamondMember->btnReward->onClick.Add(this, [this] {
        if (ReceiveDiamondMemberSubscriptionRewardCommond().Excute()) RefreshDiamondMember();
    });
    frmSupremeMember->btnReward->onClick.Add(this, [this] {
        if (ReceiveSupremeMemberSubscriptionRewardCommond().Excute()) RefreshSupremeMember();
    });
    // The tip follows the selected tab: index 0 opens the diamond offer, any other index the
    // supreme one.
    btnTip->onClick.Add(this, [this] {
        WindowManager::Open<MemberSubscriptionWindow>(
            ctrlGroup->selectedIndex() == 0 ? GoodsGroup::DIAMOND_MEMBER_SUBSCRIPTION
                                            : GoodsGroup::SUPREME_MEMBER_SUBSCRIPTION);
    });
}

// Only this membership has a trial to show, and only until diamondMemberTried is set; the supreme
// one passes false.
void UIStoreAllMemberSubscriptionFrame::RefreshDiamondMember() {
    const IAPCenter& store = *IAPCenter::inst();
    RefreshState(*btnDiamondMember, *frmDiamondMember, store.diamondMemberSubscriptionValid(),
                 StoreModel::inst()->diamondMemberLastRewardTime(), !store.diamondMemberTried());
}

void UIStoreAllMemberSubscriptionFrame::RefreshSupremeMember() {
    RefreshState(*btnSupremeMember, *frmSupremeMember,
                 IAPCenter::inst()->supremeMemberSubscriptionValid(),
                 StoreModel::inst()->supremeMemberLastRewardTime(), false);
}

void UIStoreAllMemberSubscriptionFrame::RefreshState(UIStoreMemberSubscriptionGroupSelectBtn& tab,
                                                     UIStoreMemberSubscriptionFrame& frame,
                                                     bool valid, DateTime lastReward,
                                                     bool showTry) {
    // Without a valid membership the tab's reward mark is cleared and the reward button is left as
    // it was last drawn.
    if (!valid) {
        tab.ctrlHasReward->SetSelectedIndex(0);
        frame.ctrlValid->SetSelectedIndex(0);
        frame.btnSubscribe->ctrlShowTry->SetSelectedIndex(showTry ? 1 : 0);
        return;
    }
    frame.ctrlValid->SetSelectedIndex(1);
    // Compares days, not elapsed hours: a reward taken at 23:50 is due again ten minutes later.
    const bool due = !TimeTool::IsSameDay(Clock::Now(), lastReward);
    tab.ctrlHasReward->SetSelectedIndex(due ? 1 : 0);
    frame.btnReward->SetEnabled(due);
    frame.btnReward->ctrlReady->SetSelectedIndex(due ? 1 : 0);
    if (due) return;
    // Seconds left until midnight. At 22:30:00 the day has run 81000 seconds, so 86400 - 81000 =
    // 5400 remain, an hour and a half. The time of day stays below a full day, so the result is
    // never zero.
    const auto left =
        TimeTool::DAY_SECOND - static_cast<uint32_t>(Clock::Now().timeOfDay().totalSeconds());
    frame.btnReward->txtTitle->SetVar("CountDown", TimeTool::FormatSecondToHMS(left));
}

void MemberSubscriptionWindow::InitView() {
    UIMemberSubscriptionFrame& frame = *skin();
    const GoodsData& goods = FirstGoods(_group);
    // Only a view of one of the constant tables. For any other group it stays empty and the loop
    // below fills nothing, while price and badge are still set.
    std::span<const Privilege> privileges;
    if (_group == GoodsGroup::SUPREME_MEMBER_SUBSCRIPTION) {
        frame.ctrlGroup->SetSelectedIndex(1);
        privileges = SUPREME_PRIVILEGES;
        frame.btnSubscribe->ctrlShowTry->SetSelectedIndex(0);
    } else if (_group == GoodsGroup::DIAMOND_MEMBER_SUBSCRIPTION) {
        frame.ctrlGroup->SetSelectedIndex(0);
        privileges = DIAMOND_PRIVILEGES;
        frame.btnSubscribe->ctrlShowTry->SetSelectedIndex(
            IAPCenter::inst()->diamondMemberTried() ? 0 : 1);
    }
    for (const Privilege& privilege : privileges) {
        frame.frmPrivileges[privilege.slot]->txtCount->SetText(WindowText(privilege));
    }
    ShowPriceAndBadge(*frame.btnSubscribe, *frame.frmDiscount, goods);
    frame.frmSubscribeTip->ctrlPlatform->SetSelectedIndex(1);
}

void MemberSubscriptionWindow::InitControl() {
    skin()->btnSubscribe->onClick.Add(this, &MemberSubscriptionWindow::OnSubscribe);
    // The link's target in the terms text is itself the address to open.
    skin()->frmSubscribeTip->txtContent->onClickLink.Add(
        this, [](const std::string& target) { Url::Open(target); });
}

// Closes without waiting for the outcome of the purchase; the store section hears of a change
// through its own listeners.
void MemberSubscriptionWindow::OnSubscribe() {
    IAPCenter::inst()->BuyGoods(FirstGoods(_group));
    Close();
}

}  // namespace tarnwick
