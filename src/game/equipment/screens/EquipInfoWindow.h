#pragma once

#include "game/core/TimeManager.h"
#include "game/equipment/EquipModel.h"
#include "game/ui/CommonButtons.h"
#include "game/ui/UIGuideFrame.h"
#include "game/ui/WindowExtend.h"
#include "widgets/Graph.h"
#include "widgets/ListView.h"
#include "widgets/Loader.h"
#include "widgets/RichText.h"

namespace tarnwick {

struct ItemData;
struct Price;

// A piece's model, over a backdrop in the colour of its quality.
class UIEquipDisplayFrame : public Container {
public:
    UI_COMPONENT(UIEquipDisplayFrame, "Equip/EquipDisplayFrame");

    Child<Controller> ctrlQuality{this, "ctrlQuality"};
    Child<Graph> bgEffectHolder{this, "bgEffectHolder"};
    Child<Graph> equipHolder{this, "equipHolder"};
};

// An attribute that the piece has or, on page 1 of `ctrlLock`, one that a merge will bring.
class UIEquipAttrItemFrame : public Container {
public:
    UI_COMPONENT(UIEquipAttrItemFrame, "Equip/EquipAttrItemFrame");

    Child<Controller> ctrlLock{this, "ctrlLock"};
    Child<RichText> txtUnlock{this, "txtUnlock"};
    Child<RichText> txtLock{this, "txtLock"};
    Child<Transition> tlUpgrade{this, "tlUpgrade"};
};

// Rows of UIEquipAttrItemFrame.
class UIEquipAttrListFrame : public Container {
public:
    UI_COMPONENT(UIEquipAttrListFrame, "Equip/EquipAttrListFrame");

    Child<ListView> lstAttr{this, "lstAttr"};
};

// The skin of EquipInfoWindow.
class UIEquipInfoFrame : public Container {
public:
    UI_COMPONENT(UIEquipInfoFrame, "Equip/EquipInfoFrame");

    Child<Controller> ctrlOperation{this, "ctrlOperation"};
    Child<Button> btnClose{this, "btnClose"};
    Child<UIEquipDisplayFrame> frmEquipDisplay{this, "frmEquipDisplay"};
    Child<TextField> txtEquipLevel{this, "txtEquipLevel"};
    Child<TextField> txtEquipName{this, "txtEquipName"};
    Child<TextField> txtEquipQuality{this, "txtEquipQuality"};
    Child<TextField> txtEquipDesc{this, "txtEquipDesc"};
    Child<UIEquipAttrListFrame> frmAttribute{this, "frmAttribute"};
    Child<Loader> imgUpgradeMaterialIcon{this, "imgUpgradeMaterialIcon"};
    Child<TextField> txtUpgradeMaterialName{this, "txtUpgradeMaterialName"};
    Child<Button> btnReset{this, "btnReset"};
    Child<Button> btnEquipPutOn{this, "btnEquipPutOn"};
    Child<UIUpgradeBtn> btnUpgrade{this, "btnUpgrade"};
    Child<UIUpgradeBtn> btnOnceUpgrade{this, "btnOnceUpgrade"};
    Child<UIGuideFrame> frmGuide{this, "frmGuide"};
    Child<Transition> tUpgrade{this, "tUpgrade"};
};

// Shows one piece of equipment. With `canOperate` it is the player's own, which can be upgraded,
// reset and put on from here.
class EquipInfoWindow : public WindowOf<UIEquipInfoFrame> {
public:
    EquipInfoWindow(Shared<EquipInfo> equipInfo, bool canOperate);

private:
    // The pages of `ctrlOperation`.
    enum class Mode { READ_ONLY, WORN, IN_BAG };

    void InitModel() override;
    void InitView() override;
    void InitControl() override;
    void OnCloseBtnClick() override;

    void ShowModel(const ItemData& item);
    void RenderAttributeItem(int index, UIEquipAttrItemFrame& row);
    UIEquipAttrItemFrame& baseAttributeRow() const;
    void RefreshEquipLevel(int level);
    void RefreshBaseAttribute();
    void RefreshUpgradeMaterial();
    void RefreshUpgradeCoin();
    void RefreshGuide();
    Ref<Widget> GuideTarget() const;

    void ProcessEquipUpgrade(bool upgradeToMax);
    void OnEquipInfoUpdate(EquipOperation operation);
    void ShowNextLevel();
    void OnEquipResetBtnClick();
    void OnEquipPutOnBtnClick();
    void CompletePutOnGuide();

    void StartAutoRotation();
    void RotateEquip(float degrees);
    void OnEquipDisplayTouchBegin(UiEvent& touch);
    void OnEquipDisplayTouchMove(UiEvent& touch);
    void OnEquipDisplayTouchEnd();

    Price nextLevelPrice() const;
    bool isAtLevelCap() const;

    Shared<EquipInfo> _equipInfo;
    Mode _mode;
    // Behind the saved level while the levels gained are counted up.
    int _currShowLv = 0;
    TimeManager::TimerId _levelCount = 0;
    TimeManager::TimerId _autoRotation = 0;
    float _touchX = 0;
    bool _bClickUpgrade = false;
};

}  // namespace tarnwick
