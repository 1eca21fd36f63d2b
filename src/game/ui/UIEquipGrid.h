#pragma once

#include "engine/core/Shared.h"
#include "game/ui/UIItemGrid.h"
#include "widgets/Button.h"
#include "widgets/Container.h"
#include "widgets/Graph.h"
#include "widgets/Image.h"
#include "widgets/Loader.h"
#include "widgets/TextField.h"

namespace tarnwick {

struct EquipInfo;

// One owned piece of equipment. Its marks start hidden, and are for the screens to show.
class UIEquipGrid : public Container {
public:
    UI_COMPONENT(UIEquipGrid, "Common/EquipGrid");

    // No piece, or one that the tables do not know, hides the grid.
    void UpdateEquipInfo(const Shared<EquipInfo>& equipInfo);

    Child<Controller> ctrlEquipQuality{this, "ctrlEquipQuality"};
    Child<Controller> ctrlLock{this, "ctrlLock"};
    Child<Controller> ctrlShowChangeTip{this, "ctrlShowChangeTip"};
    Child<Controller> ctrlUnknown{this, "ctrlUnknown"};
    Child<Controller> ctrlEquiped{this, "ctrlEquiped"};
    Child<Graph> effectHolder{this, "effectHolder"};
    Child<Loader> imgEquip{this, "imgEquip"};
    Child<Loader> imgUnknown{this, "imgUnknown"};
    Child<UIEquipPartFrame> frmEquipPart{this, "frmEquipPart"};
    Child<TextField> txtEquipLv{this, "txtEquipLv"};
    Child<Image> imgTip{this, "imgTip"};
    Child<Image> imgCanEquip{this, "imgCanEquip"};
    Child<Image> imgNew{this, "imgNew"};
    Child<TextField> txtEquiped{this, "txtEquiped"};
    Child<Image> imgSelect{this, "imgSelect"};

private:
    void ShowLight(bool show);
};

// A piece of equipment that can be tapped.
class UIEquipBtnGrid : public Button {
public:
    UI_COMPONENT(UIEquipBtnGrid, "Common/EquipBtnGrid");

    Child<UIEquipGrid> frmEquipGrid{this, "frmEquipGrid"};
};

}  // namespace tarnwick
