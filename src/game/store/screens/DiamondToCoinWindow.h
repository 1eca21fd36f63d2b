#pragma once

#include "game/ui/WindowExtend.h"
#include "widgets/Button.h"
#include "widgets/Container.h"
#include "widgets/TextField.h"

namespace tarnwick {

namespace DiamondToCoinTool {

// Coins a diamond buys; the more coins, the better the rate.
float GetDiamondToCoinRate(int coinCount);
// Never less than one diamond.
int GetConsumeDiamond(int coinCount);

}  // namespace DiamondToCoinTool

class UIDiamondToCoinBtn : public Button {
public:
    UI_COMPONENT(UIDiamondToCoinBtn, "DiamondToCoin/DiamondToCoinBtn");

    Child<TextField> txtprice{this, "txtprice"};
    Child<Group> grpNeedDiamond{this, "grpNeedDiamond"};
};

class UIDiamondToCoinFrame : public Container {
public:
    UI_COMPONENT(UIDiamondToCoinFrame, "DiamondToCoin/DiamondToCoinFrame");

    Child<Button> btnClose{this, "btnClose"};
    Child<UIDiamondToCoinBtn> btnDiamondToCoin{this, "btnDiamondToCoin"};
    Child<TextField> txttitle{this, "txttitle"};
    Child<Transition> t0{this, "t0"};
};

// Covers a shortage of coins with diamonds.
class DiamondToCoinWindow : public WindowOf<UIDiamondToCoinFrame> {
public:
    explicit DiamondToCoinWindow(int needCoins) : WindowOf(DIALOG), _needCoins(needCoins) {}

private:
    void InitView() override;
    void InitControl() override;
    void OnExchangeBtnClick();
    void OnCloseBtnClick() override;

    int _needCoins;
    float _rate = 0;
    int _consumDiamond = 0;
};

}  // namespace tarnwick
