#pragma once

#include "game/home/MainModel.h"
#include "widgets/Button.h"
#include "widgets/Loader.h"
#include "widgets/TextField.h"
#include "widgets/Transition.h"

namespace tarnwick {

// The kinds of red dot, which are also the pages of a tab's `ctrlTipType`.
enum class BottomBtnTip {
    EMPTY,
    TIP,
    COUNT_TIP,
    UPGRADE_TIP,
    NEW_TIP,
    CAN_EQUIP_TIP,
    CAN_GO_TO_BATTLE_TIP,
};

// One tab of the main screen.
class UIBottomBarBtn : public Button {
public:
    UI_COMPONENT(UIBottomBarBtn, "Main/BottomBarBtn");

    void ActiveBtn(bool bActive);
    void SetType(BottomBarBtn type);
    bool IsLocked() const;
    void SetTipType(BottomBtnTip tip);
    void SetTipCount(int count);
    // A count, or no dot at all for none.
    void ShowCount(int count);

    Child<Controller> ctrlState{this, "ctrlState"};
    Child<Controller> ctrlType{this, "ctrlType"};
    Child<Controller> ctrlTipType{this, "ctrlTipType"};
    Child<TextField> txtTitle{this, "txtTitle"};
    Child<Loader> imgTip{this, "imgTip"};
    Child<Transition> tlShakingTip{this, "tlShakingTip"};
    Child<Transition> tlShakingLock{this, "tlShakingLock"};
    Child<Transition> tlSelect{this, "tlSelect"};
};

}  // namespace tarnwick
