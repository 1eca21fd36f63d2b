#pragma once

#include "engine/core/Map.h"
#include "game/items/DropInfo.h"
#include "game/store/goods/GoodsData.h"
#include "game/ui/UIStoreItemGrid.h"
#include "widgets/Button.h"
#include "widgets/Graph.h"
#include "widgets/Label.h"
#include "widgets/TextField.h"

namespace tarnwick {

class UIStoreSaleBtn : public Button {
public:
    UI_COMPONENT(UIStoreSaleBtn, "Store/StoreSaleBtn");

    Child<Controller> ctrlBg{this, "ctrlBg"};
    Child<Controller> ctrlShowType{this, "ctrlShowType"};
    Children<UIStoreItemGrid> frmItem{this, "frmItem", 4, 1};
    Child<TextField> txtPrice{this, "txtPrice"};
    Child<TextField> txtTitle{this, "txtTitle"};
    Child<TextField> txtPriceInvalid{this, "txtPriceInvalid"};
    Child<Graph> buttonEffectHolder{this, "buttonEffectHolder"};
    Child<UIStoreDiscountFrame> frmDiscount{this, "frmDiscount"};
};

class UIStoreSaleBuyBtn : public Button {
public:
    UI_COMPONENT(UIStoreSaleBuyBtn, "Store/StoreSaleBuyBtn");

    Child<TextField> txtPrice{this, "txtPrice"};
    Child<TextField> txtPriceInvalid{this, "txtPriceInvalid"};
};

class UIStoreSaleCloseBtn : public Button {
public:
    UI_COMPONENT(UIStoreSaleCloseBtn, "Store/StoreSaleCloseBtn");

    Child<Controller> ctrlBg{this, "ctrlBg"};
};

class UIStoreSectionGroupBtn : public Button {
public:
    UI_COMPONENT(UIStoreSectionGroupBtn, "Store/StoreSectionGroupBtn");

    Child<Controller> ctrlGroup{this, "ctrlGroup"};
    Child<Controller> ctrlActive{this, "ctrlActive"};
};

// The section gifts: once-only packs, one for each section of the normal and the hero mode, shown
// one at a time. A pack is on sale once its section is reached or the pack before it was bought.
// The offer window of a section's gift shows the same component, with no arrows.
class UIStoreSaleFrame : public Container {
public:
    UI_COMPONENT(UIStoreSaleFrame, "Store/StoreSaleFrame");

    enum ShowType { STORE = 0, PURCHASE_WINDOW = 1, STORE_WITH_TABS = 2 };

    void RefreshCurrGoods();
    // Selects the pack of a section, without redrawing.
    void SetTargetSection(int sectionId);
    // In the on-sale list of the section's group; -1 if it is not on sale.
    int GetCanBuyGoodsIndex(int sectionId) const;
    // Empty when nothing is selected.
    std::string GetCanBuyGoodsId() const;
    void ProcessStoreSaleBuyGoods();
    bool AllSaleOut() const;

    GoodsGroup currGoodsGroup() const { return _currGoodsGroup; }
    int currGoodsIndex() const { return _currGoodsIndex; }

    int targetSectionId = 0;
    bool isPurchaseWindow = false;

    Child<Controller> ctrlShowType{this, "ctrlShowType"};
    Child<Label> frmStoreSaleTitle{this, "frmStoreSaleTitle"};
    Child<UIStoreSaleBtn> btnStoreSale{this, "btnStoreSale"};
    Child<Button> btnPreGift{this, "btnPreGift"};
    Child<Button> btnNextGift{this, "btnNextGift"};
    Child<TextField> saleTitle{this, "saleTitle"};
    Child<UIStoreSaleCloseBtn> btnClose{this, "btnClose"};
    Child<UIStoreSaleBuyBtn> btnBuy{this, "btnBuy"};
    Child<UIStoreSectionGroupBtn> btnNormalGroup{this, "btnNormalGroup"};
    Child<UIStoreSectionGroupBtn> btnHeroGroup{this, "btnHeroGroup"};
    Child<Transition> tlShow{this, "tlShow"};

private:
    void OnConstructed() override;
    void InitModel();
    void InitView();
    void InitControl();
    void RefreshCanBuyGoods();
    void RefreshTabs();
    void RefreshShowType();
    void ShowPack(const GoodsData& goods, int indexInGroup);
    void OnGroupClick(GoodsGroup group);
    void OnStepGoods(int step);
    const List<int>& CanBuyOf(GoodsGroup group) const;

    List<GoodsGroup> _lstSectionGroups{GoodsGroup::SECTION_GIFT, GoodsGroup::HERO_SECTION_GIFT};
    Map<GoodsGroup, List<DropList>> _dicGoodsShowItemInfo;
    Map<GoodsGroup, List<int>> _dicCanBuyGoodsIndex;
    int _currGoodsIndex = 0;
    GoodsGroup _currGoodsGroup = GoodsGroup::SECTION_GIFT;
};

}  // namespace tarnwick
