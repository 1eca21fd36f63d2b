#pragma once

#include "game/ui/CommonMarks.h"
#include "game/ui/UIEquipGrid.h"
#include "widgets/Button.h"
#include "widgets/ListView.h"
#include "widgets/ProgressBar.h"

namespace tarnwick {

// The room that the page and the merge window leave for a notch.
inline constexpr float EQUIP_BANGS_HEIGHT = 90;

// One slot of the equipment page; the package sets its part.
class UIEquipedEquipGrid : public Container {
public:
    UI_COMPONENT(UIEquipedEquipGrid, "Equip/EquipedEquipGrid");

    Child<Controller> ctrlEquipPart{this, "ctrlEquipPart"};
    // Holds the two below, over the picture of the empty slot.
    Child<Widget> grpPiece{this, "grpPiece"};
    Child<UIEquipGrid> frmEquipGrid{this, "frmEquipGrid"};
    Child<UICanUpgradeEffect> frmCanUpgradeEffect{this, "frmCanUpgradeEffect"};
};

// What there is to do behind a button; the page of its `ctrlTip`.
enum class EquipBtn1Tip { NONE, NEW, TIP, UPGRADE, GO_TO_BATTLE };

// A button with a mark in its corner.
class UIEquipBtn1 : public Button {
public:
    UI_COMPONENT(UIEquipBtn1, "Equip/EquipBtn1");

    Child<Controller> ctrlTip{this, "ctrlTip"};
    Child<UICanUpgradeEffect> frmUpgradeEffect{this, "frmUpgradeEffect"};
    Child<Loader> imgTip{this, "imgTip"};
};

// The pieces that a merge of everything makes.
class UIEquipList1Frame : public Container {
public:
    UI_COMPONENT(UIEquipList1Frame, "Equip/EquipList1Frame");

    Child<ListView> lstEquip{this, "lstEquip"};
};

// The pieces that it uses up.
class UIEquipList2Frame : public Container {
public:
    UI_COMPONENT(UIEquipList2Frame, "Equip/EquipList2Frame");

    Child<ListView> lstEquip{this, "lstEquip"};
};

// How many of a material are owned, out of those needed.
class UIMaterialCountPgb : public ProgressBar {
public:
    UI_COMPONENT(UIMaterialCountPgb, "Equip/MaterialCountPgb");

    Child<Transition> tFull{this, "tFull"};
};

}  // namespace tarnwick
