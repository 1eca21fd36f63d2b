/*
 * Binds the parts of the season pass screens to C++ members: each class names its component in the
 * package, and each Child names the part it stands for. UIMatchTokenFrame is the main screen and
 * nests the season info, the level bar, the ladder with its extra reward and the bottom buttons.
 * The two buy frames and the subscription tip are skins of windows of their own.
 * UIMatchProcessFrame and UIMatchTokenRewardGrid have code of their own; the other classes only
 * hold parts that their owners fill.
 */
#pragma once

#include "game/ui/UIGuideFrame.h"
#include "game/ui/UIItemListTipFrame.h"
#include "game/ui/UIMatchTokenLevelCom.h"
#include "game/ui/UIMaterialGrid.h"
#include "widgets/Widgets.h"

// The skins of the season pass and of the windows that sell it, from the package "MatchToken".
namespace tarnwick {

struct MatchTokenRewardData;
struct PreviewDropInfo;

// The time left in the season. The main window and both buy windows use it and rewrite its text
// every second.
class UIMatchTimeFrame : public Container {
public:
    UI_COMPONENT(UIMatchTimeFrame, "MatchToken/MatchTimeFrame");

    Child<TextField> lblRemainTime{this, "lblRemainTime"};
};

class UIMatchInfoFrame : public Container {
public:
    UI_COMPONENT(UIMatchInfoFrame, "MatchToken/MatchInfoFrame");

    Child<TextField> lblMatchInfo{this, "lblMatchInfo"};
    Child<UIMatchTimeFrame> timeFrame{this, "timeFrame"};
};

// The bar covers one level at a time and starts from zero again at each new one.
class UIMatchProcessFrame : public ProgressBar {
public:
    UI_COMPONENT(UIMatchProcessFrame, "MatchToken/MatchProcessFrame");

    // The points that reach this level and the next, and those held.
    void ShowProcessInfo(int level, int current, int next, int points);

    Child<UIMatchTokenLevelCom> matchLevelCom{this, "matchLevelCom"};
};

class UIMatchTokenRewardCom : public Container {
public:
    UI_COMPONENT(UIMatchTokenRewardCom, "MatchToken/MatchTokenRewardCom");

    Child<Loader> itemBg{this, "itemBg"};
    // Takes the glow the first time the cell is open; the glow then stays here and is switched on
    // and off.
    Child<Graph> holder{this, "holder"};
    Child<Loader> itemIcon{this, "itemIcon"};
    Child<Loader> itemIcon2{this, "itemIcon2"};
    Child<TextField> lblCount{this, "lblCount"};
    Child<Controller> ctrlIsHigh{this, "ctrlIsHigh"};
    Child<Controller> ctrlGeted{this, "ctrlGeted"};
};

class UIDrawMatchTokenBtn : public Button {
public:
    UI_COMPONENT(UIDrawMatchTokenBtn, "MatchToken/DrawMatchTokenBtn");

    Child<Transition> t0{this, "t0"};
};

// One cell of a level. A lock shows while it is closed, btnDraw while it is open and unclaimed,
// and ctrlGeted turns once it is claimed. The grid listens for clicks on the whole cell, so a
// closed or claimed one answers too.
class UIMatchTokenRewardItem : public Button {
public:
    UI_COMPONENT(UIMatchTokenRewardItem, "MatchToken/MatchTokenRewardItem");

    Child<UIMatchTokenRewardCom> rewardItem{this, "rewardItem"};
    Child<UIDrawMatchTokenBtn> btnDraw{this, "btnDraw"};
    Child<Image> imgLock{this, "imgLock"};
    Child<Image> imgDrawFlag{this, "imgDrawFlag"};
    Child<Controller> ctrlIsHigh{this, "ctrlIsHigh"};
    Child<Controller> ctrlGeted{this, "ctrlGeted"};
    Child<Transition> tShow{this, "tShow"};
};

class UIDiamondMatchTokenUnlockBtn : public Button {
public:
    UI_COMPONENT(UIDiamondMatchTokenUnlockBtn, "MatchToken/DiamondMatchTokenUnlockBtn");

    Child<TextField> lblDiamond{this, "lblDiamond"};
};

// One level of the ladder: it claims its own rewards and sells its level for diamonds.
class UIMatchTokenRewardGrid : public Container {
public:
    UI_COMPONENT(UIMatchTokenRewardGrid, "MatchToken/MatchTokenRewardGrid");

