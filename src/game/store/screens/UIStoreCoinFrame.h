#pragma once

#include "game/store/goods/GoodsData.h"
#include "game/ui/UIStoreItemGrid.h"
#include "widgets/Button.h"
#include "widgets/Graph.h"
#include "widgets/Label.h"
#include "widgets/TextField.h"

namespace tarnwick {

// What every coin card has.
class UIStoreCoinCard : public Button {
public:
    Child<Controller> ctrlImgIndex{this, "ctrlImgIndex"};
    Child<Controller> ctrlDiscount{this, "ctrlDiscount"};
    // Page 1 while the player has too few diamonds for it.
    Child<Controller> ctrlShort{this, "ctrlShort"};
    Child<Graph> effectHolder{this, "effectHolder"};
    Child<Graph> effectHolderFg{this, "effectHolderFg"};
    Child<TextField> txtCount{this, "txtCount"};
    Child<TextField> txtHour{this, "txtHour"};
    Child<TextField> txtPrice{this, "txtPrice"};
    Child<UIStoreDiscountFrame> frmDiscount{this, "frmDiscount"};
};

// A card that can also be free, with or without a video.
class UIStoreCoinItem : public UIStoreCoinCard {
public:
    UI_COMPONENT(UIStoreCoinItem, "Store/StoreCoinItem");

    Child<Controller> ctrlFree{this, "ctrlFree"};
    Child<TextField> txtFreeTimes{this, "txtFreeTimes"};
};

// The largest pack, which is never free.
class UIStoreCoinItem2 : public UIStoreCoinCard {
public:
    UI_COMPONENT(UIStoreCoinItem2, "Store/StoreCoinItem2");
};

// Coins for diamonds, five packs from small to large; the smallest is free a few times a day for a
// video. From a section on, a pack holds hours of the idle income instead of a fixed amount.
class UIStoreCoinFrame : public Container {
public:
    UI_COMPONENT(UIStoreCoinFrame, "Store/StoreCoinFrame");

    static constexpr char AD_SCENE[] = "scn_video_gold";

    // The coins that the pack of a slot gives now.
    int CoinsOf(int slot) const;
    void UpdatePrice(int slot);

    Child<Label> frmCoinTitle{this, "frmCoinTitle"};
    Children<UIStoreCoinItem> frmCoin{this, "frmCoin", 4};
    Child<UIStoreCoinItem2> frmCoin4{this, "frmCoin4"};

private:
    void OnConstructed() override;
    void InitModel();
    void InitView();
    void InitControl();
    void OnCoinListClickItem(int slot);
    void BuyWithDiamonds(int slot);
    void TakeFree(int slot);
    void UpdateFreePrice() { UpdatePrice(0); }
    void UpdateAllPrices();
    UIStoreCoinCard& Card(int slot) const;

    GoodsList _lstGoodsInfo;
    bool _useNewGoodsGroup = false;
    // Taps on the free pack since the last that found a video, for this page alone.
    int _adClick = 0;
};

}  // namespace tarnwick
