/*
 * Declares the horn popup and the reset dialog, each with the skin and the special buttons it
 * fills. The windows hold what they worked out at opening, such as the fallen heroes and the
 * seconds left to wait, and their refresh methods copy that state into the skin's controls. The
 * hero grid shown in the horn popup comes from the hero selection header.
 */
#pragma once

#include <string>

#include "game/modes/screens/ExpeditionHeroSelectWindow.h"
#include "game/ui/UIWindowBase.h"

namespace tarnwick {

// Only pointers to it are kept here, so a declaration is enough.
struct GoodsData;

// Used for both packs, the one priced in diamonds and the one priced in money.
class UIExpeditionBuyHornBtn : public Button {
public:
    UI_COMPONENT(UIExpeditionBuyHornBtn, "Expedition/ExpeditionBuyHornBtn");

    Child<TextField> txtHornCount{this, "txtHornCount"};
    Child<TextField> txtPrice{this, "txtPrice"};
    // Filled and toggled by RefreshBuyState, on the diamonds button alone.
    Child<TextField> txtBuyCountDown{this, "txtBuyCountDown"};
    Child<Image> imgDiamond{this, "imgDiamond"};
};

class UIExpeditionReceiveHornBtn : public Button {
public:
    UI_COMPONENT(UIExpeditionReceiveHornBtn, "Expedition/ExpeditionReceiveHornBtn");

    // The pages of `ctrlReceiveState`.
    enum State { READY, SHORT, TAKEN };

    Child<Controller> ctrlReceiveState{this, "ctrlReceiveState"};
    Child<TextField> txtDailyQuestPoint{this, "txtDailyQuestPoint"};
};

class UIExpeditionUseHornFrame : public Container {
public:
    UI_COMPONENT(UIExpeditionUseHornFrame, "Expedition/ExpeditionUseHornFrame");

    // Page 1 once a horn is in hand, page 0 when RefreshBuyState finds none.
    Child<Controller> ctrlHasHorn{this, "ctrlHasHorn"};
    Child<UIWindowBase> frame{this, "frame"};
    Child<ListView> lstHero{this, "lstHero"};
    Child<TextField> txtNoHero{this, "txtNoHero"};
    Child<TextField> txtHornCount{this, "txtHornCount"};
    Child<Button> btnUse{this, "btnUse"};
    Child<UIExpeditionReceiveHornBtn> btnReceiveHorn{this, "btnReceiveHorn"};
    Child<UIExpeditionBuyHornBtn> btnBuyHorn1{this, "btnBuyHorn1"};
    Child<UIExpeditionBuyHornBtn> btnBuyHorn2{this, "btnBuyHorn2"};
};

// The horn calls every fallen hero of the team back at full health. One is free each day for
// daily quest points; packs are sold for diamonds, once a day, and for money.
class ExpeditionUseHornWindow : public WindowOf<UIExpeditionUseHornFrame> {
public:
    ExpeditionUseHornWindow() : WindowOf(POPUP) {}

    const List<std::string>& lstDeadHero() const { return _lstDeadHero; }
    int canBuyCountDown() const { return _canBuyCountDown; }

private:
    void InitModel() override;
    void InitView() override;
    void InitControl() override;

    void RefreshHornCount();
    void RefreshReceiveBtn();
    void RefreshBuyState();
    // Derives _canBuyCountDown from the stored purchase time, so that time has to be set first.
    void ComputeCountDown();
    void OnReceive();
    void OnBuyWithDiamonds();
    void OnPurchaseSucceeded();
    void OnUse();
    // Runs once a second and does nothing while no wait is running.
    void OnSecond();

    // Borrowed from the store's data and null until InitModel has run; the first is the diamond
    // pack, the second the money pack.
    const GoodsData* _goodsData1 = nullptr;
    const GoodsData* _goodsData2 = nullptr;
    // Ids without duplicates, filled in InitModel and kept after a revive, so the list can still
    // show the heroes.
    List<std::string> _lstDeadHero;
    // Whole seconds until diamonds can buy again, never negative; 0 means now.
    int _canBuyCountDown = 0;
};

class UIExpeditionResetBtn : public Button {
public:
    UI_COMPONENT(UIExpeditionResetBtn, "Expedition/ExpeditionResetBtn");

    Child<TextField> txtResetCountDown{this, "txtResetCountDown"};
};

class UIExpeditionResetFrame : public Container {
public:
    UI_COMPONENT(UIExpeditionResetFrame, "Expedition/ExpeditionResetFrame");

    Child<UIWindowBase> frame{this, "frame"};
    Child<TextField> txtResetDesc{this, "txtResetDesc"};
    Child<UIExpeditionResetBtn> btnReset{this, "btnReset"};
};

// Starts the stage again from its first floor, once the reset time has come.
class ExpeditionResetWindow : public WindowOf<UIExpeditionResetFrame> {
public:
    ExpeditionResetWindow() : WindowOf(DIALOG) {}

    int countDown() const { return _countDown; }

private:
    void InitView() override;
    void InitControl() override;
    void RefreshButton();

    // Whole seconds until a reset is allowed. InitView takes it from the clock, and the timer then
    // only counts it down.
    int _countDown = 0;
};

}  // namespace tarnwick
