#pragma once

#include "game/ui/CommonMarks.h"
#include "game/ui/WindowExtend.h"
#include "widgets/Button.h"
#include "widgets/ListView.h"

namespace tarnwick {

// One way to grow stronger; the page of `ctrlImproveAbilityWay` says which.
class UIImproveAbilityWayItem : public Container {
public:
    UI_COMPONENT(UIImproveAbilityWayItem, "Common/ImproveAbilityWayItem");

    Child<Controller> ctrlBg{this, "ctrlBg"};
    Child<Controller> ctrlImproveAbilityWay{this, "ctrlImproveAbilityWay"};
    Child<UICanUpgradeEffect> frmCanUpgrade{this, "frmCanUpgrade"};
    Child<Button> btnGoTo{this, "btnGoTo"};
};

// The skin of ImproveAbilityWayWindow.
class UIImproveAbilityWayFrame : public Container {
public:
    UI_COMPONENT(UIImproveAbilityWayFrame, "Common/ImproveAbilityWayFrame");

    Child<TextField> txtTitle{this, "txtTitle"};
    Child<ListView> lstGetItemWay{this, "lstGetItemWay"};
};

// Lists the ways to grow stronger that are open to the player, and leads to each.
class ImproveAbilityWayWindow : public WindowOf<UIImproveAbilityWayFrame> {
public:
    enum class ImproveAbilityWay { EQUIP_UPGRADE, HERO_UPGRADE, TALENT_UPGRADE, PET_UPGRADE };

    ImproveAbilityWayWindow() : WindowOf(DIALOG) {}

private:
    void InitModel() override;
    void InitView() override;
    static bool IsImproveAbilityWayUnlock(ImproveAbilityWay way);
    static bool CanUpgrade(ImproveAbilityWay way);
    void RenderImproveAbilityWayItem(int index, UIImproveAbilityWayItem& item);
    void OnGoToBtnClick(ImproveAbilityWay way);

    List<ImproveAbilityWay> _lstImproveAbilityWay;
};

}  // namespace tarnwick
