#pragma once

#include "game/ui/UIItemGrid.h"
#include "widgets/Widgets.h"

namespace tarnwick {

struct SignInRewardData;
class Template;

// One day of the calendar: its rewards, its state and, on the claimable page, its claim.
class UISignInRewardCom : public Container {
public:
    UI_COMPONENT(UISignInRewardCom, "SignIn/SignInRewardCom");

    // A missing row changes nothing.
    void SetReward(const SignInRewardData* row, const Template* effect);
    // The page of `ctrlRewardCnt`: which slots the row fills.
    static int CalcRewardItemCnt(const SignInRewardData& row);

    Child<Controller> ctrlDrawState{this, "ctrlDrawState"};
    Child<Controller> ctrlRewardCnt{this, "ctrlRewardCnt"};
    Child<TextField> lblDay{this, "lblDay"};
    Child<Image> imgDraw{this, "imgDraw"};
    Child<Button> btnDraw{this, "btnDraw"};
    Child<UIItemGrid2> rewardCom1{this, "rewardCom1"};
    Child<UIItemGrid2> rewardCom2{this, "rewardCom2"};
    Child<UIItemGrid2> rewardCom3{this, "rewardCom3"};
    Child<TextField> lblDrawTime{this, "lblDrawTime"};

protected:
    void OnConstructed() override;

private:
    void ShowState();
    void StartCountDown();
    void OnCountDown();
    void OnDraw();
    void ShowSlot(UIItemGrid2& grid, const std::string& itemId, int count);

    const SignInRewardData* _row = nullptr;
    const Template* _effect = nullptr;
};

class UISignInRewardYellowCom : public Container {
public:
    UI_COMPONENT(UISignInRewardYellowCom, "SignIn/SignInRewardYellowCom");

    Child<Transition> tLight{this, "tLight"};
};

// The calendar's cards, and the great card of its last day.
class UISignInRewardListCom : public Container {
public:
    UI_COMPONENT(UISignInRewardListCom, "SignIn/SignInRewardListCom");

    // Fills both from the table, the first time; later calls change nothing.
    void Fill(const Template* effect);
    // Brings the next day to claim to the top of the list.
    void ScrollToNextDay(bool animated);

    Child<ListView> lstReward{this, "lstReward"};
    Child<UISignInRewardCom> frmLastReward{this, "frmLastReward"};

private:
    bool _filled = false;
    const Template* _effect = nullptr;
};

class UISignInAngelHolder : public Container {
public:
    UI_COMPONENT(UISignInAngelHolder, "SignIn/SignInAngelHolder");

    // Puts the angel in and has it wave.
    void ShowAngel();

    Child<Graph> holder{this, "holder"};
};

class UISignInTopCom : public Label {
public:
    UI_COMPONENT(UISignInTopCom, "SignIn/SignInTopCom");

    Child<Controller> ctrlShowCountDown{this, "ctrlShowCountDown"};
    Child<TextField> txtCoundDown{this, "txtCoundDown"};
};

class UISignInPageBtn : public Button {
public:
    UI_COMPONENT(UISignInPageBtn, "SignIn/SignInPageBtn");

    Child<Controller> ctrlPage{this, "ctrlPage"};
    Child<Widget> imgRedDot{this, "imgRedDot"};
};

}  // namespace tarnwick
