#pragma once

#include "engine/core/List.h"
#include "engine/core/Shared.h"
#include "engine/tween/Tween.h"
#include "game/items/ItemTypes.h"
#include "game/store/chests/StoreChestType.h"
#include "game/store/screens/UIStoreFrame.h"
#include "game/ui/UIEquipGrid.h"
#include "game/ui/UIGuideFrame.h"
#include "game/ui/WindowExtend.h"
#include "widgets/ListView.h"

namespace tarnwick {

struct EquipInfo;
struct ItemData;
class SceneObject;

// Opens a chest or an egg again. `ctrlCostType`: a blue key, a purple key, diamonds or money.
class UIStoreEquipChestOpenBtn : public Button {
public:
    UI_COMPONENT(UIStoreEquipChestOpenBtn, "Store/StoreEquipChestOpenBtn");

    Child<Controller> ctrlDiscount{this, "ctrlDiscount"};
    Child<Controller> ctrlCostType{this, "ctrlCostType"};
    Child<UIStorePriceFrame> frmPrice{this, "frmPrice"};
    Child<UIStorePriceFrame> frmPriceInvalid{this, "frmPriceInvalid"};
};

class UIStoreEquipChestOpenOneFrame : public Container {
public:
    UI_COMPONENT(UIStoreEquipChestOpenOneFrame, "Store/StoreEquipChestOpenOneFrame");

    Child<Controller> ctrlShowOnceOpen{this, "ctrlShowOnceOpen"};
    Child<Controller> ctrlEquipChestType{this, "ctrlEquipChestType"};
    Child<Graph> chestHolder{this, "chestHolder"};
    Child<Graph> chestEffectHolder{this, "chestEffectHolder"};
    Child<Graph> fullScreenEffectHolder{this, "fullScreenEffectHolder"};
    Child<Graph> purpleGridShowEffectHolder{this, "purpleGridShowEffectHolder"};
    Child<Graph> gridShowEffectHolder{this, "gridShowEffectHolder"};
    Child<Graph> gridEffectHolder{this, "gridEffectHolder"};
    Child<UIEquipGrid> frmGrid{this, "frmGrid"};
    Child<TextField> txtEquipName{this, "txtEquipName"};
    Child<TextField> txtEquipQuality{this, "txtEquipQuality"};
    Child<TextField> txtEquipDesc{this, "txtEquipDesc"};
    Child<UIStoreEquipChestOpenBtn> btnOpen{this, "btnOpen"};
    Child<Button> btnOnceOpen{this, "btnOnceOpen"};
    Child<Button> btnClose{this, "btnClose"};
    Child<UIGuideFrame> frmGuide{this, "frmGuide"};
    Child<Transition> tShow1{this, "tShow1"};
    Child<Transition> tShow1Purple{this, "tShow1Purple"};
    Child<Transition> tShow2{this, "tShow2"};
    Child<Transition> tShow3{this, "tShow3"};
};

// The golden chest bursting open.
class UIEquipChestOpenEffect : public Container {
public:
    UI_COMPONENT(UIEquipChestOpenEffect, "Store/EquipChestOpenEffect");

    Child<Graph> effectHolder{this, "effectHolder"};
    Child<Transition> tOpen{this, "tOpen"};
};

// One piece of a chest of many.
class UIStoreRewardEquipGrid : public Container {
public:
    UI_COMPONENT(UIStoreRewardEquipGrid, "Store/StoreRewardEquipGrid");

    // With `showEffect`, the light of its quality comes up as the cell is revealed. A piece that
    // the catalogue does not know changes nothing.
    void UpdateEquipInfo(const Shared<EquipInfo>& equipInfo, bool showEffect);
    static const char* GetEquipGridEffectPath(ItemQuality itemQuality);

    Child<Graph> bgEffectHolder{this, "bgEffectHolder"};
    Child<Graph> showEffectHolder{this, "showEffectHolder"};
    Child<UIEquipGrid> frmEquipGrid{this, "frmEquipGrid"};
    Child<TextField> txtEquipName{this, "txtEquipName"};
    Child<TextField> txtEquipQuality{this, "txtEquipQuality"};
    Child<Transition> tShow1{this, "tShow1"};
    Child<Transition> tShow2{this, "tShow2"};
};

class UIStoreEquipChestOpenMultiFrame : public Container {
public:
    UI_COMPONENT(UIStoreEquipChestOpenMultiFrame, "Store/StoreEquipChestOpenMultiFrame");

    Child<ListView> lstRewardEquip{this, "lstRewardEquip"};
    Child<Graph> chestHolder{this, "chestHolder"};
    Child<Graph> chestEffectHolder{this, "chestEffectHolder"};
    Child<UIEquipChestOpenEffect> frmOpenEffect{this, "frmOpenEffect"};
    Child<UIStoreRewardEquipGrid> tweenEquipGrid{this, "tweenEquipGrid"};
    Child<Button> btnClose{this, "btnClose"};
    Child<UIStoreEquipChestOpenBtn> btnOpen{this, "btnOpen"};
    Child<Transition> tShow1{this, "tShow1"};
};

// The piece that a blue or purple chest gave, and the way to open another.
class StoreEquipChestOpenOneWindow : public WindowOf<UIStoreEquipChestOpenOneFrame> {
public:
    StoreEquipChestOpenOneWindow(Shared<EquipInfo> equipInfo, StoreChestType equipChestType,
                                 bool isDiscountNextTime);

private:
    void InitModel() override;
    void InitView() override;
    void InitControl() override;
    void ShowOpenButton();
    void PlayOpening();
    void OnOpenClick();
    void OnOnceOpenBtnClick();

    Shared<EquipInfo> equipInfo;
    StoreChestType equipChestType;
    bool isDiscountNextTime;
    const ItemData* itemData = nullptr;
    bool showCloseGuide = false;
    Ref<SceneObject> _chest;
};

// The pieces of a purple-golden or golden chest, which fly out one after another.
class StoreEquipChestOpenMultiWindow : public WindowOf<UIStoreEquipChestOpenMultiFrame> {
public:
    StoreEquipChestOpenMultiWindow(StoreChestType storeEquipChestType,
                                   List<Shared<EquipInfo>> lstEquipInfo);

private:
    void InitView() override;
    void InitControl() override;
    void ShowOpenButton();
    void PlayOpening();
    void FlyOut(int index);
    void Land(int index);
    void OnOpenBtnClick();

    StoreChestType storeEquipChestType;
    List<Shared<EquipInfo>> lstEquipInfo;
    Ref<SceneObject> _chest;
};

// Appends to an opening the flights of a chest's finds to their cells, one after another: `flyOut`
// starts the flight of cell i, which lasts `flightTime`; `land` shows the cell, which takes
// `landTime` of it.
void AppendFlights(const Sequence& opening, int count, float flightTime,
                   const std::function<void(int)>& flyOut, const std::function<void(int)>& land,
                   const std::function<float(int)>& landTime);
// Flies a copy of a cell from under the chest to its place in a list, for as long as the copy's
// transition takes to its label "end".
void FlyToCell(Widget& flyer, Transition& flight, const Widget& chestHolder, const Widget& cell,
               const Widget& frame);
// The copy has landed: the cell shows itself.
void LandInCell(Widget& cell, Transition& reveal, Widget& flyer);
// Puts a chest or an egg into a holder, turned to face the player.
Ref<SceneObject> ShowChestModel(const Ref<Graph>& holder, const std::string& path);

}  // namespace tarnwick
