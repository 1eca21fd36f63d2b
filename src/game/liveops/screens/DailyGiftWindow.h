/*
 * Declares the daily gift window and the widgets of its three tabs. UIDailyGiftItemList, the
 * preview of a gift's contents, is reused by the free gift, the packs and the first-purchase gift.
 * The window creates the free gift and pack cells itself and keeps references to them, while the
 * fixed parts of the frame are bound by name. Controllers hold the visible state as page numbers,
 * which the Refresh methods set from DailyGiftModel and the store.
 */
#pragma once

#include "game/ui/UIItemGrid.h"
#include "game/ui/WindowExtend.h"
#include "widgets/Widgets.h"

namespace tarnwick {

struct GoodsData;

class UIDailyGiftBottomBtn : public Button {
public:
    UI_COMPONENT(UIDailyGiftBottomBtn, "DailyGift/DailyGiftBottomBtn");

    Child<Widget> imgRedDot{this, "imgRedDot"};
};

// A gift's name and a preview of what it holds.
class UIDailyGiftItemList : public Container {
public:
    UI_COMPONENT(UIDailyGiftItemList, "DailyGift/DailyGiftItemList");

    // Sets both the number of slots bound below and the cap on previewed drops, so the two cannot
    // drift apart.
    static constexpr int SHOWN_ITEMS = 4;

    // An unknown gift changes nothing.
    void SetGiftItem(const std::string& giftItemId);

    Child<Controller> ctrlGiftQuality{this, "ctrlGiftQuality"};
    // Its page equals the number of slots in use, from 1 to SHOWN_ITEMS.
    Child<Controller> ctrlItemCount{this, "ctrlItemCount"};
    Child<TextField> txtGiftName{this, "txtGiftName"};
    Children<UIItemGrid2> frmItems{this, "frmItem", SHOWN_ITEMS};
    // Gets the star effect, which SetGiftItem adds for purple gifts only.
    Child<Graph> btnEffectHolder{this, "btnEffectHolder"};
};

class UIDailyGiftWatchAdBtn : public Button {
public:
    UI_COMPONENT(UIDailyGiftWatchAdBtn, "DailyGift/DailyGiftWatchAdBtn");

    // Page 1 when AdLabor says the ad can be left out for this scene; read again whenever the
    // membership changes.
    Child<Controller> ctrlRemoveAd{this, "ctrlRemoveAd"};
    Child<Widget> imgRedDot{this, "imgRedDot"};
};

// The free gift; its button shows only while the gift has not been taken today.
class UIDailyGiftFreeGift : public Container {
public:
    UI_COMPONENT(UIDailyGiftFreeGift, "DailyGift/DailyGiftFreeGift");

    // Page 1 once the gift has been taken, page 0 before that.
    Child<Controller> ctrlGeted{this, "ctrlGeted"};
    Child<UIDailyGiftItemList> frmitemList{this, "frmitemList"};
    Child<UIDailyGiftWatchAdBtn> btnWatchAd{this, "btnWatchAd"};
};

class UIDailyGiftBuyBtn : public Button {
public:
    UI_COMPONENT(UIDailyGiftBuyBtn, "DailyGift/DailyGiftBuyBtn");

    // Page 1 shows the crossed-out old price; txtInvalidPrice is filled only in that case.
    Child<Controller> ctrlShowInvalidPrice{this, "ctrlShowInvalidPrice"};
    Child<TextField> txtInvalidPrice{this, "txtInvalidPrice"};
    Child<TextField> txtPrice{this, "txtPrice"};
};

// A pack on sale; its button shows only while the pack is not bought.
class UIDailyGiftGoodsGift : public Container {
public:
    UI_COMPONENT(UIDailyGiftGoodsGift, "DailyGift/DailyGiftGoodsGift");

    // Fills the contents, price and discount but not ctrlBought, which the window sets from the
    // model after building the cells.
    void SetGoods(const GoodsData& goods);

    Child<Controller> ctrlBought{this, "ctrlBought"};
    Child<Controller> ctrlShowDiscount{this, "ctrlShowDiscount"};
    Child<UIDailyGiftItemList> frmItemList{this, "frmItemList"};
    Child<UIDailyGiftBuyBtn> btnBuy{this, "btnBuy"};
    Child<TextField> txtDiscount{this, "txtDiscount"};
};

class UIDailyGiftFirstPayGift : public Container {
public:
    UI_COMPONENT(UIDailyGiftFirstPayGift, "DailyGift/DailyGiftFirstPayGift");

    // Page 1 once the player has made a purchase. On page 0 a tap on btnGet leads to the store
    // instead of granting the gift.
    Child<Controller> ctrlCanGetReward{this, "ctrlCanGetReward"};
    Child<UIDailyGiftItemList> frmItemList{this, "frmItemList"};
    Child<Button> btnGet{this, "btnGet"};
};

class UIDailyFlashCom : public Container {
public:
    UI_COMPONENT(UIDailyFlashCom, "DailyGift/DailyFlashCom");

