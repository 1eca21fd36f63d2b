/*
 * Declares the widgets of the store's membership section and of the offer window, each child bound
 * by the name given as a string, which has to match the component's own. The section holds one tab
 * and one frame per membership, both of the same types, so a single static RefreshState can draw
 * either. The window shows one membership, chosen by the group passed when it is opened, and has
 * its own privilege frame type.
 */
#pragma once

#include "engine/data/DateTime.h"
#include "game/ui/UIStoreItemGrid.h"
#include "game/ui/WindowExtend.h"
#include "widgets/Widgets.h"

namespace tarnwick {

// The forward declaration is enough to store and pass the group by value, since a scoped enum has
// a fixed underlying type; the enumerators are needed only in the source file.
enum class GoodsGroup;

class UIStoreMemberSubscriptionGroupSelectBtn : public Button {
public:
    UI_COMPONENT(UIStoreMemberSubscriptionGroupSelectBtn,
                 "Store/StoreMemberSubscriptionGroupSelectBtn");

    // 1 only while the membership is valid and the day's reward has not been taken, otherwise 0.
    Child<Controller> ctrlHasReward{this, "ctrlHasReward"};
    Child<Controller> ctrlGroup{this, "ctrlGroup"};
    Child<TextField> txtCanOpenTimes{this, "txtCanOpenTimes"};
};

class UIStoreMemberSubscriptionPrivilegeFrame : public Container {
public:
    UI_COMPONENT(UIStoreMemberSubscriptionPrivilegeFrame,
                 "Store/StoreMemberSubscriptionPrivilegeFrame");

    Child<Controller> ctrlPrivilege{this, "ctrlPrivilege"};
    Child<Controller> ctrlSize{this, "ctrlSize"};
    // Holds a text with a Count variable; the section sets the variable and leaves the words
    // around it alone.
    Child<TextField> txtPrivilege{this, "txtPrivilege"};
};

class UIMemberSubscriptionBtn : public Button {
public:
    UI_COMPONENT(UIMemberSubscriptionBtn, "Store/MemberSubscriptionBtn");

    // 1 only for a diamond membership that has not been tried yet.
    Child<Controller> ctrlShowTry{this, "ctrlShowTry"};
    Child<TextField> txtPrice{this, "txtPrice"};
};

// Enabled only while the day's reward is due: nothing else keeps it from being collected twice.
class UIMemberSubscriptionRewardBtn : public Button {
public:
    UI_COMPONENT(UIMemberSubscriptionRewardBtn, "Store/MemberSubscriptionRewardBtn");

    // Set together with the button's enabled state: 1 when the reward is due, 0 once it is taken.
    Child<Controller> ctrlReady{this, "ctrlReady"};
    // Its CountDown variable is updated only after the day's reward has been taken; while the
    // reward is due the last value stays.
    Child<TextField> txtTitle{this, "txtTitle"};
};

class UIStoreMemberSubscriptionFrame : public Container {
public:
    UI_COMPONENT(UIStoreMemberSubscriptionFrame, "Store/StoreMemberSubscriptionFrame");

    Child<Controller> ctrlGroup{this, "ctrlGroup"};
    // 0 without a valid membership, 1 with one. The reward button is refreshed only in the second
    // case.
    Child<Controller> ctrlValid{this, "ctrlValid"};
    // Indexed by the slots of the privilege tables. A slot missing from a membership's table, such
    // as 3 for diamond or 0 for supreme, is not written to.
    Children<UIStoreMemberSubscriptionPrivilegeFrame> frmPrivileges{this, "frmPrivilege", 4};
    Child<UIMemberSubscriptionBtn> btnSubscribe{this, "btnSubscribe"};
    Child<UIMemberSubscriptionRewardBtn> btnReward{this, "btnReward"};
};

// The store's section of the two memberships, with each one's privileges and its day's reward.
class UIStoreAllMemberSubscriptionFrame : public Container {
public:
    UI_COMPONENT(UIStoreAllMemberSubscriptionFrame, "Store/StoreAllMemberSubscriptionFrame");

    // The selected membership, 0 for diamond; the tip button reads it to choose which offer to
    // open.
    Child<Controller> ctrlGroup{this, "ctrlGroup"};
    Child<UIStoreMemberSubscriptionGroupSelectBtn> btnDiamondMember{this, "btnDiamondMember"};
    Child<UIStoreMemberSubscriptionGroupSelectBtn> btnSupremeMember{this, "btnSupremeMember"};
    Child<UIStoreMemberSubscriptionFrame> frmDiamondMember{this, "frmDiamondMember"};
    Child<UIStoreMemberSubscriptionFrame> frmSupremeMember{this, "frmSupremeMember"};
    Child<Label> frmTitle{this, "frmTitle"};
    Child<UIStoreDiscountFrame> frmDiamondMemberDiscount{this, "frmDiamondMemberDiscount"};
    Child<UIStoreDiscountFrame> frmSupremeMemberDiscount{this, "frmSupremeMemberDiscount"};
    Child<Button> btnTip{this, "btnTip"};

protected:
    void OnConstructed() override;

private:
    void RefreshDiamondMember();
    void RefreshSupremeMember();
    // Needs no members, as everything it draws is passed in. lastReward matters only when valid is
    // true, and showTry only when it is false.
    static void RefreshState(UIStoreMemberSubscriptionGroupSelectBtn& tab,
                             UIStoreMemberSubscriptionFrame& frame, bool valid, DateTime lastReward,
                             bool showTry);
};

class UIMemberSubscriptionPrivilegeFrame : public Container {
public:
    UI_COMPONENT(UIMemberSubscriptionPrivilegeFrame, "Store/MemberSubscriptionPrivilegeFrame");

    Child<Controller> ctrlPrivilege{this, "ctrlPrivilege"};
    Child<TextField> txtPrivilege{this, "txtPrivilege"};
    // Receives the whole text, plus sign included, unlike the section's txtPrivilege, where only a
    // variable is set.
    Child<TextField> txtCount{this, "txtCount"};
};

class UIRemoveAdSubscribeTipContent : public Container {
public:
    UI_COMPONENT(UIRemoveAdSubscribeTipContent, "Store/RemoveAdSubscribeTipContent");

    Child<Controller> ctrlPlatform{this, "ctrlPlatform"};
    Child<Controller> ctrlPage{this, "ctrlPage"};
    Child<RichText> txtContent{this, "txtContent"};
};

class UIMemberSubscriptionFrame : public Container {
public:
    UI_COMPONENT(UIMemberSubscriptionFrame, "Store/MemberSubscriptionFrame");

    Child<Controller> ctrlGroup{this, "ctrlGroup"};
    Child<UIStoreDiscountFrame> frmDiscount{this, "frmDiscount"};
    Children<UIMemberSubscriptionPrivilegeFrame> frmPrivileges{this, "frmPrivilege", 4};
    Child<UIMemberSubscriptionBtn> btnSubscribe{this, "btnSubscribe"};
    Child<UIRemoveAdSubscribeTipContent> frmSubscribeTip{this, "frmSubscribeTip"};
};

// The offer of one membership: its privileges, its price and its terms.
class MemberSubscriptionWindow : public WindowOf<UIMemberSubscriptionFrame> {
public:
    explicit MemberSubscriptionWindow(GoodsGroup group) : WindowOf(DIALOG), _group(group) {}

private:
    void InitView() override;
    void InitControl() override;
    void OnSubscribe();

    // Read when the window is filled and again on purchase, so both take the first goods of the
    // same group.
    GoodsGroup _group;
};

}  // namespace tarnwick
