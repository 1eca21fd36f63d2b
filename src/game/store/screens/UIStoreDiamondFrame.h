#pragma once

#include "game/store/goods/GoodsData.h"
#include "game/ui/UIGuideFrame.h"
#include "game/ui/UIStoreItemGrid.h"
#include "widgets/Button.h"
#include "widgets/Graph.h"
#include "widgets/Label.h"
#include "widgets/Loader.h"
#include "widgets/TextField.h"

namespace tarnwick {

class UIStoreDiamondItem : public Button {
public:
    UI_COMPONENT(UIStoreDiamondItem, "Store/StoreDiamondItem");

    Child<Controller> ctrlImgIndex{this, "ctrlImgIndex"};
    Child<Controller> ctrlFirstTime{this, "ctrlFirstTime"};
    Child<Controller> ctrlDiscount{this, "ctrlDiscount"};
    Child<Graph> effectHolder{this, "effectHolder"};
    Child<Graph> effectHolderFg{this, "effectHolderFg"};
    Child<Loader> imgIcon{this, "imgIcon"};
    Child<TextField> txtCount{this, "txtCount"};
    Child<TextField> txtPrice{this, "txtPrice"};
    Child<TextField> txtFirstTimeGive{this, "txtFirstTimeGive"};
    Child<UIStoreDiscountFrame> frmDiscount{this, "frmDiscount"};
};

// Diamond packs for real money, each doubled on its first purchase. When the player is short of
// diamonds, an arrow points at the smallest pack that covers the shortage, never the very smallest.
class UIStoreDiamondFrame : public Container {
public:
    UI_COMPONENT(UIStoreDiamondFrame, "Store/StoreDiamondFrame");

    static constexpr int NO_GUIDE = -1;

    // No other diamond page has been built in front of it.
    bool IsTopFrame() const;
    void RefreshDiamondItemsFirstTimeBuy();
    int guideBuyIndex() const { return _guideBuyIndex; }

    Child<Label> frmDiamondTitle{this, "frmDiamondTitle"};
    Children<UIStoreDiamondItem> frmDiamond{this, "frmDiamond", 6};
    Child<UIGuideFrame> frmGuide{this, "frmGuide"};

private:
    void OnConstructed() override;
    void InitView();
    void InitControl();
    int SlotCount() const;
    void OnDiamondItemClick(int slot);
    void OnProcessPurchase();
    void OnShowDiamondGuide(std::optional<int> shortage);
    void OnMenuSelect(int selectIndex);
    void RefreshDiamondGuide();

    GoodsList _lstGoodsData;
    int _guideBuyIndex = NO_GUIDE;
};

}  // namespace tarnwick
