/*
 * Declares the skins and windows that show the finds of pet eggs. Each window class is tied to its
 * skin through WindowOf and reaches the widgets through skin(). The windows receive finished
 * results in their constructors, prepare their skin in the Init overrides and then leave the rest
 * to a timed opening. A tap on the open button closes the window and opens the same kind of egg
 * again.
 */
#pragma once

#include "game/items/DropInfo.h"
#include "game/store/screens/StoreEquipChestWindows.h"
#include "game/ui/UIItemGrid.h"

namespace tarnwick {

struct PetData;

class UIStoreOpenOnePetEggFrame : public Container {
public:
    UI_COMPONENT(UIStoreOpenOnePetEggFrame, "Store/StoreOpenOnePetEggFrame");

    // The strings here name the children in the layout, so a rename on one side has to be made on
    // the other too.
    Child<Controller> ctrlPetQuality{this, "ctrlPetQuality"};
    Child<Controller> ctrlConvertMaterial{this, "ctrlConvertMaterial"};
    Child<Graph> fullScreenEffectHolder{this, "fullScreenEffectHolder"};
    Child<Graph> petEggHolder{this, "petEggHolder"};
    Child<Graph> openEffectHolder{this, "openEffectHolder"};
    Child<Graph> gridEffectHolder{this, "gridEffectHolder"};
    Child<Graph> purpleGridShowEffectHolder{this, "purpleGridShowEffectHolder"};
    Child<Graph> petHolder{this, "petHolder"};
    Child<Graph> gridShowEffectHolder{this, "gridShowEffectHolder"};
    Child<Widget> frmTopBar{this, "frmTopBar"};
    Child<UIItemGrid> frmItemGrid{this, "frmItemGrid"};
    Child<TextField> txtCongratulateGet{this, "txtCongratulateGet"};
    Child<TextField> txtItemName{this, "txtItemName"};
    Child<TextField> txtConvertMaterial{this, "txtConvertMaterial"};
    Child<UIStoreEquipChestOpenBtn> btnOpen{this, "btnOpen"};
    Child<Button> btnClose{this, "btnClose"};
    // Played in the order tShow1, tShow1Purple for rare finds only, tShow2, tShow3.
    Child<Transition> tShow1{this, "tShow1"};
    Child<Transition> tShow1Purple{this, "tShow1Purple"};
    Child<Transition> tShow2{this, "tShow2"};
    Child<Transition> tShow3{this, "tShow3"};
};

// One find of many from eggs.
class UIStoreOpenPetEggItemGrid : public Container {
public:
    UI_COMPONENT(UIStoreOpenPetEggItemGrid, "Store/StoreOpenPetEggItemGrid");

    // Used for the cells of the list as well as for the flyer, so both look alike for the same
    // find.
    void SetItem(const std::string& itemId, int itemCount);

    Child<UIItemGrid> frmItemGrid{this, "frmItemGrid"};
    Child<TextField> txtItemName{this, "txtItemName"};
    Child<Transition> tShow1{this, "tShow1"};
    Child<Transition> tShow2{this, "tShow2"};
};

class UIStoreOpenMultiPetEggFrame : public Container {
public:
    UI_COMPONENT(UIStoreOpenMultiPetEggFrame, "Store/StoreOpenMultiPetEggFrame");

    Child<Controller> ctrlConvertMaterial{this, "ctrlConvertMaterial"};
    Child<ListView> lstRewardItem{this, "lstRewardItem"};
    Child<Graph> chestHolder{this, "chestHolder"};
    Child<Graph> chestEffectHolder{this, "chestEffectHolder"};
    // The one grid that flies, filled anew for each find. It is no part of lstRewardItem.
    Child<UIStoreOpenPetEggItemGrid> tweenItemGrid{this, "tweenItemGrid"};
    Child<Button> btnClose{this, "btnClose"};
    Child<UIStoreEquipChestOpenBtn> btnOpen{this, "btnOpen"};
    Child<TextField> txtConvertMaterial{this, "txtConvertMaterial"};
    Child<Transition> tShow1{this, "tShow1"};
};

// What one pet egg gave: the egg cracks, and a pet comes out, or an item.
class StoreOpenOnePetEggWindow : public WindowOf<UIStoreOpenOnePetEggFrame> {
public:
    StoreOpenOnePetEggWindow(const ItemData& itemData, int itemCount,
                             int convertStarUpMaterialCount, StoreChestType storeChestType);

private:
    void InitModel() override;
    void InitView() override;
    void InitControl() override;
    void PlayOpening();
    void OnOpenClick();

    // A reference, not a copy: the item passed to the constructor has to outlive the window.
    const ItemData& itemData;
    int itemCount;
    int convertStarUpMaterialCount;
    StoreChestType storeChestType;
    // Null unless the item is a pet with an entry in PetModel; the null selects the display for
    // plain items.
    const PetData* petData = nullptr;
    // Stays empty when there is no pet data or the prefab could not be placed, so check it before
    // use.
    Ref<SceneObject> _pet;
};

// What ten eggs gave, flying out of the egg one after another.
class StoreOpenMultiPetEggWindow : public WindowOf<UIStoreOpenMultiPetEggFrame> {
public:
    StoreOpenMultiPetEggWindow(StoreChestType storeEquipChestType, DropList lstDropInfo,
                               int convertStarUpMaterialCount);

private:
    void InitView() override;
    void InitControl() override;
    void PlayOpening();
    // The index counts both the drops and the cells of the list, so the two have to keep the same
    // order and length.
    void FlyOut(int index);
    void Land(int index);
    void OnOpenClick();

    StoreChestType storeEquipChestType;
    // Held by the window itself, because the callbacks of the opening read it long after the
    // constructor has returned.
    DropList lstDropInfo;
    int convertStarUpMaterialCount;
};

}  // namespace tarnwick
