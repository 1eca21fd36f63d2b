#pragma once

#include "widgets/Widgets.h"

namespace tarnwick {

class UIBuyDiamondMemberBtn : public Button {
public:
    UI_COMPONENT(UIBuyDiamondMemberBtn, "SignIn/BuyDiamondMemberBtn");

    Child<TextField> txtPrice{this, "txtPrice"};
};

// The offer of the diamond club, on the hub's purchase page. Its close button is the hub's.
class UIBuyDiamondMemberFrame : public Container {
public:
    UI_COMPONENT(UIBuyDiamondMemberFrame, "SignIn/BuyDiamondMemberFrame");

    Child<Button> btnClose{this, "btnClose"};
    Child<TextField> txtRewardRatio{this, "txtRewardRatio"};
    Child<TextField> txtTotalDiamondCount{this, "txtTotalDiamondCount"};
    Child<TextField> txtDesc{this, "txtDesc"};
    Child<UIBuyDiamondMemberBtn> btnBuy{this, "btnBuy"};

protected:
    void OnConstructed() override;
};

// One share of the club. Its claim button shows only while the share is due.
class UIDiamondMemberRewardCom : public Container {
public:
    UI_COMPONENT(UIDiamondMemberRewardCom, "SignIn/DiamondMemberRewardCom");

    enum Page { NOT_BOUGHT, WAITING, DUE, COLLECTED };

    Child<Controller> ctrlDrawState{this, "ctrlDrawState"};
    Child<TextField> txtDay{this, "txtDay"};
    Child<Image> imgDraw{this, "imgDraw"};
    Child<TextField> txtDiamondCount{this, "txtDiamondCount"};
    Child<TextField> txtCountDown{this, "txtCountDown"};
    Child<Button> btnDraw{this, "btnDraw"};
};

// The fourteen shares, each with its state and the time left until it falls due.
class UIDiamondMemberRewardListCom : public Container {
public:
    UI_COMPONENT(UIDiamondMemberRewardListCom, "SignIn/DiamondMemberRewardListCom");

    static int ShareDiamonds(int index);

    Child<ListView> lstReward{this, "lstReward"};

protected:
    void OnConstructed() override;

private:
    void ReadElapsed();
    void StartTimer();
    void OnTick();
    void RenderItem(int index, UIDiamondMemberRewardCom& item);
    void RenderState(int index, UIDiamondMemberRewardCom& item) const;
    void OnGetReward(int index);
    void OnBought();
    void OnDraw(int index);

    // Seconds since the purchase, counted on by the list's own timer.
    int64_t _elapsed = 0;
    bool _filled = false;
};

}  // namespace tarnwick
