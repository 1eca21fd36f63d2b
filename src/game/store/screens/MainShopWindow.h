/*
 * Declares the main shop window, the interface parts it is built from, and the small tip window
 * that explains a page. The frame holds a grid of goods cells, each with an item, badges and a buy
 * button, above which the page buttons, currency count and countdown are separate children. One
 * page index ties these together: it selects the shop, the header's currency and the look of the
 * partitions, and it is passed on to the tip window.
 */
#pragma once

#include "game/store/goods/ShopData.h"
#include "game/ui/UIItemGrid.h"
#include "game/ui/UIStoreItemGrid.h"
#include "game/ui/WindowExtend.h"
#include "widgets/Button.h"
#include "widgets/Graph.h"
#include "widgets/Image.h"
#include "widgets/ListView.h"
#include "widgets/Loader.h"
#include "widgets/TextField.h"

namespace tarnwick {

class Template;

// A price with an optional icon. The buy button has two of them, one for the price asked and one
// for the invalid price.
class UIMainShopPriceFrame : public Container {
public:
    UI_COMPONENT(UIMainShopPriceFrame, "MainShop/MainShopPriceFrame");

    Child<Controller> ctrlHasIcon{this, "ctrlHasIcon"};
    Child<Loader> imgCurrencyIcon{this, "imgCurrencyIcon"};
    Child<TextField> txtPrice{this, "txtPrice"};
};

// The window enables it by sale type and balance, and disables it once the slot is sold out.
class UIMainShopBuyBtn : public Button {
public:
    UI_COMPONENT(UIMainShopBuyBtn, "MainShop/MainShopBuyBtn");

    Child<Controller> ctrlDiscount{this, "ctrlDiscount"};
    Child<UIMainShopPriceFrame> frmPrice{this, "frmPrice"};
    Child<UIMainShopPriceFrame> frmInvalidPrice{this, "frmInvalidPrice"};
    Child<Image> imgRedDot{this, "imgRedDot"};
};

// One slot of a shop. It has two separate taps: the item grid opens the item's details, and the
// button buys.
class UIMainShopGoodsItem : public Container {
public:
    UI_COMPONENT(UIMainShopGoodsItem, "MainShop/MainShopGoodsItem");

    Child<Controller> ctrlShowLimitBuyTimes{this, "ctrlShowLimitBuyTimes"};
    Child<Controller> ctrlDiscount{this, "ctrlDiscount"};
    Child<UIItemGrid> frmItemGrid{this, "frmItemGrid"};
    Child<UIStoreDiscountFrame> frmDiscount{this, "frmDiscount"};
    Child<TextField> txtLeftBuyTimes{this, "txtLeftBuyTimes"};
    Child<UIMainShopBuyBtn> btnBuy{this, "btnBuy"};
};

// Two lists that must be sized together: the goods, and the partitions, whose number follows from
// the rows the goods take up.
class UIMainShopGoodsFrame : public Container {
public:
    UI_COMPONENT(UIMainShopGoodsFrame, "MainShop/MainShopGoodsFrame");

    Child<ListView> lstPartition{this, "lstPartition"};
    Child<ListView> lstGoods{this, "lstGoods"};
};

// Its red dot speaks for its own shop, whether or not that page is open.
class UIMainShopPageBtn : public Button {
public:
    UI_COMPONENT(UIMainShopPageBtn, "MainShop/MainShopPageBtn");

    Child<Controller> ctrlPage{this, "ctrlPage"};
    Child<Image> imgRedDot{this, "imgRedDot"};
};

class UIMainShopPartitionItem : public Container {
public:
    UI_COMPONENT(UIMainShopPartitionItem, "MainShop/MainShopPartitionItem");

    Child<Controller> ctrlPage{this, "ctrlPage"};
};

class UIMainShopFrame : public Container {
public:
    UI_COMPONENT(UIMainShopFrame, "MainShop/MainShopFrame");

    Child<Controller> ctrlPage{this, "ctrlPage"};
    Child<Controller> ctrlOpen{this, "ctrlOpen"};
    Child<Graph> imgBangs{this, "imgBangs"};
    Child<TextField> txtCurrencyCount{this, "txtCurrencyCount"};
    Child<Container> grpCurrency{this, "grpCurrency"};
    Child<UIMainShopGoodsFrame> frmGoods{this, "frmGoods"};
    Child<TextField> txtCountDown{this, "txtCountDown"};
    Child<TextField> txtOpens{this, "txtOpens"};
    Child<Button> btnShopTip{this, "btnShopTip"};
    Child<Button> btnClose{this, "btnClose"};
    Child<UIMainShopPageBtn> btnPageDiamond{this, "btnPageDiamond"};
    Child<UIMainShopPageBtn> btnPageSourlStone{this, "btnPageSourlStone"};
    Child<UIMainShopPageBtn> btnPageChip{this, "btnPageChip"};
    Child<UIMainShopPageBtn> btnExpedition2{this, "btnExpedition2"};
    Child<Container> grpPageBtn{this, "grpPageBtn"};
};

// The four small shops of rolled goods, one a page: for diamonds, soul stones, chips and the second
// expedition's tokens. Each slot sells up to its limit until the shop is rolled again.
class MainShopWindow : public WindowOf<UIMainShopFrame> {
public:
    explicit MainShopWindow(MainShopPage page = MainShopPage::DIAMOND);

    // The shop of the page now open, or 0 when the index is no shop page; it changes with each
    // page switch.
    int shopId() const;

private:
    void InitModel() override;
    void InitView() override;
    void InitControl() override;
    // Replaces the list but draws nothing; RefreshGoodsList has to follow.
    void SetCurrPageGoodsInfoList();
    void RefreshCurrencyCount();
    // Also shows whether the shops are open and, while they are not, the quest that opens them.
    void RefreshCountDown();
    void RefreshGoodsList();
    void RefreshPageBtnRedDot();
    void RenderPartitionListItem(int index, UIMainShopPartitionItem& item);
    void RenderGoodsListItem(int index, UIMainShopGoodsItem& item);
    void OnPageChanged();
    void OnRefreshShopInfo();

    // Where to start, read once by InitModel; after that _pageIndex counts.
    MainShopPage _initMainShopPage;
    int _pageIndex = 0;
    // The open page's slots in display order. They are shared with the buy handlers, which may
    // outlive this list.
    List<Shared<ShopGoodsInfo>> _lstGoodsInfo;
    List<Ref<UIMainShopPageBtn>> _lstPageBtn;
    // Null until InitView loads it or if loading fails; cells then go without the effect.
    const Template* _itemEffect = nullptr;
};

class UIMainShopTipFrame : public Container {
public:
    UI_COMPONENT(UIMainShopTipFrame, "MainShop/MainShopTipFrame");

    Child<Controller> ctrlPage{this, "ctrlPage"};
    Child<Label> frame{this, "frame"};
    Child<TextField> txtContent{this, "txtContent"};
};

// What one page of the main shop sells, and for what.
class MainShopTipWindow : public WindowOf<UIMainShopTipFrame> {
public:
    explicit MainShopTipWindow(int pageIndex) : WindowOf(POPUP), _pageIndex(pageIndex) {}

private:
    // The index is used as given, so the opener has to pass a page that the controller knows.
    void InitView() override { skin()->ctrlPage->SetSelectedIndex(_pageIndex); }

    int _pageIndex;
};

}  // namespace tarnwick
