#pragma once

#include "game/items/DropInfo.h"
#include "game/ui/UIGuideFrame.h"
#include "game/ui/UIItemGrid.h"
#include "game/ui/WindowExtend.h"
#include "widgets/Widgets.h"

namespace tarnwick {

// `ctrlRemoveAd` 1: a membership pays without the video.
class UIRewardBtn : public Button {
public:
    UI_COMPONENT(UIRewardBtn, "TimeReward/RewardBtn");

    Child<Controller> ctrlRemoveAd{this, "ctrlRemoveAd"};
    Child<Widget> imgRedDot{this, "imgRedDot"};
};

class UIDiamondBuyBtn : public Button {
public:
    UI_COMPONENT(UIDiamondBuyBtn, "TimeReward/DiamondBuyBtn");

    Child<TextField> lblDiamond{this, "lblDiamond"};
};

class UITimeRewardGrid : public Container {
public:
    UI_COMPONENT(UITimeRewardGrid, "TimeReward/TimeRewardGrid");

    Child<UIItemGrid> frmItemGrid{this, "frmItemGrid"};
};

// Page 0 of `ctrlCanGetReward` waits, page 1 offers the collect: nothing else keeps an hour that
// has not gathered from being collected.
class UITimeRewardFrame : public Container {
public:
    UI_COMPONENT(UITimeRewardFrame, "TimeReward/TimeRewardFrame");

    Child<Controller> ctrlCanGetReward{this, "ctrlCanGetReward"};
    Child<TextField> txtAddCoinPerMinute{this, "txtAddCoinPerMinute"};
    Child<TextField> txtAddExpriencePerMinute{this, "txtAddExpriencePerMinute"};
    Child<TextField> txtTime{this, "txtTime"};
    Child<ListView> lstRewardItem{this, "lstRewardItem"};
    Child<Button> btnCantReward{this, "btnCantReward"};
    Child<UIRewardBtn> btnFastReward{this, "btnFastReward"};
    Child<UIRewardBtn> btnReward{this, "btnReward"};
    Child<UIGuideFrame> frmGuide{this, "frmGuide"};
    Child<Transition> t0{this, "t0"};
};

// Pages of `ctrlCanGetReward`: 0 waits, 1 a video or diamonds, 2 free.
class UIFastTimeRewardFrame : public Container {
public:
    UI_COMPONENT(UIFastTimeRewardFrame, "TimeReward/FastTimeRewardFrame");

    Child<Controller> ctrlCanGetReward{this, "ctrlCanGetReward"};
    Child<TextField> txtTime{this, "txtTime"};
    Child<ListView> lstRewardItem{this, "lstRewardItem"};
    Child<Button> btnCantReward{this, "btnCantReward"};
    Child<UIRewardBtn> btnReward{this, "btnReward"};
    Child<UIDiamondBuyBtn> btnDiamondBuy{this, "btnDiamondBuy"};
    Child<UIGuideFrame> frmGuide{this, "frmGuide"};
    Child<Transition> t0{this, "t0"};
};

// What gathered while the player was away, and the way to the fast reward.
class TimeRewardWindow : public WindowOf<UITimeRewardFrame> {
public:
    TimeRewardWindow() : WindowOf(POPUP) {}

    // Idle seconds as the window counts them: none while the clock stands before the last collect.
    static uint32_t IdleSeconds();

private:
    void InitView() override;
    void InitControl() override;

    void OnSecondUpdate();
    void RefreshTimeRewardTime();
    void RefreshRewardItemList();
    void RenderItem(int index, UITimeRewardGrid& cell);
    void RefreshRewardState();
    void RefreshFastRewardBtnRedDot();
    void RefreshGuide();
    void OnRewardBtnClick();
    void GetReward();

    DropList _lstDropInfo;
};

// Six hours of idle rewards at once: the first is free, then each costs a video or diamonds.
class FastTimeRewardWindow : public WindowOf<UIFastTimeRewardFrame> {
public:
    FastTimeRewardWindow() : WindowOf(DIALOG) {}

private:
    enum Page { WAIT, PAY, FREE };

    void InitView() override;
    void InitControl() override;

    void RenderItem(int index, UITimeRewardGrid& cell);
    void RefreshRewardState();
    void RefreshGuide();
    void OnRewardBtnClick();
    void OnDiamondBuyBtnClick();
    void OnVideoClose(bool rewarded);
    void GetReward();

    int _adClick = 0;
};

}  // namespace tarnwick
