#pragma once

#include "widgets/Button.h"
#include "widgets/TextField.h"

namespace tarnwick {

// A window's close button.
class UICloseBtn2 : public Button {
public:
    UI_COMPONENT(UICloseBtn2, "Common/CloseBtn2");

    Child<Controller> ctrlColor{this, "ctrlColor"};
};

// A title over a price in diamonds.
class UICostDiamondBtn : public Button {
public:
    UI_COMPONENT(UICostDiamondBtn, "Common/CostDiamondBtn");

    Child<TextField> txtDiamond{this, "txtDiamond"};
};

// A title over a price in coins, which is "white" (0) or "red" (1).
class UIUpgradeBtn : public Button {
public:
    UI_COMPONENT(UIUpgradeBtn, "Common/UpgradeBtn");

    Child<Controller> ctrlCoinTxtColor{this, "ctrlCoinTxtColor"};
    Child<Controller> ctrlBtnColor{this, "ctrlBtnColor"};
    Child<TextField> txtNeedCoin{this, "txtNeedCoin"};
};

}  // namespace tarnwick
