/*
 * Declares the widget trees that the offer windows fill in, one class per component of the
 * package. Small parts such as buttons and item cards come first, because the frames further down
 * name them as child types. Each child is bound to its owner and to a name string that repeats the
 * field's name, and window code reaches it through skin(). The classes hold no logic: texts,
 * icons, pages and handlers are set by the windows.
 */
#pragma once

#include "game/ui/UIItemGrid.h"
#include "game/ui/UIStoreItemGrid.h"
#include "game/ui/UIToolTipFrame.h"
#include "widgets/Button.h"
#include "widgets/Graph.h"
#include "widgets/Loader.h"
#include "widgets/TextField.h"
#include "widgets/Transition.h"

// The skins of the offer windows, from the package "PurchaseWindow".
namespace tarnwick {

// Carries two prices, the one to pay and the one it is compared with. The gold and material
// windows pass the whole button to OfferLook::ShowPrices, so both labels are filled together.
class UIPurchaseWindowBuyBtn : public Button {
public:
    // Ties the class to a component by its package path. The string must match the package, and
    // renaming the class alone does not change it.
    UI_COMPONENT(UIPurchaseWindowBuyBtn, "PurchaseWindow/PurchaseWindowBuyBtn");

    Child<TextField> lblInvalidPrice{this, "lblInvalidPrice"};
    Child<TextField> lblPrice{this, "lblPrice"};
};

class UIPurchaseWindowCloseBtn : public Button {
public:
    UI_COMPONENT(UIPurchaseWindowCloseBtn, "PurchaseWindow/PurchaseWindowCloseBtn");

    // A controller picks one of several looks by page index, so whoever sets it depends on the
    // order of the pages in the package.
    Child<Controller> ctrlColor{this, "ctrlColor"};
};

// Has a single label, since the equipment offer shows one total in diamonds and no earlier price
// beside it.
class UIPurchaseWindowEquipBuyBtn : public Button {
public:
    UI_COMPONENT(UIPurchaseWindowEquipBuyBtn, "PurchaseWindow/PurchaseWindowEquipBuyBtn");

    Child<TextField> lblPrice{this, "lblPrice"};
};

class UIPurchaseWindowRewardBtn : public Button {
public:
    UI_COMPONENT(UIPurchaseWindowRewardBtn, "PurchaseWindow/PurchaseWindowRewardBtn");

    Child<TextField> lblPrice{this, "lblPrice"};
};

// One piece of the equipment offer. ShowCompoundEquipInfo fills it from an item id but does not
// set lblCount, which keeps the package's text.
class UIPurchaseWindowEquipCom : public Container {
public:
    UI_COMPONENT(UIPurchaseWindowEquipCom, "PurchaseWindow/PurchaseWindowEquipCom");

    Child<Loader> itemBg{this, "itemBg"};
    Child<Loader> itemIcon{this, "itemIcon"};
    Child<TextField> lblCount{this, "lblCount"};
    // Its own ctrlEquipPart controller is set from the equipment part of the item shown.
    Child<UIEquipPartFrame> frmEquipPart{this, "frmEquipPart"};
    Child<TextField> lblName{this, "lblName"};
    Child<TextField> lblQuality{this, "lblQuality"};
};

// Holds two fixed cards, matching COMPOUND_MAX_CNT in the window; offering a third piece would
// need a new child here as well as a higher limit.
class UIPurchaseWindowEquipFrame : public Container {
public:
    UI_COMPONENT(UIPurchaseWindowEquipFrame, "PurchaseWindow/PurchaseWindowEquipFrame");

    Child<UIPurchaseWindowCloseBtn> btnClose{this, "btnClose"};
    Child<UIPurchaseWindowEquipCom> equip0{this, "equip0"};
    Child<UIPurchaseWindowEquipCom> equip1{this, "equip1"};
    Child<UIPurchaseWindowEquipBuyBtn> btnBuy{this, "btnBuy"};
    // Switches between the layouts for one and two pieces: page 0 for one, page 1 for two.
    Child<Controller> ctrlCnt{this, "ctrlCnt"};
    Child<Transition> tlShow{this, "tlShow"};
};

class UIPurchaseWindowEquipGiftFrame : public Container {
public:
    UI_COMPONENT(UIPurchaseWindowEquipGiftFrame, "PurchaseWindow/PurchaseWindowEquipGiftFrame");

    // An empty graph that marks where a scene object is to be placed, as opposed to a loader,
    // which shows an image by its url.
    Child<Graph> equipHolder{this, "equipHolder"};
    Child<Graph> equipEffectHolder{this, "equipEffectHolder"};
    Child<TextField> txtEquipName{this, "txtEquipName"};
    Child<UIPurchaseWindowCloseBtn> btnClose{this, "btnClose"};
    Child<TextField> txtGiftDesc{this, "txtGiftDesc"};
    // The icons and counts are separate children numbered from 1, so code that fills them from a
    // 0-based list has to shift the index.
    Child<Loader> imgItemIcon1{this, "imgItemIcon1"};
    Child<TextField> txtItemCount1{this, "txtItemCount1"};
    Child<Loader> imgItemIcon2{this, "imgItemIcon2"};
    Child<TextField> txtItemCount2{this, "txtItemCount2"};
    Child<Loader> imgItemIcon3{this, "imgItemIcon3"};
    Child<TextField> txtItemCount3{this, "txtItemCount3"};
    Child<TextField> txtEquipDesc{this, "txtEquipDesc"};
    Child<UIPurchaseWindowBuyBtn> btnBuy{this, "btnBuy"};
    Child<UIStoreDiscountFrame> frmDiscount{this, "frmDiscount"};
    Child<TextField> txtCountDown{this, "txtCountDown"};
    Child<Controller> ctrlQuality{this, "ctrlQuality"};
};

class UIPurchaseWindowGoldFrame : public Container {
public:
    UI_COMPONENT(UIPurchaseWindowGoldFrame, "PurchaseWindow/PurchaseWindowGoldFrame");

