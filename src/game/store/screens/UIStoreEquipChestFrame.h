#pragma once

#include "game/ui/UIStoreItemGrid.h"
#include "widgets/Button.h"
#include "widgets/Container.h"
#include "widgets/Graph.h"
#include "widgets/Image.h"
#include "widgets/Loader.h"
#include "widgets/TextField.h"
#include "widgets/Transition.h"

namespace tarnwick {

struct GoodsData;

// The chest on a card. It shakes while an open is waiting.
class UIStoreEquipChest : public Container {
public:
    UI_COMPONENT(UIStoreEquipChest, "Store/StoreEquipChest");

    // Loops the one, and stops the other, unless it loops already.
    void PlayLooping(bool shake);

    Child<Controller> ctrlChestType{this, "ctrlChestType"};
    Child<Graph> chestEffectHolder{this, "chestEffectHolder"};
    Child<Loader> imgChest1{this, "imgChest1"};
    Child<Loader> imgChest2{this, "imgChest2"};
    Child<Transition> tShake{this, "tShake"};
    Child<Transition> tNormal{this, "tNormal"};
};

// Opens a pet egg or a debris chest, once or ten times.
class UIStoreOpenChestBtn : public Button {
public:
    UI_COMPONENT(UIStoreOpenChestBtn, "Store/StoreOpenChestBtn");

    // "x30" for one open of 30 diamonds.
    void SetOpens(int openTimes, int price);
    // Reddens the price while the player cannot pay it.
    void RefreshShortage();

    Child<Controller> ctrlCost{this, "ctrlCost"};
    Child<TextField> txtOpenTimes{this, "txtOpenTimes"};
    Child<TextField> txtPrice{this, "txtPrice"};

private:
    int _price = 0;
};

// What the blue and the purple card share: a free open on a timer, keys, and diamonds.
class UIStoreEquipChestTimedCard : public Button {
public:
    Child<Controller> ctrlFree{this, "ctrlFree"};
    Child<UIStoreEquipChest> frmChest{this, "frmChest"};
    Child<Button> btnTip{this, "btnTip"};
    Child<Container> grpCanOpenCount{this, "grpCanOpenCount"};
    Child<Container> grpKey{this, "grpKey"};
    Child<Image> bg{this, "bg"};
    // The price plate at its foot, where the tutorial's finger goes.
    Child<Widget> frmCost{this, "frmCost"};
    Child<TextField> txtCanOpenTimes{this, "txtCanOpenTimes"};
    Child<TextField> txtCountDown{this, "txtCountDown"};
    Child<TextField> txtCost{this, "txtCost"};
    Child<TextField> txtKeyCount{this, "txtKeyCount"};
};

class UIStoreEquipChestBlue : public UIStoreEquipChestTimedCard {
public:
    UI_COMPONENT(UIStoreEquipChestBlue, "Store/StoreEquipChestBlue");
};

class UIStoreEquipChestPurple : public UIStoreEquipChestTimedCard {
public:
    UI_COMPONENT(UIStoreEquipChestPurple, "Store/StoreEquipChestPurple");

    Child<TextField> txtGuaranteedLeftOpenTimes{this, "txtGuaranteedLeftOpenTimes"};
};

class UIStoreEquipChestPurpleGolden : public Button {
public:
    UI_COMPONENT(UIStoreEquipChestPurpleGolden, "Store/StoreEquipChestPurpleGolden");

    Child<UIStoreEquipChest> frmChest{this, "frmChest"};
    Child<Button> btnTip{this, "btnTip"};
    Child<TextField> txtCost{this, "txtCost"};
    Child<TextField> txtCostInvalid{this, "txtCostInvalid"};
    Child<Graph> buttonEffectHolder{this, "buttonEffectHolder"};
};

class UIStoreEquipChestGolden : public Button {
public:
    UI_COMPONENT(UIStoreEquipChestGolden, "Store/StoreEquipChestGolden");

    Child<UIStoreEquipChest> frmChest{this, "frmChest"};
    Child<Button> btnTip{this, "btnTip"};
    Child<TextField> txtPrice{this, "txtPrice"};
    Child<TextField> txtPriceInvalid{this, "txtPriceInvalid"};
    Child<Graph> buttonEffectHolder{this, "buttonEffectHolder"};
    Child<UIStoreDiscountFrame> frmDiscount{this, "frmDiscount"};
};

// The store's equipment chests: how the next open of each is paid, and when the next free one is.
class UIStoreEquipChestFrame : public Container {
public:
    UI_COMPONENT(UIStoreEquipChestFrame, "Store/StoreEquipChestFrame");

    void RefreshFreeState();
    void RefreshCost();
    void RefreshShortage();
    void RefreshChestPurpleGuaranteedLeftOpenTimes();
    void RefreshChestGoldenVisible();
    void ShowChestEffect();

    Child<Widget> frmEquipChestTitle{this, "frmEquipChestTitle"};
    Child<UIStoreEquipChestBlue> btnChestBlue{this, "btnChestBlue"};
    Child<UIStoreEquipChestPurple> btnChestPurple{this, "btnChestPurple"};
    Child<UIStoreEquipChestPurpleGolden> btnChestPurpleGolden{this, "btnChestPurpleGolden"};
    Child<UIStoreEquipChestGolden> btnChestGolden{this, "btnChestGolden"};

private:
    void OnConstructed() override;
    void InitView();
    void InitControl();

    void OnChestBlueBtnClick();
    void OnChestPurpleBtnClick();
    void OnChestPurpleGoldenBtnClick();
    void OnChestGoldenBtnClick();
    void OnChestBlueTipBtnClick(UiEvent& event);
    void OnChestPurpleTipBtnClick(UiEvent& event);
    void OnChestPurpleGoldenTipBtnClick(UiEvent& event);
    void OnChestGoldenTipBtnClick(UiEvent& event);

    const GoodsData* equipChestGoldenGoodsData = nullptr;
};

// A tip button on a card: neither its touch nor its tap reaches the card.
void StopAtTipButton(Widget& tip);

}  // namespace tarnwick
