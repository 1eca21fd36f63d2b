#pragma once

#include "game/home/screens/UIBottomBarBtn.h"
#include "game/ui/UIGuideFrame.h"

namespace tarnwick {

// The five tabs under the main screen. The bar knows which is active and broadcasts MENU when that
// changes; it also keeps their locks, their red dots and the tutorial's arrow.
class UIMainBottomBarFrame : public Container {
public:
    UI_COMPONENT(UIMainBottomBarFrame, "Main/MainBottomBarFrame");

    // `charClick` tells the player's own tap from a jump that another screen asked for.
    void OnBtnClick(BottomBarBtn index, bool charClick);
    // Whatever is no tab counts as locked.
    bool IsLocked(BottomBarBtn index) const;
    void PlayLockEffect(BottomBarBtn index);
    void ShowSelf(bool show) { SetVisible(show); }

    Child<UIBottomBarBtn> btnShop{this, "btnShop"};
    Child<UIBottomBarBtn> btnChar{this, "btnChar"};
    Child<UIBottomBarBtn> btnHome{this, "btnHome"};
    Child<UIBottomBarBtn> btnActivity{this, "btnActivity"};
    Child<UIBottomBarBtn> btnTalent{this, "btnTalent"};
    Child<UIGuideFrame> frmGuide{this, "frmGuide"};

private:
    void OnConstructed() override;
    void InitView();
    void InitControl();
    // Empty for what is no tab.
    Ref<UIBottomBarBtn> Tab(BottomBarBtn index) const;
    void Activate(BottomBarBtn index);
    void RefreshBottomBtnGuide();

    // --- Locks and red dots (UIMainBottomBarFrameTips.cpp) ---
    void InitTips();
    void RefreshEquipTip();
    void RefreshTalentTip();
    void RefreshActivitySectionType();
    void RefreshActivitySectionTip();
    void RefreshShopTip();

    BottomBarBtn _activeBtnIdx = BottomBarBtn::HOME;
    // The player has been home during this step of the tutorial, and needs no arrow to it.
    bool _switchMain = true;
};

}  // namespace tarnwick