    Child<UIPurchaseWindowBuyBtn> btnBuy{this, "btnBuy"};
    Child<UIPurchaseWindowCloseBtn> btnClose{this, "btnClose"};
    Child<TextField> lblGold{this, "lblGold"};
    Child<TextField> lblDiscount{this, "lblDiscount"};
    // The text needs a variable called LeftTime, which the window sets on each tick instead of
    // replacing the whole text.
    Child<TextField> txtLeftTime{this, "txtLeftTime"};
    Child<Transition> tlShow{this, "tlShow"};
};

// The stage effect and the hero have separate holders, so each can be placed or replaced without
// touching the other.
class UIPurchaseWindowHeroGift : public Container {
public:
    UI_COMPONENT(UIPurchaseWindowHeroGift, "PurchaseWindow/PurchaseWindowHeroGift");

    Child<Graph> heroEffectHolder{this, "heroEffectHolder"};
    Child<Graph> heroHolder{this, "heroHolder"};
    Child<UIPurchaseWindowCloseBtn> btnClose{this, "btnClose"};
    Child<TextField> txtHeroName2{this, "txtHeroName2"};
    Child<TextField> txtHeroName{this, "txtHeroName"};
    Child<TextField> txtGiftDesc{this, "txtGiftDesc"};
    Child<UIStoreItemGrid> frmItemGrid1{this, "frmItemGrid1"};
    Child<UIStoreItemGrid> frmItemGrid2{this, "frmItemGrid2"};
    Child<UIStoreItemGrid> frmItemGrid3{this, "frmItemGrid3"};
    Child<UIPurchaseWindowBuyBtn> btnBuy{this, "btnBuy"};
    Child<TextField> txtLeftTime{this, "txtLeftTime"};
    Child<UIStoreDiscountFrame> frmDiscount{this, "frmDiscount"};
    Child<Controller> ctrlHero{this, "ctrlHero"};
    Child<Transition> tlShow{this, "tlShow"};
};

// One slot of a material pack. The whole container takes the click that opens the item's details,
// so it needs no button of its own.
class UIPurchaseWindowMaterialCom : public Container {
public:
    UI_COMPONENT(UIPurchaseWindowMaterialCom, "PurchaseWindow/PurchaseWindowMaterialCom");

    Child<Loader> itemIcon{this, "itemIcon"};
    Child<TextField> lblName{this, "lblName"};
    Child<TextField> lblCount{this, "lblCount"};
};

// Shared by the equipment, hero upgrade, hero awake and pet offers, so a change to a child here
// reaches all four windows.
class UIPurchaseWindowMaterialFrame : public Container {
public:
    UI_COMPONENT(UIPurchaseWindowMaterialFrame, "PurchaseWindow/PurchaseWindowMaterialFrame");

    Child<UIPurchaseWindowBuyBtn> btnBuy{this, "btnBuy"};
    Child<UIPurchaseWindowCloseBtn> btnClose{this, "btnClose"};
    Child<TextField> lblDiscount{this, "lblDiscount"};
    // Numbered from 0, in line with the drop list: the window's Slots() returns them in this order
    // and SLOT_COUNT must match.
    Child<UIPurchaseWindowMaterialCom> materialCom0{this, "materialCom0"};
    Child<UIPurchaseWindowMaterialCom> materialCom1{this, "materialCom1"};
    Child<UIPurchaseWindowMaterialCom> materialCom2{this, "materialCom2"};
    Child<TextField> txtLeftTime{this, "txtLeftTime"};
    // Set only by the equipment material offer, which selects page 1.
    Child<Controller> ctrlShowItems{this, "ctrlShowItems"};
    Child<Transition> tlShow{this, "tlShow"};
};

class UIPurchaseWindowPetGiftFrame : public Container {
public:
    UI_COMPONENT(UIPurchaseWindowPetGiftFrame, "PurchaseWindow/PurchaseWindowPetGiftFrame");

    Child<Graph> petHolder{this, "petHolder"};
    Child<TextField> txtPetName{this, "txtPetName"};
    Child<UIPurchaseWindowCloseBtn> btnClose{this, "btnClose"};
    Child<Loader> imgSkill3Icon{this, "imgSkill3Icon"};
    Child<Loader> imgSkill4Icon{this, "imgSkill4Icon"};
    Child<Loader> imgItemIcon1{this, "imgItemIcon1"};
    Child<TextField> txtItemCount1{this, "txtItemCount1"};
    Child<Loader> imgItemIcon2{this, "imgItemIcon2"};
    Child<TextField> txtItemCount2{this, "txtItemCount2"};
    Child<Loader> imgItemIcon3{this, "imgItemIcon3"};
    Child<TextField> txtItemCount3{this, "txtItemCount3"};
    Child<UIPurchaseWindowBuyBtn> btnBuy{this, "btnBuy"};
    Child<TextField> txtCountDown{this, "txtCountDown"};
    Child<TextField> txtDiscount{this, "txtDiscount"};
    // A tooltip that is part of the frame itself rather than a window opened above it.
    Child<UIToolTipFrame> frmToolTip{this, "frmToolTip"};
};

}  // namespace tarnwick
