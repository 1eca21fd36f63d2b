/*
 * Declares the window that shows a merge result, together with the skin whose named children it
 * fills. The two pieces arrive through the constructor and are kept until the view is built from
 * them.
 */
#pragma once

#include "game/ui/UIEquipGrid.h"
#include "game/ui/WindowExtend.h"

namespace tarnwick {

// The skin of EquipCompoundSuccessWindow.
class UIEquipCompoundSuccessFrame : public Container {
public:
    UI_COMPONENT(UIEquipCompoundSuccessFrame, "Equip/EquipCompoundSuccessFrame");

    Child<Graph> fullScreenEffectHolder{this, "fullScreenEffectHolder"};
    Child<Graph> gridEffectHolder{this, "gridEffectHolder"};
    Child<UIEquipGrid> frmEquipGrid{this, "frmEquipGrid"};
    Child<TextField> txtEquipName{this, "txtEquipName"};
    Child<TextField> txtEquipQuality{this, "txtEquipQuality"};
    Child<TextField> txtLevelLimit{this, "txtLevelLimit"};
    Child<TextField> txtBaseAttribute{this, "txtBaseAttribute"};
    // ShowGains fills these three in order, so their number limits how many new attributes can be
    // shown.
    Child<TextField> txtExtraAttribute1{this, "txtExtraAttribute1"};
    Child<TextField> txtExtraAttribute2{this, "txtExtraAttribute2"};
    Child<TextField> txtExtraAttribute3{this, "txtExtraAttribute3"};
    Child<Button> btnGet{this, "btnGet"};
};

// Presents the result of a merge, and what it has gained over the piece that it came from.
class EquipCompoundSuccessWindow : public WindowOf<UIEquipCompoundSuccessFrame> {
public:
    EquipCompoundSuccessWindow(Shared<EquipInfo> baseEquipInfo,
                               Shared<EquipInfo> compoundEquipInfo);

private:
    void InitView() override;
    void InitControl() override;
    void ShowGains();
    void OnBtnGetClick();

    // The piece to compare against. EquipCompoundWindow passes a newly made one at the result's
    // level, not a source from the bag.
    Shared<EquipInfo> _baseEquipInfo;
    Shared<EquipInfo> _compoundEquipInfo;
};

}  // namespace tarnwick