    using ShowPreview = std::function<void(Vec2, const List<PreviewDropInfo>&)>;

    // Has to run before the first click, since the click handlers read the row it stores. The row
    // is kept by pointer, so its list must live until the grid is given another row. The callback
    // may be empty; a closed gift then shows no preview.
    void SetReward(int index, int currentLevel, bool paidOpen, const MatchTokenRewardData& row,
                   ShowPreview onShowCanDropItemListToolTip);

    // The free reward of the level; rewardItem2 is the paid one. The paid flag of the methods
    // below chooses between the two.
    Child<UIMatchTokenRewardItem> rewardItem1{this, "rewardItem1"};
    Child<UIMatchTokenRewardItem> rewardItem2{this, "rewardItem2"};
    Child<UIMatchTokenLevelCom> matchLevelCom{this, "matchLevelCom"};
    Child<UIDiamondMatchTokenUnlockBtn> btnUnlock{this, "btnUnlock"};
    Child<Controller> ctrlState{this, "ctrlState"};

private:
    void OnConstructed() override;
    void ShowCell(UIMatchTokenRewardItem& cell, int itemId, int count, bool open, bool claimed,
                  bool paid);
    void OnCellClick(bool paid);
    void OnUnlockClick();
    int UnlockPrice() const;

    // Points into the caller's list, and is null until the first SetReward.
    const MatchTokenRewardData* _row = nullptr;
    // These four flags are a snapshot from the last SetReward: a claim or a purchase reaches them
    // with the next render. The paid cell is open only if the free one is, as both need the level
    // to be reached.
    bool isNormalUnlock = false;
    bool isHighUnlock = false;
    bool isNormalDraw = false;
    bool isHighDraw = false;
    bool _paidOpen = false;
    ShowPreview onShowCanDropItemListToolTip;
};

class UIMatchTokenExtraRewardFrame : public Container {
public:
    UI_COMPONENT(UIMatchTokenExtraRewardFrame, "MatchToken/MatchTokenExtraRewardFrame");

    // Takes the click both for the claim and for the preview of what the reward can hold; btnDraw
    // shows that a claim is waiting.
    Child<Button> btnExtraReward{this, "btnExtraReward"};
    Child<UIDrawMatchTokenBtn> btnDraw{this, "btnDraw"};
    Child<TextField> txtRewardDesc{this, "txtRewardDesc"};
};

// The container scrolls as a whole, not lstReward: the list is stretched to fit its rows, so the
// extra reward moves along with them.
class UIMatchTokenRewardList : public Container {
public:
    UI_COMPONENT(UIMatchTokenRewardList, "MatchToken/MatchTokenRewardList");

    Child<ListView> lstReward{this, "lstReward"};
    Child<UIMatchTokenExtraRewardFrame> frmExtraReward{this, "frmExtraReward"};
};

class UIBuyMatchTokenBtn : public Button {
public:
    UI_COMPONENT(UIBuyMatchTokenBtn, "MatchToken/BuyMatchTokenBtn");

    Child<Graph> holder{this, "holder"};
};

// btnBuy and btnActive show while the paid track is not held. btnOnceReward shows only when it is
// held and something is left to claim.
class UIMatchTokenBottomFrame : public Container {
public:
    UI_COMPONENT(UIMatchTokenBottomFrame, "MatchToken/MatchTokenBottomFrame");

    Child<UIBuyMatchTokenBtn> btnBuy{this, "btnBuy"};
    Child<Button> btnBack{this, "btnBack"};
    Child<Button> btnActive{this, "btnActive"};
    Child<Button> btnOnceReward{this, "btnOnceReward"};
    Child<Transition> t0{this, "t0"};
};

class UIMatchTokenFrame : public Container {
public:
    UI_COMPONENT(UIMatchTokenFrame, "MatchToken/MatchTokenFrame");

