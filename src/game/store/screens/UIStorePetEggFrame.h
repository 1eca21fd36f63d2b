/*
 * Declares the layout of the store's two pet egg cards and the frame that holds them. Each Child
 * member is built from its owner and a name string, so renaming a member leaves the string it is
 * bound by unchanged. The green card alone carries the widgets of a free draw and its countdown,
 * and the purple card alone the guarantee count, so the frame has a separate refresh for each of
 * these. Both cards have the same pair of open buttons.
 */
#pragma once

#include "game/store/screens/UIStoreEquipChestFrame.h"

namespace tarnwick {

class UIStorePetEggGreen : public Container {
public:
    UI_COMPONENT(UIStorePetEggGreen, "Store/StorePetEggGreen");

    Child<Controller> ctrlFree{this, "ctrlFree"};
    Child<Graph> petEggHolder{this, "petEggHolder"};
    Child<Button> btnTip{this, "btnTip"};
    Child<TextField> txtCanOpenTimes{this, "txtCanOpenTimes"};
    Child<TextField> txtCountDown{this, "txtCountDown"};
    Child<Container> grpCanOpenCount{this, "grpCanOpenCount"};
    Child<UIStoreOpenChestBtn> btnOpenOnce{this, "btnOpenOnce"};
    Child<UIStoreOpenChestBtn> btnOpenMultipleTimes{this, "btnOpenMultipleTimes"};
};

class UIStorePetEggPurple : public Container {
public:
    UI_COMPONENT(UIStorePetEggPurple, "Store/StorePetEggPurple");

    Child<Graph> petEggHolder{this, "petEggHolder"};
    Child<Button> btnTip{this, "btnTip"};
    Child<TextField> txtGuaranteedLeftOpenTimes{this, "txtGuaranteedLeftOpenTimes"};
    Child<UIStoreOpenChestBtn> btnOpenOnce{this, "btnOpenOnce"};
    Child<UIStoreOpenChestBtn> btnOpenMultipleTimes{this, "btnOpenMultipleTimes"};
};

// The store's pet eggs, shown once pets are unlocked: when the daily free egg is due, and how many
// draws are left to the epic pet.
class UIStorePetEggFrame : public Container {
public:
    UI_COMPONENT(UIStorePetEggFrame, "Store/StorePetEggFrame");

    Child<Widget> frmTitle{this, "frmTitle"};
    Child<UIStorePetEggGreen> btnPetEggGreen{this, "btnPetEggGreen"};
    Child<UIStorePetEggPurple> btnPetEggPurple{this, "btnPetEggPurple"};
    Child<Widget> frmGuide{this, "frmGuide"};

private:
    void OnConstructed() override;
    void InitView();
    void InitControl();
    void RefreshVisible();
    void RefreshPurpleGuaranteed();
    void RefreshGreenFreeState();
    void RefreshPrices();
    void ShowEggs();

    // One handler per egg takes both of its open buttons; the flag tells the single draw from the
    // multiple one.
    void OnGreenOpen(bool multiOpen);
    void OnPurpleOpen(bool multiOpen);
    void OnGreenTip(UiEvent& event);
    void OnPurpleTip(UiEvent& event);
};

}  // namespace tarnwick
