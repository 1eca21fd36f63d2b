#pragma once

#include "game/store/offers/screens/PurchaseWindowSkins.h"
#include "game/ui/UIStoreItemGrid.h"
#include "game/ui/WindowExtend.h"

namespace tarnwick {

// Page 1 of `ctrlCanReward` offers the claim: nothing else keeps the gift from being claimed early.
class UISecondDayGiftFrame : public Container {
public:
    UI_COMPONENT(UISecondDayGiftFrame, "PurchaseWindow/SecondDayGiftFrame");

    Child<Controller> ctrlCanReward{this, "ctrlCanReward"};
    Child<TextField> txtHeroName{this, "txtHeroName"};
    Child<TextField> txtGiftDesc{this, "txtGiftDesc"};
    Child<Graph> heroHolder{this, "heroHolder"};
    Children<UIStoreItemGrid> frmItemGrids{this, "frmItemGrid", 3, 1};
    Child<UIPurchaseWindowRewardBtn> btnReward{this, "btnReward"};
    Child<Transition> tShow{this, "tShow"};
};

// A free hero and a few items for a player who comes back a day after first seeing the offer.
class SecondDayGiftWindow : public WindowOf<UISecondDayGiftFrame> {
public:
    static constexpr const char* HERO_ID = "1001";
    static constexpr int DROP_ID = 44100;

    SecondDayGiftWindow() : WindowOf(FULL_SCREEN) {}

    // A day after the offer was first shown; never while the clock stands before that.
    static bool CanReward();

private:
    void InitView() override;
    void InitControl() override;
    void OnReward(UiEvent& event);
};

}  // namespace tarnwick