    Child<Transition> tFlash{this, "tFlash"};
};

class UIDailyGiftFrame : public Container {
public:
    UI_COMPONENT(UIDailyGiftFrame, "DailyGift/DailyGiftFrame");

    // Holds the current tab; DailyGiftWindow::group reads it back as a DailyGiftGroup.
    Child<Controller> ctrlDailyGiftGroup{this, "ctrlDailyGiftGroup"};
    Child<Button> btnClose{this, "btnClose"};
    // A text template whose LeftTime variable is replaced each second; shared by the daily and
    // weekly tabs.
    Child<TextField> txtCountDown{this, "txtCountDown"};
    Child<UIDailyGiftBottomBtn> btnDailyGift{this, "btnDailyGift"};
    Child<UIDailyGiftBottomBtn> btnWeeklyGift{this, "btnWeeklyGift"};
    // Hidden for good once the first-purchase gift has been taken.
    Child<UIDailyGiftBottomBtn> btnFirstPayGift{this, "btnFirstPayGift"};
    // Holds the free gift followed by the day's packs, so its child indexes are one ahead of those
    // in dailyCells.
    Child<ListView> lstDailyGift{this, "lstDailyGift"};
    Child<ListView> lstWeeklyGift{this, "lstWeeklyGift"};
    Child<UIDailyGiftFirstPayGift> frmFirstPayGift{this, "frmFirstPayGift"};
    Child<Transition> t1{this, "t1"};
};

// The day's free gift and packs, the week's packs and the gift of a first purchase, with the time
// left until each renews.
class DailyGiftWindow : public WindowOf<UIDailyGiftFrame> {
public:
    // The values double as page indexes of ctrlDailyGiftGroup and are sent as numbers in the open
    // event, so reordering them would change both.
    enum class DailyGiftGroup { DAILY_GIFT, WEEKLY_GIFT, FIRST_PAY_GIFT };

    DailyGiftWindow() : WindowOf(FULL_SCREEN) {}

    // Seconds to the next local midnight, and to the next Monday's.
    static uint32_t SecondsToDailyReset();
    // Counts to the end of Sunday, so on a Sunday it equals SecondsToDailyReset.
    static uint32_t SecondsToWeeklyReset();

    uint32_t dailyGiftResetCountDown() const { return _dailyGiftResetCountDown; }
    uint32_t weeklyGiftResetCountDown() const { return _weeklyGiftResetCountDown; }
    // Refers to the window's own list, in the order of the model's daily goods; valid only while
    // the window exists.
    const List<Ref<UIDailyGiftGoodsGift>>& dailyCells() const { return _lstDailyGoodsGift; }
    const List<Ref<UIDailyGiftGoodsGift>>& weeklyCells() const { return _lstWeeklyGoodsGift; }
    Ref<UIDailyGiftFreeGift> freeCell() const { return _frmDailyFreeGift; }

private:
    void InitModel() override;
    void InitView() override;
    void InitControl() override;

    DailyGiftGroup group() const;
    // Computes both countdowns from the clock; after that OnSecondUpdate only counts them down,
    // until a daily reset computes them afresh.
    void InitLeftSecond();
    void OnSecondUpdate();
    void RefreshCountDown();
    void InitShowGroup();
    void RefreshRemoveAd();
    void RefreshDailyFreeGiftGetState();
    void RefreshDailyGoodsBoughtState();
    void RefreshWeeklyGoodsBoughtState();
    void RefreshFirstPayGiftState();
    void OnGroupChange();
    void OnDailyFreeGiftClick();
    // Also called directly with true when the video is skipped, so both ways of earning the gift
    // share one grant path.
    void OnDailyFreeGiftVideoClose(bool rewarded);
    // The cells and goods passed in must belong to the same tab, since the button's position in
    // the first picks the pack in the second.
    void OnBuyBtnClick(const List<Ref<UIDailyGiftGoodsGift>>& cells,
                       const List<const GoodsData*>& goods, const Ref<Widget>& button);
    void OnFirstPayGiftBtnClick();
    void OnFirstPayGiftTaken();

    // Whole seconds, counted down once a second and held at zero.
    uint32_t _dailyGiftResetCountDown = 0;
    uint32_t _weeklyGiftResetCountDown = 0;
    // Handed to StoreVideo on each tap whose video is not skipped; it lasts as long as the window,
    // so it carries over between taps.
    int _adClick = 0;
    // Created in InitView; InitControl and the refresh methods dereference it, so they must not
    // run earlier.
    Ref<UIDailyGiftFreeGift> _frmDailyFreeGift;
    // Same length and order as the model's lstDailyGoodsData, and the weekly list below matches
    // lstWeeklyGoodsData in the same way; the bought states and purchases are looked up by index.
    List<Ref<UIDailyGiftGoodsGift>> _lstDailyGoodsGift;
    List<Ref<UIDailyGiftGoodsGift>> _lstWeeklyGoodsGift;
};

}  // namespace tarnwick
