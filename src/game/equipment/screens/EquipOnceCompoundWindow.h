#pragma once

#include "game/equipment/EquipInfo.h"
#include "game/equipment/screens/EquipComponents.h"
#include "game/ui/WindowExtend.h"

namespace tarnwick {

// The skin of EquipOnceCompoundWindow.
class UIEquipOnceCompoundFrame : public Container {
public:
    UI_COMPONENT(UIEquipOnceCompoundFrame, "Equip/EquipOnceCompoundFrame");

    Child<UIEquipList1Frame> frmCompoundEquipList{this, "frmCompoundEquipList"};
    Child<UIEquipList2Frame> frmSourceEquipList{this, "frmSourceEquipList"};
    Child<Button> btnOnceCompound{this, "btnOnceCompound"};
};

// Shows what merging everything would make and use up, and does it on one press.
class EquipOnceCompoundWindow : public WindowOf<UIEquipOnceCompoundFrame> {
public:
    EquipOnceCompoundWindow(EquipList results, EquipList sources);

private:
    void InitView() override;
    void InitControl() override;
    void ShowSorted(ListView& list, EquipList& pieces);
    void OnOnceCompoundBtnClick();

    EquipList _results;
    EquipList _sources;
};

}  // namespace tarnwick
