#pragma once

#include "game/store/screens/UIStoreEquipChestFrame.h"

namespace tarnwick {

// One debris chest, once or ten times.
class UIStoreDebrisChestBtn : public Container {
public:
    UI_COMPONENT(UIStoreDebrisChestBtn, "Store/StoreDebrisChestBtn");

    Child<Controller> ctrlChestType{this, "ctrlChestType"};
    Child<Controller> ctrlFree{this, "ctrlFree"};
    Child<TextField> txtRandomDebrisCount{this, "txtRandomDebrisCount"};
    Child<TextField> txtFreeTimes{this, "txtFreeTimes"};
    Child<UIStoreEquipChest> frmChest{this, "frmChest"};
    Child<Button> btnTip{this, "btnTip"};
    Child<UIStoreOpenChestBtn> btnOpenOnce{this, "btnOpenOnce"};
    Child<UIStoreOpenChestBtn> btnOpenMultipleTimes{this, "btnOpenMultipleTimes"};
};

// The debris chests of equipment materials and hero shards, once a quest has opened them. The
// first opens of the equipment one are free.
class UIStoreDebrisChestFrame : public Container {
public:
    UI_COMPONENT(UIStoreDebrisChestFrame, "Store/StoreDebrisChestFrame");

    Child<UIStoreDebrisChestBtn> btnEquipUpgradeDebris{this, "btnEquipUpgradeDebris"};
    Child<UIStoreDebrisChestBtn> btnHeroDebris{this, "btnHeroDebris"};
    Child<Graph> effectHolder{this, "effectHolder"};

private:
    void OnConstructed() override;
    void InitView();
    void InitControl();
    void RefreshVisibleState();
    void RefreshCostDiamond();
    void RefreshEquipUpgradeDebrisChestFreeState();
    void RefreshHeroDebrisChestFreeState();
    void OnEquipUpgradeTip(UiEvent& event);
    void OnHeroTip(UiEvent& event);
};

}  // namespace tarnwick
