#pragma once

#include "game/items/Price.h"
#include "game/ui/CommonMarks.h"
#include "game/ui/UIEquipGrid.h"
#include "game/ui/UIMaterialGrid.h"
#include "game/ui/WindowExtend.h"

namespace tarnwick {

// The skin of EquipResetWindow.
class UIEquipResetFrame : public Container {
public:
    UI_COMPONENT(UIEquipResetFrame, "Equip/EquipResetFrame");

    Child<UIEquipGrid> frmEquipGrid{this, "frmEquipGrid"};
    Child<UIMaterialGrid> frmMaterialGrid{this, "frmMaterialGrid"};
    Child<UICurrencyGrid> frmCoinGrid{this, "frmCoinGrid"};
    Child<Button> btnDecompose{this, "btnDecompose"};
    Child<Transition> tClose{this, "tClose"};
};

// Shows what a piece's levels cost, and gives that back for putting it at level 1 again.
class EquipResetWindow : public WindowOf<UIEquipResetFrame> {
public:
    explicit EquipResetWindow(Shared<EquipInfo> equipInfo);

private:
    void InitView() override;
    void InitControl() override;
    void OnCloseBtnClick() override;
    void OnResetBtnClick();

    Shared<EquipInfo> _equipInfo;
    Price _refund;
};

}  // namespace tarnwick
