#pragma once

#include "game/ui/UIItemGrid.h"
#include "widgets/Button.h"
#include "widgets/Transition.h"

namespace tarnwick {

// The card of one theme gift: its weapon, the time left of its sale, and what the guarantee needs.
// A tap buys one.
class UIThemeGiftBtn : public Button {
public:
    UI_COMPONENT(UIThemeGiftBtn, "Store/ThemeGiftBtn");

    // Its row of the theme gift table.
    void RefreshView(int themeIndex);
    void InitControl();
    void DisposeControl();

    Child<Controller> ctrlShowType{this, "ctrlShowType"};
    Child<Controller> ctrlThemeGiftIndex{this, "ctrlThemeGiftIndex"};
    Child<TextField> txtLeftTime{this, "txtLeftTime"};
    Child<TextField> txtThemeGiftName{this, "txtThemeGiftName"};
    Child<TextField> txtGuaranteedEquip{this, "txtGuaranteedEquip"};
    Child<TextField> txtGuaranteedLeftCount{this, "txtGuaranteedLeftCount"};
    Child<TextField> txtPrice{this, "txtPrice"};
    Child<Loader> frmChest{this, "frmChest"};
    Child<Button> btnTip{this, "btnTip"};
    Child<Graph> buttonEffectHolder{this, "buttonEffectHolder"};
    Child<UIItemGrid> frmItemGridWeapon{this, "frmItemGridWeapon"};
    Child<UIItemGrid> frmItemGridChip{this, "frmItemGridChip"};
    Child<Transition> tChest{this, "tChest"};

private:
    void InitOnce();
    void OnClick();
    void OnTipClick(UiEvent& event);
    void OnWeaponClick(UiEvent& event);
    void OnChipClick(UiEvent& event);

    int _themeIndex = 0;
    bool _initComplete = false;
};

// The store's theme gifts, shown while one is on sale, with a mark while it is new.
class UIThemeGiftFrame : public Container {
public:
    UI_COMPONENT(UIThemeGiftFrame, "Store/ThemeGiftFrame");

    Child<Widget> frmTitle{this, "frmTitle"};
    Child<ListView> lstThemeGift{this, "lstThemeGift"};
    Child<Image> imgNew{this, "imgNew"};

    void Dispose() override;

private:
    void OnConstructed() override;
    void Refresh();
    void RefreshNewMark();
    void TrackSeen();

    bool _inView = false;
    float _lastEnterViewTime = 0;
};

}  // namespace tarnwick
