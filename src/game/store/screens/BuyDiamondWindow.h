#pragma once

#include "game/store/screens/UIStoreFrame.h"
#include "game/ui/WindowExtend.h"
#include "widgets/Button.h"

namespace tarnwick {

class UIBuyDiamondBottomCom : public Container {
public:
    UI_COMPONENT(UIBuyDiamondBottomCom, "Store/BuyDiamondBottomCom");

    Child<Button> btnClose{this, "btnClose"};
};

class UIBuyDiamondFrame : public Container {
public:
    UI_COMPONENT(UIBuyDiamondFrame, "Store/BuyDiamondFrame");

    Child<UIStoreFrame> frmStore{this, "frmStore"};
    Child<UIBuyDiamondBottomCom> frmBottom{this, "frmBottom"};
};

// A second copy of the store, over whatever is open. Its opener sends the jump to a section.
class BuyDiamondWindow : public WindowOf<UIBuyDiamondFrame> {
public:
    BuyDiamondWindow() : WindowOf(FULL_SCREEN) {}

private:
    void InitControl() override;
};

}  // namespace tarnwick
