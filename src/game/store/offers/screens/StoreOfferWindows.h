#pragma once

#include "game/store/screens/UIStoreEquipChestFrame.h"
#include "game/store/screens/UIStoreSaleFrame.h"
#include "game/store/screens/UIThemeGiftFrame.h"
#include "game/ui/WindowExtend.h"

namespace tarnwick {

struct GoodsData;

// The close button of the store's offer windows; the offer package has one of its own.
class UIStorePurchaseWindowCloseBtn : public Button {
public:
    UI_COMPONENT(UIStorePurchaseWindowCloseBtn, "Store/PurchaseWindowCloseBtn");

    Child<Controller> ctrlColor{this, "ctrlColor"};
};

class UIPurchaseEquipChestGoldenFrame : public Container {
public:
    UI_COMPONENT(UIPurchaseEquipChestGoldenFrame, "Store/PurchaseEquipChestGoldenFrame");

    Child<Graph> angelHolder{this, "angelHolder"};
    Child<UIStoreEquipChestGolden> btnEquipChestGolden{this, "btnEquipChestGolden"};
    Child<UIStorePurchaseWindowCloseBtn> btnClose{this, "btnClose"};
};

class UIPurchaseThemeGiftFrame : public Container {
public:
    UI_COMPONENT(UIPurchaseThemeGiftFrame, "Store/PurchaseThemeGiftFrame");

    Child<Controller> ctrlThemeGiftIndex{this, "ctrlThemeGiftIndex"};
    Child<UIStorePurchaseWindowCloseBtn> btnClose{this, "btnClose"};
    Child<UIThemeGiftBtn> btnThemeGift{this, "btnThemeGift"};
    Child<Transition> tlShow{this, "tlShow"};
};

// Offers the legend chest, which only this offer brings into the store: the guide flies in to
// present it once every slot wears purple or better.
class PurchaseEquipChestGoldenWindow : public WindowOf<UIPurchaseEquipChestGoldenFrame> {
public:
    PurchaseEquipChestGoldenWindow() : WindowOf(DIALOG) {}

private:
    void InitModel() override;
    void InitView() override;
    void InitControl() override;

    void OnTipClick(UiEvent& event);

    // Null when the catalogue sells no such chest: the card then shows no price and sells nothing.
    const GoodsData* _goodsData = nullptr;
};

// The pack of the section where the player keeps failing, and no other.
class PurchaseStoreSaleWindow : public WindowOf<UIStoreSaleFrame> {
public:
    PurchaseStoreSaleWindow() : WindowOf(DIALOG) {}

private:
    void InitView() override;
    void InitControl() override;
    void OnBuyBtnClick();
};

// The newest theme gift, for diamonds, for as long as it stays on sale.
class PurchaseThemeGiftWindow : public WindowOf<UIPurchaseThemeGiftFrame> {
public:
    explicit PurchaseThemeGiftWindow(int themeGiftIndex)
        : WindowOf(DIALOG), _themeGiftIndex(themeGiftIndex) {}

private:
    void InitView() override;
    void InitControl() override;
    void Refresh();

    int _themeGiftIndex;
};

}  // namespace tarnwick