    Child<UIMatchTokenRewardList> rewardFrame{this, "rewardFrame"};
    Child<UIMatchProcessFrame> processFrame{this, "processFrame"};
    Child<Graph> holder{this, "holder"};
    Child<UIMatchTokenBottomFrame> bottomFrame{this, "bottomFrame"};
    Child<UIMatchInfoFrame> infoFrame{this, "infoFrame"};
    Child<UIGuideFrame> frmGuide{this, "frmGuide"};
    // Shows what a gift or the extra reward can hold, and hides at the next touch on the frame.
    Child<UIItemListTipFrame> frmToolTip{this, "frmToolTip"};
    Child<Controller> ctrlTimeState{this, "ctrlTimeState"};
};

class UIBuyMatchTokenConfirmBtn : public Button {
public:
    UI_COMPONENT(UIBuyMatchTokenConfirmBtn, "MatchToken/BuyMatchTokenConfirmBtn");

    Child<TextField> txtPrice{this, "txtPrice"};
};

// The page shown equals the index in the list, so the order of the controller's pages is the order
// on screen.
class UIMatchTokenPrivilegeItem : public Container {
public:
    UI_COMPONENT(UIMatchTokenPrivilegeItem, "MatchToken/MatchTokenPrivilegeItem");

    Child<Controller> ctrlPrivilege{this, "ctrlPrivilege"};
};

class UIMatchTokenRewardItem2 : public Container {
public:
    UI_COMPONENT(UIMatchTokenRewardItem2, "MatchToken/MatchTokenRewardItem2");

    Child<UIMaterialQualityBg> frmQuality{this, "frmQuality"};
    Child<Loader> imgMaterial{this, "imgMaterial"};
    Child<TextField> txtCount{this, "txtCount"};
};

// PassSaleWindow is a template over this frame and UIBuyMatchToken2Frame and reaches btnBuy,
// btnTip, btnClose, timeFrame, holder and tlShow by name. These members must keep the same names
// in both frames, or the template no longer builds.
class UIBuyMatchTokenFrame : public Container {
public:
    UI_COMPONENT(UIBuyMatchTokenFrame, "MatchToken/BuyMatchTokenFrame");

    Child<UIBuyMatchTokenConfirmBtn> btnBuy{this, "btnBuy"};
    Child<Button> btnTip{this, "btnTip"};
    Child<UIMatchTimeFrame> timeFrame{this, "timeFrame"};
    Child<Graph> holder{this, "holder"};
    Child<Button> btnClose{this, "btnClose"};
    Child<ListView> lstPrivilege{this, "lstPrivilege"};
    Child<Transition> tlShow{this, "tlShow"};
};

// Lists the rewards still unclaimed on the levels already reached, where the other sale frame
// lists privileges.
class UIBuyMatchToken2Frame : public Container {
public:
    UI_COMPONENT(UIBuyMatchToken2Frame, "MatchToken/BuyMatchToken2Frame");

    Child<UIBuyMatchTokenConfirmBtn> btnBuy{this, "btnBuy"};
    Child<Button> btnTip{this, "btnTip"};
    Child<UIMatchTimeFrame> timeFrame{this, "timeFrame"};
    Child<Graph> holder{this, "holder"};
    Child<Button> btnClose{this, "btnClose"};
    Child<ListView> lstItem{this, "lstItem"};
    Child<Transition> tlShow{this, "tlShow"};
};

class UIMatchTokenTipContent : public Container {
public:
    UI_COMPONENT(UIMatchTokenTipContent, "MatchToken/MatchTokenTipContent");

    Child<RichText> txtContent{this, "txtContent"};
    Child<Controller> ctrlPlatform{this, "ctrlPlatform"};
};

class UIMatchTokenSubscribeTipFrame : public Container {
public:
    UI_COMPONENT(UIMatchTokenSubscribeTipFrame, "MatchToken/MatchTokenSubscribeTipFrame");

    Child<Button> btnClose{this, "btnClose"};
    Child<UIMatchTokenTipContent> frmTipContent{this, "frmTipContent"};
    // Shows while there is more text below, and hides at the end of the scroll.
    Child<Image> imgTipContentScrollEnd{this, "imgTipContentScrollEnd"};
    Child<TextField> txtDiamondCount{this, "txtDiamondCount"};
    Child<TextField> txtCoinCount{this, "txtCoinCount"};
    Child<Button> btnReward{this, "btnReward"};
    // Page 1 once the reward for the tip has been taken, page 0 before.
    Child<Controller> ctrlRewarded{this, "ctrlRewarded"};
};

}  // namespace tarnwick
